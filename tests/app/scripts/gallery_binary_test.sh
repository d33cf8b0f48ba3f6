#!/usr/bin/env bash
# The gallery shipped in the binary form, as a user ships a set: the stream
# files of its set (every file of resources/gallery but StreamRuntimeConfig.xml)
# converted by zv_dlgconv into the image the build packed, in place of their XML,
# and StreamingMode 1. Its tour then runs to the end without an error and shows
# the same frames as the XML run, byte for byte; the console differs only in
# the files' suffixes and the image's size, with the board's buttons pressed on
# the way or not. Nothing of the built-in set is converted here: the image must
# carry its binary form already.
#   gallery_binary_test.sh <zv_dlgconv> <respack> <zv_headless> <gallery image> <gallery set folder> <tour script>
set -euo pipefail
dlgconv=$1 respack=$2 headless=$3 image=$4 set=$5 tour=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$respack" extract "$image" "$work/set" > /dev/null
converted=0
for xml in "$set"/*.xml; do
  name=$(basename "$xml" .xml)
  [ "$name" = StreamRuntimeConfig ] && continue
  "$dlgconv" "$work/set/$name.xml" "$work/set/$name.bin"
  rm "$work/set/$name.xml"
  converted=$((converted + 1))
done
[ "$converted" -gt 0 ] || { echo "no stream file in $set"; exit 1; }
grep -q '<StreamingMode>0<' "$work/set/StreamRuntimeConfig.xml"
sed -i 's|<StreamingMode>0<|<StreamingMode>1<|' "$work/set/StreamRuntimeConfig.xml"
"$respack" pack "$work/binary.img" "$work/set" > /dev/null

# The binary run has the board's buttons pressed on the way, one at a time and
# both at once: the gallery's image holds no game menu to go back to and no
# level to play again, so neither does anything, and the tour goes on as it
# does without them.
{
  cat "$tour"
  printf '%s\n' "1000 press 2" "1200 release 2" "3100 press 1" "3300 release 1" "3400 press 2" \
    "3600 release 2" "8800 press 1" "8800 press 2" "9000 release 1" "9000 release 2" "17500 press 2" \
    "17700 release 2"
} | grep -v '^#' | grep -v '^ *$' | sort -s -n -k1,1 > "$work/tour_with_buttons"

for form in xml binary; do
  from=$image script=$tour
  [ "$form" = binary ] && from=$work/binary.img script=$work/tour_with_buttons
  if ! "$headless" --image "$from" --script "$script" --out "$work/$form" > "$work/$form.txt" 2> "$work/$form.err"; then
    cat "$work/$form.err"
    echo "the $form run failed"
    exit 1
  fi
done
if grep -n "ERROR" "$work/binary.txt"; then
  echo "the binary run logged errors"
  exit 1
fi
shots=$(awk '$2 == "shot"' "$tour" | wc -l)
[ "$(ls "$work/xml" | wc -l)" -eq "$shots" ] || { echo "the XML run wrote other frames than the tour's $shots"; exit 1; }
[ "$(ls "$work/binary" | wc -l)" -eq "$shots" ] || { echo "the binary run wrote other frames than the tour's $shots"; exit 1; }
for frame in "$work"/xml/*.png; do
  cmp "$frame" "$work/binary/$(basename "$frame")" || { echo "the forms differ at $(basename "$frame")"; exit 1; }
done
# The same files were read in the same order, each in its form.
normalise() { grep -v 'SetResourceData: ui' "$1" | sed 's/\.bin\b/.xml/g'; }
diff <(normalise "$work/xml.txt") <(normalise "$work/binary.txt") || { echo "the consoles differ"; exit 1; }
echo "gallery: $shots frames of the binary set equal to the XML set's"
