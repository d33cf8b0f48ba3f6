#!/usr/bin/env bash
# Code and data sizes of the firmware for the board's Cortex-A9: builds the
# libraries and the firmware program with the cross compiler (-O2, no debug
# information) and prints `size` of each library and of the program.
# Usage: scripts/size-report.sh
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build/arm-size -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf-cortex-a9.cmake \
  -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF >/dev/null
cmake --build build/arm-size -j "${ZV_JOBS:-$(nproc)}" >/dev/null
size=arm-linux-gnueabihf-size
printf '%-28s %10s %10s %10s %10s\n' "Cortex-A9 (-O2)" text data bss total
report() {
  local name=$1; shift
  # The sum over every object of an archive, or the program itself.
  "$size" -t "$@" | tail -n 1 | awk -v n="$name" '{ printf "%-28s %10d %10d %10d %10d\n", n, $1, $2, $3, $4 }'
}
for lib in vok sond gorv dakt zelvaran zelvaran_gorv zv_host; do
  f=$(find build/arm-size -name "lib$lib.a" | head -n 1)
  [ -n "$f" ] && report "lib$lib.a" "$f"
done
while IFS= read -r prog; do
  report "$(basename "$prog") (program)" "$prog"
done < <(find build/arm-size/app -maxdepth 2 -type f -perm -u+x 2>/dev/null | sort)
