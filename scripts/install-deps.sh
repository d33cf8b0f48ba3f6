#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# Usage: scripts/install-deps.sh [extra package...]
set -euo pipefail
pkgs=(cmake ninja-build g++ clang libclang-rt-14-dev ccache pkg-config
      libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
      libfreetype-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev
      libcairo2-dev libfribidi-dev fonts-dejavu-core libsdl2-dev xvfb xauth "$@")
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
