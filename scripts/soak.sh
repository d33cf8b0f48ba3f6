#!/usr/bin/env bash
# The monkey soak at length: each seed of the soak test plays the game on the
# simulated board for an hour of board time (or the minutes given), pressing a
# button in the GUI timer pass of some of the results and checking the game
# throughout (the result screen among it), and prints its figures: the board
# and host time with the speed, how often the game came back to rest in the
# menu with the heap then free, the heap's peak, and the results with the
# presses made in their passes. The seeds run side by side.
# Usage: scripts/soak.sh [minutes]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
minutes=${1:-60}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build/soak -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/soak -j "$(nproc)" --target test_app
seeds=$(build/soak/tests/test_app --gtest_list_tests --gtest_filter='GameSoak.*' | sed -n 's/^  //p')
pids=()
for seed in $seeds; do
  ZV_SOAK_MINUTES=$minutes build/soak/tests/test_app --gtest_brief=1 --gtest_filter="GameSoak.$seed" \
    >"build/soak/$seed.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
for seed in $seeds; do
  echo "== $seed"
  grep -a -E -A2 'soak seed|Failure$|FAILED|replay with' "build/soak/$seed.log" | grep -a -v -E '(^|: )(DEBUG|INFO|WARNING): |^--$' |
    sed 's/^.*soak seed/soak seed/' || true
done
if [ "$status" -ne 0 ]; then
  echo "the soak found a fault (logs in build/soak/)"
fi
exit "$status"
