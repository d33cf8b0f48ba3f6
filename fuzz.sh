#!/usr/bin/env bash
# Longer fuzzing: builds the libFuzzer targets with clang and the sanitizers and
# runs one of them (or each in turn) for the given seconds.
# Usage: ./fuzz.sh [target] [seconds]     targets: the fuzz_*.cpp names in tests/fuzz
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZV_SANITIZE=ON -DZV_FUZZ=ON -DZV_TESTS=ON >/dev/null
cmake --build build/fuzz -j "$(nproc)"
seconds=${2:-60}
targets=${1:-}
if [ -z "$targets" ]; then
  targets=$(ls tests/fuzz/fuzz_*.cpp | sed 's#.*/fuzz_##; s#\.cpp$##')
fi
for t in $targets; do
  mkdir -p build/fuzz/fuzzwork/"$t"
  maxlen=()
  len=$(awk -v t="$t" '$1 == t { print $2 }' tests/fuzz/max_len)
  [ -n "$len" ] && maxlen=(-max_len="$len")
  build/fuzz/tests/fuzz/fuzz_"$t" -max_total_time="$seconds" -artifact_prefix=build/fuzz/fuzzwork/"$t"- \
    "${maxlen[@]}" build/fuzz/fuzzwork/"$t" tests/fuzz/corpus/"$t"
done
