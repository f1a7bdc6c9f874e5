#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any are missing
# (--run-only: those that build and run the game; --package: those and dpkg-shlibdeps).
set -euo pipefail

packages=(
  cmake g++ make pkg-config clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev fonts-liberation libpng-dev
  libx11-dev libx11-xcb-dev libxext-dev libxrandr-dev libxcursor-dev libxfixes-dev libxtst-dev
  libasound2-dev
  xvfb xauth openbox xcompmgr picom xclip x11-utils x11-xserver-utils weston xwayland
  dpkg-dev desktop-file-utils appstream man-db lintian
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev googletest
  wine wine64 zip
)
# Building and running the game alone; a Debian package needs dpkg-shlibdeps besides.
run_packages=(cmake g++ make pkg-config libfreetype-dev libfontconfig-dev fonts-liberation libpng-dev
              libx11-dev libx11-xcb-dev libxext-dev libxrandr-dev libxcursor-dev libxfixes-dev
              libasound2-dev)
case "${1:-}" in
  --run-only) packages=("${run_packages[@]}") ;;
  --package) packages=("${run_packages[@]}" dpkg-dev) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  # What is installed, and what apt-get does about it, stays in view.
  echo "Installing the Debian packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Please install these Debian packages first: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
