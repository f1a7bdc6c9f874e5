#!/usr/bin/env bash
# `make run` builds the game and what it needs, and nothing else: the build command it gives,
# tried without doing anything (make -n) on the build folder, reaches the game's own targets and
# no test, benchmark or end-to-end target.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:?usage: make-run-test.sh BUILD_FOLDER}

command=$(make -s -n -C "$root" run BUILD="$build" JOBS=1 | grep -E '^cmake --build ')
if [ -z "$command" ]; then
    echo "FAIL: make run gives no build command" >&2
    exit 1
fi
targets=$(cd "$root" && eval "$command -- -n" 2>&1 | grep -oE 'CMakeFiles/[A-Za-z0-9_]+\.dir' |
    sort -u | sed -e 's|CMakeFiles/||' -e 's|\.dir||')
failures=0
grep -qx tossaroo <<<"$targets" || { echo "FAIL: make run does not build the game" >&2; failures=1; }
if others=$(grep -E '^(test_|bench|e2e|probe|fuzz)' <<<"$targets"); then
    echo "FAIL: make run ($command) also builds:" $others >&2
    failures=1
fi
exit $failures
