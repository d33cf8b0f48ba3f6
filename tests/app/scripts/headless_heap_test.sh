#!/usr/bin/env bash
# A start dialog of 4,000 plain composites exhausts the board's 1 MiB heap,
# in the XML form and converted by zv_dlgconv into the binary form. The run
# exits 1 and names the heap as the reason, and every log line on the console
# has its level followed by text: none is cut to its position, its level or a
# few characters.
#   headless_heap_test.sh <zv_dlgconv> <respack> <zv_headless> <resource image>
set -euo pipefail
dlgconv=$1 respack=$2 headless=$3 image=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$respack" extract "$image" "$work/xml" > /dev/null
composite() {
  printf '%s\n' '<GUICompositeObject>' '<ControlClassID>-21</ControlClassID>' '<ClassVersion>1</ClassVersion>' \
    '<ClassVersion>6</ClassVersion>' '<GUIObject>' '<XPos>0.000000</XPos>' '<YPos>0.000000</YPos>' \
    '<Width>800.000000</Width>' '<Height>480.000000</Height>' "<ObjectID>$1</ObjectID>" \
    '<Focussable>false</Focussable>' '<Invisible>false</Invisible>' '<GrayedOut>false</GrayedOut>' \
    '<Disabled>false</Disabled>' '<ClickThrough>false</ClickThrough>' '<Alpha>255</Alpha>' \
    '<OverriddenNeighbors>false</OverriddenNeighbors>' '<GUIBehaviour>' '<BehaviourClassID>0</BehaviourClassID>' \
    '</GUIBehaviour>' '<GUILayouter>' '<LayouterClassID>0</LayouterClassID>' '</GUILayouter>' '</GUIObject>' \
    '<Children>' "<ChildCount>$2</ChildCount>"
}
closing() { printf '%s\n' '</Children>' '</GUICompositeObject>'; }
{
  printf '%s\n' '<Dialog>' '<FileVersion>1</FileVersion>'
  composite 1 4000
  child=$(composite 0 0; closing)
  for ((i = 0; i < 4000; i++)); do
    printf '%s\n' "$child"
  done
  closing
  printf '%s\n' '</Dialog>'
} > "$work/xml/Menu.xml"
"$respack" pack "$work/xml.img" "$work/xml" > /dev/null

# The binary form: every stream file of the set converted, and StreamingMode 1.
cp -r "$work/xml" "$work/binary"
for xml in "$work"/binary/*.xml; do
  name=$(basename "$xml" .xml)
  case "$name" in StreamRuntimeConfig | KeyboardLayout_*) continue ;; esac
  [ -f "$work/binary/$name.bin" ] && { rm "$xml"; continue; }
  "$dlgconv" "$xml" "$work/binary/$name.bin"
  rm "$xml"
done
sed -i 's|<StreamingMode>0<|<StreamingMode>1<|' "$work/binary/StreamRuntimeConfig.xml"
"$respack" pack "$work/binary.img" "$work/binary" > /dev/null

for form in xml binary; do
  set +e
  "$headless" --time 300 --image "$work/$form.img" > "$work/$form.txt" 2> "$work/$form.err"
  rc=$?
  set -e
  fail() { cat "$work/$form.txt" "$work/$form.err"; echo "$form: $1"; exit 1; }
  [ "$rc" = 1 ] || fail "exit code $rc, not 1"
  # The XML form runs out while the dialog loads; the binary form's smaller
  # objects may let the dialog load whole and leave the application's own
  # start without heap.
  grep -qE "the firmware failed: (the start dialog could not be loaded|an unrecoverable error ended the GUI): the board heap is exhausted" "$work/$form.err" ||
    fail "the failure does not name the heap"
  grep -qE "the firmware logged [0-9]+ ERROR lines, the first: .*ERROR: ..........." "$work/$form.err" ||
    fail "the first ERROR line lost its text"
  grep -qxF "ERROR: The board heap is exhausted: an allocation failed." "$work/$form.txt" ||
    fail "the console does not name the heap"
  # A level with nothing or only a few characters after it, or a position
  # without its file.
  if grep -nE '(DEBUG|INFO|WARNING|ERROR): .{0,8}$|^\(' "$work/$form.txt"; then
    fail "lines without their text"
  fi
  grep -qF "Zelvaran shutdown complete." "$work/$form.txt" || fail "no clean shutdown"
done
echo "headless: an exhausted heap is named, and every line has its text"
