#!/usr/bin/env bash
# The test command: installs what is missing, builds and runs every test with GCC
# (warnings are errors), then builds again with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test there and gives each fuzz target a
# few seconds from its seed corpus, and last builds for the board's Cortex-A9,
# runs the tests under emulation and checks the raster engine's code size.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

jobs=$(nproc)
# ccache hits across clones and build folders of this tree.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CTEST_OUTPUT_ON_FAILURE=1
fuzz_seconds=${ZV_FUZZ_SECONDS:-4}

echo "== GCC build"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_WERROR=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== clang build with AddressSanitizer and UndefinedBehaviorSanitizer"
CC=clang CXX=clang++ cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZV_SANITIZE=ON -DZV_FUZZ=ON >/dev/null
cmake --build build/asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== fuzz targets, ${fuzz_seconds} s each"
shopt -s nullglob
for f in build/asan/tests/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f"); name=${name#fuzz_}
  work=build/asan/fuzzwork/$name
  mkdir -p "$work"
  seeds=()
  [ -d "tests/fuzz/corpus/$name" ] && seeds=("tests/fuzz/corpus/$name")
  maxlen=()
  len=$(awk -v t="$name" '$1 == t { print $2 }' tests/fuzz/max_len)
  [ -n "$len" ] && maxlen=(-max_len="$len")
  if "$f" -max_total_time="$fuzz_seconds" -print_final_stats=1 -artifact_prefix="$work-" "${maxlen[@]}" \
      "$work" "${seeds[@]}" >"$work.log" 2>&1; then
    echo "-- $name: $(grep -E '^stat::number_of_executed_units' "$work.log" | awk '{print $2}') runs, no finding"
  else
    tail -n 60 "$work.log"
    echo "fuzz target $name found a fault (log: $work.log)"
    exit 1
  fi
done
echo "== Cortex-A9 cross build (ARMv7-A, hard float, NEON), tests under qemu-arm"
cmake -S . -B build/arm -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf-cortex-a9.cmake \
  -DCMAKE_BUILD_TYPE=Release -DZV_WERROR=ON >/dev/null
cmake --build build/arm -j "$jobs"
ctest --test-dir build/arm --output-on-failure -j "$jobs"
scripts/check-gorv-size.sh build/arm
echo "all test stages passed"
