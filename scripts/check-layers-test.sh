#!/usr/bin/env bash
# The floor check on small trees of its own: it passes on includes that go down or sideways into
# platform/, and fails, naming the file, on one that goes up or across a floor.
set -u
check="$(cd "$(dirname "$0")" && pwd)/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

plant() {  # plant FILE INCLUDE...: a source file holding the given includes
    mkdir -p "$tree/$(dirname "$1")"
    local file=$1
    shift
    printf '#include "%s"\n' "$@" >"$tree/$file"
}

expect() {  # expect STATUS WHAT [TEXT]: the check's exit status on the tree, and a line it names
    local want=$1 what=$2 text=${3:-}
    local output status
    output=$("$check" "$tree" 2>&1)
    status=$?
    if [ "$status" -ne "$want" ] || { [ -n "$text" ] && ! grep -qF "$text" <<<"$output"; }; then
        echo "FAIL: $what (status $status, want $want)" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    fi
}

plant state/records.h "platform/types.h"
plant render/ticker.cpp "render/ticker.h" "state/records.h" "platform/clock.h"
plant rules/settle_shot.cpp "physics/basket.h" "render/ticker.h" "store/score_file.h"
plant shell/startup.cpp "menu/menu_mode.h" "rules/resume_play.h" "state/records.h"
expect 0 "includes of the floors below"

plant rules/game_rules.cpp "menu/menu_mode.h"
expect 1 "an upward include" "rules/game_rules.cpp:1: rules/ may not include menu/"
rm "$tree/rules/game_rules.cpp"

plant store/score_file.cpp "render/primitives.h"
expect 1 "an include across the floor" "store/score_file.cpp:1: store/ may not include render/"
rm "$tree/store/score_file.cpp"

plant state/records.cpp "tests/support/test_support.h"
expect 1 "an include of a folder outside the game" "state/ may not include tests/"
rm "$tree/state/records.cpp"

mkdir -p "$tree/physics"
printf '  #  include   "shell/startup.h"\n' >"$tree/physics/flight.h"
expect 1 "an upward include written loosely" "physics/flight.h:1: physics/ may not include shell/"
rm "$tree/physics/flight.h"

expect 0 "the tree once the faults are gone"
exit $((failures > 0))
