#!/usr/bin/env bash
# start DIR: makes a fresh Wine prefix in DIR for a test run (Wine's first start in a prefix
# is slow, so every test of the run shares it). stop DIR: ends that prefix's wineserver, with
# every Windows process of it, and removes the prefix.
set -euo pipefail
command="$1"
prefix="$2"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
case "$command" in
  start)
    if [ -d "$prefix" ]; then
      wineserver -k 2>/dev/null || true
      rm -rf "$prefix"
    fi
    wineboot --init >/dev/null 2>&1
    wineserver -w
    [ -f "$prefix/system.reg" ] || { echo "wineboot did not make a prefix in $prefix" >&2; exit 1; }
    ;;
  stop)
    if [ -d "$prefix" ]; then
      wineserver -k 2>/dev/null || true
      rm -rf "$prefix"
    fi
    ;;
  *)
    echo "usage: $0 start|stop PREFIX" >&2
    exit 2
    ;;
esac
