#!/usr/bin/env bash
# Checks the Debian package's control data: package_control.sh DEB VERSION. Its name,
# version, architecture and section; the libraries' packages that dpkg-shlibdeps computed
# (with their least versions) beside the fonts; every file owned by root.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 DEB VERSION" >&2; exit 2; }
deb=$1 version=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
field() { dpkg-deb --field "$deb" "$1"; }

dpkg-deb --info "$deb"
[ "$(field Package)" = tossaroo ] || fail "package $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
# Each dependency alone, with its version condition if it has one.
depends=$(field Depends | sed 's/, /\n/g')
depends_on() { grep -Eq "^${1//+/\\+}( \((>=|>>) [^)]+\))?$" <<<"$depends"; }
for library in libc6 libx11-6 libx11-xcb1 libxcb1 libxext6 libxrandr2 libxcursor1 libasound2 \
               libfreetype6 libfontconfig1 fonts-liberation; do
    depends_on "$library" || fail "Depends lacks $library: $depends"
done
# The C++ runtime is linked into the program.
for library in libstdc++6 libgcc-s1; do
    ! depends_on "$library" || fail "Depends names $library: $depends"
done
# Least versions that only dpkg-shlibdeps knows, from the symbols the program uses.
grep -Eq '^libc6 \(>= [0-9.]+\)$' <<<"$depends" || fail "libc6 without a version: $depends"
owners=$(dpkg-deb --contents "$deb" | awk '{ print $2 }' | sort -u)
[ "$owners" = root/root ] || fail "files owned by $owners"
echo "control: ok"
