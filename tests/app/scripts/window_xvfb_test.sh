#!/usr/bin/env bash
# The window front-end under Xvfb: it starts, shows the menu (its pixels equal
# the headless panel at the same board time), takes a synthesised click on the
# Tutorial button, which opens the tutorial, and quits. A run whose firmware
# cannot read its configuration (no image) exits 1.
#   window_xvfb_test.sh <zv_window> <zv_headless> <resource image>
set -euo pipefail
window=$1 headless=$2 image=$3
if ! command -v xvfb-run > /dev/null; then
  echo "skipped: no xvfb-run (Debian's xvfb)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '1500 shot menu\n' > "$work/menu.script"
"$headless" --image "$image" --script "$work/menu.script" --time 1600 --out "$work/headless" > /dev/null 2>&1

xvfb-run -a -s "-screen 0 1024x768x24" "$window" --image "$image" --dump "$work/window.png@1500" \
  --click 400,270@2000 --quit-after 3500 > "$work/console.txt" 2>&1

cmp "$work/window.png" "$work/headless/menu.png"
grep -q "Opening file 'Level_Tutorial'" "$work/console.txt"

rc=0
xvfb-run -a -s "-screen 0 1024x768x24" "$window" --image "$work/missing.img" --quit-after 500 \
  > "$work/failed.txt" 2>&1 || rc=$?
[ "$rc" = 1 ] || { cat "$work/failed.txt"; echo "a run without configuration exited $rc, not 1"; exit 1; }
grep -q "the firmware failed: the configuration could not be read" "$work/failed.txt"
echo "window front-end: menu equal to the headless panel, click opened the tutorial, a failed run exits 1"
