#!/usr/bin/env bash
# make-windows-zip.sh BUILD ZIP: the Windows game (tossaroo.exe, without its debugging
# information) and a short README in one zip file.
set -euo pipefail
build="$1"
zip="$2"
staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
mkdir "$staging/Tossaroo"
x86_64-w64-mingw32-strip -o "$staging/Tossaroo/tossaroo.exe" "$build/tossaroo.exe"
cp "$(dirname "$0")/../platform/win32/README-windows.txt" "$staging/Tossaroo/README.txt"
sed -i 's/$/\r/' "$staging/Tossaroo/README.txt"
rm -f "$zip"
(cd "$staging" && zip -q -r -X "tossaroo-windows.zip" Tossaroo)
mv "$staging/tossaroo-windows.zip" "$zip"
echo "Wrote $zip"
