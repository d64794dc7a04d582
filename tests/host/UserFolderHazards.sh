#!/bin/sh
# The module scans the user preset folder when it is created: FIFOs, a link to a device, a name
# that is not UTF-8 and files that would break the parser must neither hang nor crash that.
# Usage: UserFolderHazards.sh Q5HOST BUNDLE (HOME points at the test's own folder)
set -eu
q5host=$1
bundle=$2
folder="$HOME/Documents/QUORIN/ZQV-Q5/Presets"
rm -rf "$folder"
mkdir -p "$folder"
mkfifo "$folder/x.zqvq5preset" "$folder/favourites.txt"
ln -s /dev/zero "$folder/zero.zqvq5preset"
printf '<QUORIN_ZQVQ5_PRESET name="Bad name"/>' > "$folder/$(printf 'bad\300\200name').zqvq5preset"
printf '<QUORIN_ZQVQ5_PRESET name="\300\200"/>' > "$folder/Broken.zqvq5preset"
{
  printf '<QUORIN_ZQVQ5_PRESET name="Deep">'
  yes '<a>' | head -n 30000 | tr -d '\n'
  yes '</a>' | head -n 30000 | tr -d '\n'
  printf '</QUORIN_ZQVQ5_PRESET>'
} > "$folder/Deep.zqvq5preset"
printf '<QUORIN_ZQVQ5_PRESET name="Good"/>' > "$folder/Good.zqvq5preset"

timeout 60 "$q5host" info "$bundle" > info.txt
grep -q '^name: QUORIN ZQV-Q5$' info.txt
grep -q '^parameters: 278$' info.txt
