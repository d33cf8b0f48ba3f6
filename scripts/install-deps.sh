#!/usr/bin/env bash
# Installs the Debian packages a command needs, when any is missing.
# Usage: scripts/install-deps.sh [SET] [extra package...]
#   run   building and running the simulator (./run.sh): the compiler, CMake and
#         Ninja, the image and font libraries, the DejaVu fonts, SDL2 for the window
#   all   (the default) everything: the run set, and for the tests, benchmarks
#         and fuzzing clang with its sanitizer runtime, GoogleTest, Google
#         Benchmark, the outside libraries the tests compare with, Xvfb, and the
#         Cortex-A9 cross compiler with qemu and the armhf libraries
set -euo pipefail
set_name=all
case "${1:-}" in
  run|all) set_name=$1; shift ;;
esac
run_pkgs=(cmake ninja-build g++ pkg-config
          libfreetype-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev
          fonts-dejavu-core fonts-dejavu-extra libsdl2-dev)
test_pkgs=(clang libclang-rt-14-dev ccache
           libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
           libcairo2-dev libfribidi-dev xvfb xauth
           g++-arm-linux-gnueabihf qemu-user libfreetype-dev:armhf libjpeg62-turbo-dev:armhf
           libpng-dev:armhf zlib1g-dev:armhf libgtest-dev:armhf libgmock-dev:armhf libstdc++6:armhf
           libfribidi-dev:armhf)
pkgs=("${run_pkgs[@]}")
if [ "$set_name" = all ]; then
  pkgs+=("${test_pkgs[@]}")
fi
pkgs+=("$@")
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
