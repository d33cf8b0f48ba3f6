#!/usr/bin/env bash
# The raster engine's code size on the board: fails when the text of libgorv.a
# in a Cortex-A9 build grows past its budget, saying by how much. Size does not
# vary between runs, so this is a check, not a benchmark; lower the budget when
# the library shrinks.
# Usage: scripts/check-gorv-size.sh [build folder, default build/arm]
set -euo pipefail
cd "$(dirname "$0")/.."
budget=398498
lib=$(find "${1:-build/arm}" -name libgorv.a | head -n 1)
if [ -z "$lib" ]; then
  echo "no libgorv.a under ${1:-build/arm}"
  exit 1
fi
code=$(arm-linux-gnueabihf-size -t "$lib" | tail -n 1 | awk '{ print $1 }')
if [ "$code" -gt "$budget" ]; then
  echo "libgorv code is $((code - budget)) bytes over its budget of $budget ($code bytes)"
  exit 1
fi
echo "libgorv code is $code bytes, within its budget of $budget"
