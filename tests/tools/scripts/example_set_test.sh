#!/usr/bin/env bash
# The dialog guide's example set runs on the simulator as the guide tells:
# packed as it is (XML) with the folders of the built-in set and, converted by
# zv_dlgconv, in the binary form with the same folders, it shows the same
# frames; with a word line before the first tag of every file, which the
# firmware's reader and the tools skip (the tools with a warning), it packs,
# runs and converts as it does without. Its slider writes its value through the data pool into the value
# text, which shows the file's value at the start; a control the data pool
# file does not list writes nothing. Its Save button opens a message box that
# OK closes, and two taps open two boxes.
#   example_set_test.sh <zv_dlgconv> <respack> <zv_headless> <set folder> <built-in set folder>...
set -euo pipefail
dlgconv=$1 respack=$2 headless=$3 set=$4
shift 4
standard=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The knob (value 40 of 0 to 100 on a 320-pixel track from x 300) dragged to
# x 600; Save tapped twice; OK of the box tapped twice.
cat > "$work/script" <<'EOF'
1000 shot 01_settings
1100 down 448 230
1200 move 520 230
1300 move 600 230
1400 up
1900 shot 02_volume
2000 down 640 410
2100 up
2600 shot 03_saved
2700 down 640 410
2800 up
3300 shot 04_saved_twice
3400 down 400 302
3500 up
4000 shot 05_one_closed
4100 down 400 302
4200 up
4700 shot 06_closed
EOF
frames="01_settings 02_volume 03_saved 04_saved_twice 05_one_closed 06_closed"

# Packs a set folder and runs the script on it into $work/<name>_frames.
run() {
  local name=$1 folder=$2
  "$respack" pack "$work/$name.img" "$folder" "${standard[@]}" > /dev/null
  "$headless" --image "$work/$name.img" --script "$work/script" --time 5000 --out "$work/${name}_frames" > /dev/null
}
same() { cmp -s "$work/$1.png" "$work/$2.png"; }
expect_same() { same "$1" "$2" || { echo "$3: $1 and $2 differ"; exit 1; }; }
expect_differ() { ! same "$1" "$2" || { echo "$3: $1 and $2 are the same"; exit 1; }; }

run xml "$set"

mkdir -p "$work/binary"
for file in "$set"/*.xml; do
  name=$(basename "$file" .xml)
  if [ "$name" != StreamRuntimeConfig ]; then
    "$dlgconv" "$file" "$work/binary/$name.bin"
  fi
done
sed 's|<StreamingMode>0<|<StreamingMode>1<|' "$set/StreamRuntimeConfig.xml" > "$work/binary/StreamRuntimeConfig.xml"
run binary "$work/binary"
for frame in $frames; do
  expect_same "xml_frames/$frame" "binary_frames/$frame" "the XML and the binary form"
done

# A word line before the first tag of every file, the configuration's too:
# the packer warns once, of the one list; the run shows the same frames; each
# file converts with one warning to the binary of the file without the line,
# and that back to the same XML.
warning() { echo "$1: $2, line 1: warning: text before the first tag is skipped"; }
mkdir -p "$work/worded" "$work/worded_binary" "$work/back" "$work/worded_back"
for file in "$set"/*.xml; do
  { echo "The settings example"; cat "$file"; } > "$work/worded/$(basename "$file")"
done
said() { echo "$1 with a word line: $(cat "$work/said")"; exit 1; }
"$respack" pack "$work/worded.img" "$work/worded" "${standard[@]}" > /dev/null 2> "$work/said" || said packing
[ "$(cat "$work/said")" = "$(warning respack fonts_list.xml)" ] || said packing
"$headless" --image "$work/worded.img" --script "$work/script" --time 5000 --out "$work/worded_frames" > /dev/null
for frame in $frames; do
  expect_same "xml_frames/$frame" "worded_frames/$frame" "a word line before the first tag"
done
for file in "$work"/worded/*.xml; do
  name=$(basename "$file" .xml)
  if [ "$name" != StreamRuntimeConfig ]; then
    "$dlgconv" "$file" "$work/worded_binary/$name.bin" 2> "$work/said" || said "$name"
    [ "$(cat "$work/said")" = "$(warning zv_dlgconv "$file")" ] || said "$name"
    cmp "$work/binary/$name.bin" "$work/worded_binary/$name.bin" || { echo "$name with a word line: another binary"; exit 1; }
    "$dlgconv" "$work/binary/$name.bin" "$work/back/$name.xml"
    "$dlgconv" "$work/worded_binary/$name.bin" "$work/worded_back/$name.xml"
    cmp "$work/back/$name.xml" "$work/worded_back/$name.xml" || { echo "$name with a word line: another XML back"; exit 1; }
  fi
done

x=xml_frames
expect_differ $x/01_settings $x/02_volume "the drag"
expect_differ $x/02_volume $x/03_saved "Save"
expect_same $x/03_saved $x/05_one_closed "OK on the second box"
expect_same $x/02_volume $x/06_closed "OK on the first box"

# The slider left out of the entry's observers: the start is the same, but the
# drag no longer changes the value text.
cp -r "$set" "$work/unlisted"
sed -i -e '/<ObserverObjectID>30</d' -e 's|<NumberOfObservers>2<|<NumberOfObservers>1<|' "$work/unlisted/SettingsData.xml"
run unlisted "$work/unlisted"
expect_same $x/01_settings unlisted_frames/01_settings "the slider unlisted"
expect_differ $x/02_volume unlisted_frames/02_volume "the slider unlisted"

# Without the data pool file the value text stays empty.
cp -r "$set" "$work/nopool"
sed -i 's|<DataPool>SettingsData<|<DataPool><|' "$work/nopool/StreamRuntimeConfig.xml"
run nopool "$work/nopool"
expect_differ $x/01_settings nopool_frames/01_settings "no data pool"
