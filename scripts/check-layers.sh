#!/usr/bin/env bash
# The game's folders stand in floors, and a file includes only its own folder, the floors below
# it and platform/:
#   state/  <  render/ physics/ store/  <  rules/  <  menu/  <  shell/
# Folders on the same floor do not include each other. Usage: check-layers.sh [root]
set -u
root=${1:-"$(dirname "$0")/.."}
cd "$root" || exit 2

floor_of() {
    case "$1" in
        state) echo 0 ;;
        render | physics | store) echo 1 ;;
        rules) echo 2 ;;
        menu) echo 3 ;;
        shell) echo 4 ;;
        *) echo -1 ;;
    esac
}

status=0
for folder in state render physics store rules menu shell; do
    [ -d "$folder" ] || continue
    own=$(floor_of "$folder")
    while IFS=: read -r file line text; do
        included=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]*)\/.*/\1/' <<<"$text")
        [ "$included" = "$folder" ] || [ "$included" = platform ] && continue
        floor=$(floor_of "$included")
        if [ "$floor" -lt 0 ] || [ "$floor" -ge "$own" ]; then
            echo "$file:$line: $folder/ may not include $included/: $text" >&2
            status=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$folder" \
        --include='*.h' --include='*.cpp')
done
if [ "$status" -ne 0 ]; then
    echo "Each game folder includes only the folders below it:" \
        "state < render, physics, store < rules < menu < shell" >&2
fi
exit "$status"
