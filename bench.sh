#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all (or those named), then
# prints the firmware's code and data sizes for the Cortex-A9.
# Usage: ./bench.sh [benchmark-program...]     e.g. ./bench.sh bench_raster
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BENCH=ON -DZV_TESTS=OFF >/dev/null
cmake --build build/bench -j "$(nproc)"
progs=("$@")
if ((${#progs[@]} == 0)); then
  for p in build/bench/bench/bench_*; do progs+=("$(basename "$p")"); done
fi
for p in "${progs[@]}"; do
  echo "== $p"
  build/bench/bench/"$p"
done
echo "== firmware size on the Cortex-A9"
scripts/size-report.sh
