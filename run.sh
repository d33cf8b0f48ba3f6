#!/usr/bin/env bash
# Plays the maze game on the simulated board. Installs what is missing, builds
# the firmware and its resource file, then opens the game in a window when a
# display is available; otherwise runs the bundled demo headless and writes its
# frames as PNG into the folder it names.
#
#   ./run.sh              window, or the headless demo without a display
#   ./run.sh --headless   the headless demo in any case
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

build=build/run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target zv_headless zv_window zv_resources

image="$build/resources.img"
if [ "${1:-}" != "--headless" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; } \
   && [ -x "$build/app/zv_window" ]; then
  echo "Tilt with the arrow keys, touch with the mouse, keys 1 and 2 are the buttons."
  exec "$build/app/zv_window" --image "$image"
fi

out=demo-frames
rm -rf "$out"
echo "No display: running the demo headless; its frames go to $out/"
"$build/app/zv_headless" --image "$image" --script demo/demo.script --out "$out" --every 30
echo "The frames of the demo are in $out/"
