#!/usr/bin/env bash
# Puts the game into a throwaway tree the way a user or a packager does, and takes it out:
#   stage.sh install SOURCE BUILD ROOT     make install DESTDIR=ROOT (PREFIX as make has it)
#   stage.sh uninstall SOURCE BUILD ROOT   make uninstall DESTDIR=ROOT; no file may be left
#   stage.sh package SOURCE BUILD DIR      make package, then the package unpacked with
#                                          dpkg -x into DIR/root (DIR/tossaroo.deb kept)
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 install|uninstall|package SOURCE BUILD ROOT" >&2; exit 2; }
step=$1 source=$2 build=$3 target=$4

# make as a user runs it, not as a part of the make that runs the tests.
run_make() { env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory -C "$source" BUILD="$build" "$@"; }

case "$step" in
    install)
        rm -rf "$target"
        run_make install DESTDIR="$target"
        ;;
    uninstall)
        run_make uninstall DESTDIR="$target"
        left=$(find "$target" \( -type f -o -type l \))
        [ -z "$left" ] || { echo "FAIL: make uninstall left:"$'\n'"$left" >&2; exit 1; }
        ;;
    package)
        rm -rf "$target" "$build/packages"
        run_make package
        debs=("$build"/packages/*.deb)
        [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: make package made: ${debs[*]}" >&2; exit 1; }
        mkdir -p "$target/root"
        cp "${debs[0]}" "$target/tossaroo.deb"
        dpkg -x "$target/tossaroo.deb" "$target/root"
        ;;
    *) echo "unknown step: $step" >&2; exit 2 ;;
esac
echo "$step: ok"
