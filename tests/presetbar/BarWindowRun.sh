#!/bin/sh
# Drives the preset bar in a real window as a person would: a click on the preset display opens
# the browser with the keyboard in its search field, typed text narrows the list, Escape closes.
# Run under a display (xvfb-run): BarWindowRun.sh <q5_bar_window> <work folder>
set -eu
tool=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
log=$work/bar-window.log

"$tool" "$work" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# Waits up to ten seconds for a line of the tool's report.
expect() {
  i=0
  while ! grep -q "$1" "$log"; do
    i=$((i + 1))
    if [ $i -gt 100 ]; then
      echo "not seen: $1"
      cat "$log"
      exit 1
    fi
    sleep 0.1
  done
}

expect '^ready display'
set -- $(grep '^ready display' "$log")
xdotool mousemove "$3" "$4" click 1
expect '^browser shown focus search'
expect '^popup bottom 395'
import -window root "$work/window-browser.png"

xdotool type --delay 40 hall
expect '^search hall rows'
rows=$(grep '^search hall rows' "$log" | tail -n 1 | sed 's/.* rows //')
if [ "$rows" -lt 1 ] || [ "$rows" -ge 100 ]; then
  echo "the search for hall lists $rows rows"
  cat "$log"
  exit 1
fi
import -window root "$work/window-search.png"

xdotool key Escape
expect '^browser hidden'
expect '^popup bottom 0'
import -window root "$work/window-closed.png"
if grep -q '^launch\|^timeout' "$log"; then
  cat "$log"
  exit 1
fi
cat "$log"
