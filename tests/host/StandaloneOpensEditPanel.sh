#!/usr/bin/env bash
# The standalone application shows the product's editor: its window is found on the virtual display,
# a click on EDIT (design point (1272, 88) at the editor's scale 0.75) grows the window by the edit
# panel's height and lights the EDIT LED; CLOSE ALL then REVERB bring the reverb section back with
# its tap plot. Screenshots land in the working folder.
set -u
app=$1

fail() { echo "$*"; stop; exit 1; }
stop() {
  kill -TERM "$pid" 2>/dev/null
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
  wait "$pid" 2>/dev/null
}
# The colour of a screen pixel as "r g b".
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}
near() { # near "r g b" r g b tolerance
  read -r r g b <<<"$1"
  (( ${r}-$2 <= $5 && $2-${r} <= $5 && ${g}-$3 <= $5 && $3-${g} <= $5 && ${b}-$4 <= $5 && $4-${b} <= $5 ))
}
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "window at $X,$Y size ${WIDTH}x$HEIGHT"
}

"$app" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "QUORIN ZQV-Q5" | head -n 1)
[ -n "$window" ] || fail "no window of the standalone application appeared"
sleep 1
geometry
height_before=$HEIGHT

# The editor fills the window's bottom inside an even border; its content is 1080 x 132 at scale 0.75.
border=$(( (WIDTH - 1080) / 2 ))
(( border >= 0 && border <= 16 )) || fail "the window is $WIDTH wide, not the editor's 1080 plus a border"
ex=$(( X + border ))
ey=$(( Y + HEIGHT - border - 132 ))
import -window root standalone.png
# The display frame, design (638, 112).
frame=$(pixel standalone.png $(( ex + 478 )) $(( ey + 84 )))
near "$frame" 41 48 45 12 || fail "no display frame where the editor should be (found $frame)"
led=$(pixel standalone.png $(( ex + 975 )) $(( ey + 54 )))
near "$led" 59 58 54 16 || fail "the EDIT LED is not dark before the click (found $led)"

xdotool mousemove --sync $(( ex + 954 )) $(( ey + 66 )) click 1
grown=no
for _ in $(seq 20); do
  sleep 0.1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if (( HEIGHT == height_before + 654 )); then grown=yes; break; fi
done
sleep 0.5
geometry
[ "$grown" = yes ] || fail "the window did not grow by 654 pixels (from $height_before to $HEIGHT)"
ex=$(( X + border ))
ey=$(( Y + HEIGHT - border - 786 ))
import -window root standalone-edit.png
led=$(pixel standalone-edit.png $(( ex + 975 )) $(( ey + 54 )))
near "$led" 155 224 90 24 || fail "the EDIT LED is not lit after the click (found $led)"
panel=$(pixel standalone-edit.png $(( ex + 15 )) $(( ey + 150 )))
near "$panel" 156 171 165 12 || fail "no edit panel below the front panel (found $panel)"

# Hall's tap plot frame, design (960, 664): the reverb body at (35, 516), the plot at (922, 78) in it.
plot_x=$(( ex + 720 ))
plot_y=$(( ey + 498 ))
# CLOSE ALL, design (1352, 235).
xdotool mousemove --sync $(( ex + 1014 )) $(( ey + 176 )) click 1
sleep 0.5
import -window root standalone-closed.png
plot=$(pixel standalone-closed.png $plot_x $plot_y)
near "$plot" 41 48 45 12 && fail "the tap plot's frame is still shown with every section closed (found $plot)"
# The REVERB navigation key, design (627, 235).
xdotool mousemove --sync $(( ex + 470 )) $(( ey + 176 )) click 1
sleep 0.5
import -window root standalone-reverb.png
plot=$(pixel standalone-reverb.png $plot_x $plot_y)
near "$plot" 41 48 45 12 || fail "REVERB did not show the reverb section's tap plot (found $plot)"

kill -0 "$pid" 2>/dev/null || fail "the standalone application ended"
echo "EDIT opened the edit panel: the window grew from $height_before to $HEIGHT pixels and the LED is lit; REVERB showed the tap plot"
stop
exit 0
