#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any are missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev fonts-liberation libpng-dev
  libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxtst-dev libsdl2-dev
  xvfb xauth openbox xcompmgr xclip x11-utils x11-xserver-utils
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev googletest
  wine wine64 zip
)
if [ "${1:-}" = "--run-only" ]; then
  packages=(cmake g++ make pkg-config libfreetype-dev libfontconfig-dev fonts-liberation libpng-dev
            libx11-dev libxext-dev libxrandr-dev libxcursor-dev libsdl2-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >/dev/null
  apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Please install these Debian packages first: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
