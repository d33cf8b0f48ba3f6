#!/usr/bin/env bash
# The soak script prints every seed's figures whole, however the run's log
# falls around them: a short soak of each seed with the test_app given, and
# for every seed one "soak seed N: ..." line that ends with its presses.
#   soak_summary_test.sh <soak.sh> <test_app>
set -euo pipefail
soak=$1 test_app=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ZV_SOAK_TEST_APP=$test_app ZV_SOAK_OUT=$work/runs "$soak" 0.05 > "$work/out.txt" 2>&1 || {
  cat "$work/out.txt"
  echo "the soak failed"
  exit 1
}
seeds=$("$test_app" --gtest_list_tests --gtest_filter='GameSoak.*' | sed -n 's/^  MonkeySeed//p')
[ -n "$seeds" ] || { echo "no soak seeds"; exit 1; }
for seed in $seeds; do
  grep -qE "^soak seed $seed: .* of board time in .* results, [0-9]+ with a button in their pass\$" "$work/out.txt" || {
    cat "$work/out.txt"
    echo "seed $seed: no whole summary"
    exit 1
  }
done
echo "soak: every seed's summary printed whole"
