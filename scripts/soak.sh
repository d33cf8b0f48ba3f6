#!/usr/bin/env bash
# The monkey soak at length: each seed of the soak test plays the game on the
# simulated board for an hour of board time (or the minutes given), pressing a
# button in the GUI timer pass of some of the results and checking the game
# throughout (the result screen among it), and prints its figures: the board
# and host time with the speed, how often the game came back to rest in the
# menu with the heap then free, the heap's peak, and the results with the
# presses made in their passes. The seeds run side by side.
# Usage: scripts/soak.sh [minutes]
# ZV_SOAK_TEST_APP names a test_app already built (nothing is installed or
# built then), ZV_SOAK_OUT the folder of the runs' logs (build/soak).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-60}
out=${ZV_SOAK_OUT:-build/soak}
test_app=${ZV_SOAK_TEST_APP:-}
if [ -z "$test_app" ]; then
  scripts/install-deps.sh
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  cmake -S . -B build/soak -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/soak -j "$(nproc)" --target test_app
  test_app=build/soak/tests/test_app
fi
mkdir -p "$out"
seeds=$("$test_app" --gtest_list_tests --gtest_filter='GameSoak.*' | sed -n 's/^  //p')
# The firmware's console and the test's messages go to the log; the figures,
# which the test writes to standard error, to a file of their own, so that no
# line of the log can run into them.
pids=()
for seed in $seeds; do
  ZV_SOAK_MINUTES=$minutes "$test_app" --gtest_brief=1 --gtest_filter="GameSoak.$seed" \
    >"$out/$seed.log" 2>"$out/$seed.figures" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
for seed in $seeds; do
  echo "== $seed"
  cat "$out/$seed.figures"
  grep -a -E -A2 'Failure$|FAILED|replay with' "$out/$seed.log" | grep -a -v -E '(^|: )(DEBUG|INFO|WARNING): |^--$' || true
done
if [ "$status" -ne 0 ]; then
  echo "the soak found a fault (logs in $out/)"
fi
exit "$status"
