#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# Usage: scripts/install-deps.sh [extra package...]
set -euo pipefail
pkgs=(cmake ninja-build g++ clang libclang-rt-14-dev ccache pkg-config
      libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
      libfreetype-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev
      libcairo2-dev libfribidi-dev fonts-dejavu-core fonts-dejavu-extra libsdl2-dev xvfb xauth
      g++-arm-linux-gnueabihf qemu-user libfreetype-dev:armhf libjpeg62-turbo-dev:armhf
      libpng-dev:armhf zlib1g-dev:armhf libgtest-dev:armhf libgmock-dev:armhf libstdc++6:armhf
      libfribidi-dev:armhf "$@")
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
  # The cross build's libraries come from Debian's armhf multiarch packages.
  if [[ " ${missing[*]}" == *":armhf"* ]] && ! dpkg --print-foreign-architectures | grep -qx armhf; then
    $SUDO dpkg --add-architecture armhf
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
