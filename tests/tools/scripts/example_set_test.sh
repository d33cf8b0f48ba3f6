#!/usr/bin/env bash
# The dialog guide's example set runs on the simulator as the guide tells:
# packed as it is (XML) with the folders of the built-in set and, converted by
# zv_dlgconv, in the binary form with the same folders, it shows the same
# frames, and its Save button shows the hidden text.
#   example_set_test.sh <zv_dlgconv> <respack> <zv_headless> <set folder> <built-in set folder>...
set -euo pipefail
dlgconv=$1 respack=$2 headless=$3 set=$4
shift 4
standard=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/binary"
printf '1000 shot 01_settings\n1100 down 640 410\n1300 up\n1800 shot 02_saved\n' > "$work/script"

"$respack" pack "$work/xml.img" "$set" "${standard[@]}" > /dev/null
"$dlgconv" "$set/Settings.xml" "$work/binary/Settings.bin"
"$dlgconv" "$set/fonts_list.xml" "$work/binary/fonts_list.bin"
sed 's|<StreamingMode>0<|<StreamingMode>1<|' "$set/StreamRuntimeConfig.xml" > "$work/binary/StreamRuntimeConfig.xml"
"$respack" pack "$work/binary.img" "$work/binary" "${standard[@]}" > /dev/null

"$headless" --image "$work/xml.img" --script "$work/script" --time 2000 --out "$work/xml_frames" > /dev/null
"$headless" --image "$work/binary.img" --script "$work/script" --time 2000 --out "$work/binary_frames" > /dev/null
for frame in 01_settings 02_saved; do
  cmp "$work/xml_frames/$frame.png" "$work/binary_frames/$frame.png" || { echo "the forms differ at $frame"; exit 1; }
done
if cmp -s "$work/xml_frames/01_settings.png" "$work/xml_frames/02_saved.png"; then
  echo "Save changed nothing on the screen"
  exit 1
fi
