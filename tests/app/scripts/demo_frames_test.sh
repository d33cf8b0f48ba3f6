#!/usr/bin/env bash
# The bundled demo, run twice headless: both runs give the same frames byte for
# byte, and the kept frames have the recorded hashes.
#   demo_frames_test.sh <zv_headless> <resource image> <demo script> <hash file>
set -euo pipefail
headless=$1 image=$2 script=$3 hashes=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$headless" --image "$image" --script "$script" --out "$work/a" > "$work/a.txt" 2>&1
"$headless" --image "$image" --script "$script" --out "$work/b" > "$work/b.txt" 2>&1
for f in "$work"/a/*.png; do
  cmp "$f" "$work/b/$(basename "$f")"
done
cmp "$work/a.txt" "$work/b.txt"
(cd "$work/a" && sha256sum -c "$hashes")
