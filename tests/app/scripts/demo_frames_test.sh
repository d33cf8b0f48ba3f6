#!/usr/bin/env bash
# The bundled demo, run twice headless: both runs give the same frames and the
# same console, byte for byte, and end with the GUI's shutdown. (The kept key frames are compared with their
# golden pixels by the end-to-end tests of test_app.)
#   demo_frames_test.sh <zv_headless> <resource image> <demo script>
set -euo pipefail
headless=$1 image=$2 script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$headless" --image "$image" --script "$script" --out "$work/a" > "$work/a.txt" 2> "$work/a.err"
"$headless" --image "$image" --script "$script" --out "$work/b" > "$work/b.txt" 2> "$work/b.err"
count=0
for f in "$work"/a/*.png; do
  cmp "$f" "$work/b/$(basename "$f")"
  count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "the demo wrote no frame"; exit 1; }
[ "$(ls "$work/b" | wc -l)" -eq "$count" ] || { echo "the runs wrote different frames"; exit 1; }
cmp "$work/a.txt" "$work/b.txt"
# The run ends with the firmware's own teardown, not by cutting the program off.
tail -n 1 "$work/a.txt" | grep -q "Zelvaran shutdown complete." || { echo "the run did not shut the GUI down"; exit 1; }
echo "demo: $count frames and the console equal in two runs"
