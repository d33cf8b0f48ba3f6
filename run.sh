#!/usr/bin/env bash
# Plays the maze game on the simulated board, or shows the gallery of controls.
# Installs what building and running need when it is missing (not the test
# tools), builds the firmware and its resource files, then opens a window when
# a display is available; otherwise runs the bundled script headless and writes
# its frames as PNG into the folder it names.
#
#   ./run.sh                        the game in a window, or its demo headless
#   ./run.sh --headless             the game's demo headless in any case
#   ./run.sh --gallery              the gallery in a window, or its tour headless
#   ./run.sh --gallery --headless   the gallery's tour headless in any case
set -euo pipefail
cd "$(dirname "$0")"

gallery=0
headless=0
for arg in "$@"; do
  case "$arg" in
    --gallery) gallery=1 ;;
    --headless) headless=1 ;;
    *) echo "usage: $0 [--gallery] [--headless]" >&2; exit 2 ;;
  esac
done

scripts/install-deps.sh run

build=build/run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target zv_headless zv_window zv_resources zv_gallery_resources

if [ "$gallery" = 1 ]; then
  image="$build/gallery.img" script=demo/gallery.script out=gallery-frames every=0
else
  image="$build/resources.img" script=demo/demo.script out=demo-frames every=30
fi
if [ "$headless" = 0 ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; } \
   && [ -x "$build/app/zv_window" ]; then
  if [ "$gallery" = 1 ]; then
    echo "Touch with the mouse: the tabs along the top show the pages of controls."
  else
    echo "Tilt with the arrow keys, touch with the mouse, keys 1 and 2 are the buttons."
  fi
  exec "$build/app/zv_window" --image "$image"
fi

rm -rf "$out"
echo "No display: running $script headless; its frames go to $out/"
"$build/app/zv_headless" --image "$image" --script "$script" --out "$out" --every "$every"
echo "The frames of $script are in $out/"
