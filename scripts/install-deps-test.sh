#!/usr/bin/env bash
# The dependency step on a pretend system (dpkg-query, apt-get and id answered by stubs): it
# names what it installs and lets apt-get's own output through; it installs nothing when all is
# there, and tells a user who is not root what to install.
set -u
script="$(cd "$(dirname "$0")" && pwd)/install-deps.sh"
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
failures=0

# The packages the pretend system lacks are in $MISSING; apt-get reports what it does.
cat >"$stubs/dpkg-query" <<'STUB'
#!/usr/bin/env bash
package=${!#}
case " $MISSING " in *" $package "*) exit 1 ;; esac
printf 'install ok installed'
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "apt-get ran: $*"
[ "${1:-}" = install ] && for p in "$@"; do [ "${p#-}" = "$p" ] && [ "$p" != install ] && echo "Setting up $p"; done
exit 0
STUB
printf '#!/usr/bin/env bash\necho "${PRETEND_UID:-0}"\n' >"$stubs/id"
chmod +x "$stubs"/*

run() {  # run MISSING [ARGS...]: the script's output (both streams) and status on the pretend system
    local missing=$1
    shift
    output=$(MISSING="$missing" PATH="$stubs:$PATH" "$script" "$@" 2>&1)
    status=$?
}

expect() {  # expect WHAT STATUS TEXT...: the status, and every text somewhere in the output
    local what=$1 want=$2
    shift 2
    local ok=1
    [ "$status" -eq "$want" ] || ok=0
    for text in "$@"; do grep -qF -- "$text" <<<"$output" || ok=0; done
    if [ $ok -eq 0 ]; then
        echo "FAIL: $what (status $status, want $want)" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    fi
}

run "picom xvfb"
expect "missing packages are named and apt-get's output shows" 0 \
    "Installing the Debian packages: xvfb picom" "apt-get ran: update -q" \
    "Setting up xvfb" "Setting up picom"

run ""
expect "nothing missing" 0
[ -z "$output" ] || { echo "FAIL: nothing missing, yet it said: $output" >&2; failures=$((failures + 1)); }

run "picom libx11-dev" --run-only
expect "the game alone needs only its own packages" 0 \
    "Installing the Debian packages: libx11-dev" "Setting up libx11-dev"
grep -qF "picom" <<<"$output" && { echo "FAIL: --run-only installed picom" >&2; failures=$((failures + 1)); }

PRETEND_UID=1000 run "picom"
expect "a user who is not root is told what to install" 1 "sudo apt-get install picom"
grep -qF "apt-get ran" <<<"$output" && { echo "FAIL: apt-get ran without root" >&2; failures=$((failures + 1)); }

exit $((failures > 0))
