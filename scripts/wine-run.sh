#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, without Wine's own chatter. The prefix
# comes from WINEPREFIX (the tests' shared temporary one).
set -euo pipefail
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=wine
exec "$wine" "$@"
