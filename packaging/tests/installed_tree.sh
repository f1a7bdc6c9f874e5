#!/usr/bin/env bash
# Checks an installed tree of the game (from `make install DESTDIR=...` or an unpacked
# Debian package): installed_tree.sh CHECK ROOT PREFIX APP_ID VERSION MANUAL KIND, where ROOT
# is the staging folder, PREFIX the prefix inside it, MANUAL the manual page's file name and
# KIND "install" or "package" (which keeps the program under games/ and adds its documents).
#   files         exactly the game's files, the program executable, the icons at their sizes
#   desktop-entry the menu entry passes desktop-file-validate and names the icon and program
#   metainfo      the software-centre entry passes appstreamcli without a remark, alone and
#                 in the tree
#   manual        man renders the page without a warning; its NAME line reads as apropos reads it
#   options       the program answers --help and --version and refuses what it does not know,
#                 all without a display
set -euo pipefail
[ $# -eq 7 ] || { echo "usage: $0 CHECK ROOT PREFIX APP_ID VERSION MANUAL KIND" >&2; exit 2; }
check=$1 root=$2 prefix=$3 app_id=$4 version=$5 manual=$6 kind=$7
tree="$root$prefix"
case "$kind" in
    install) program_dir=bin ;;
    package) program_dir=games ;;
    *) echo "unknown kind: $kind" >&2; exit 2 ;;
esac
program="$tree/$program_dir/tossaroo"
entry="$tree/share/applications/$app_id.desktop"
metainfo="$tree/share/metainfo/$app_id.metainfo.xml"
page="$tree/share/man/man6/$manual"
icon_sizes=(16 32 48 256)

fail() { echo "FAIL: $*" >&2; exit 1; }

# The width and height in a PNG's header, and whether its pixels are RGBA (colour type 6).
png_header() {
    od -An -tu1 -j16 -N10 "$1" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8, $10 }'
}

check_files() {
    local expected=(
        "$program_dir/tossaroo"
        "share/applications/$app_id.desktop"
        "share/metainfo/$app_id.metainfo.xml"
        "share/man/man6/$manual"
    )
    [ "$kind" = install ] || expected+=("share/doc/tossaroo/copyright" "share/doc/tossaroo/changelog.gz")
    for size in "${icon_sizes[@]}"; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    done
    local found wanted
    found=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
    wanted=$(printf "${prefix#/}/%s\n" "${expected[@]}" | sort)
    [ "$found" = "$wanted" ] || fail "installed files differ:"$'\n'"$(diff <(echo "$wanted") <(echo "$found"))"
    [ -x "$program" ] || fail "$program is not executable"
    # The debugging information stays in the build: installed, the program is a sixth the size.
    local sections
    sections=$(readelf -S "$program")
    [[ "$sections" != *.debug_* ]] || fail "$program carries its debugging information"
    for size in "${icon_sizes[@]}"; do
        local icon="$tree/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
        [ "$(png_header "$icon")" = "$size $size 6" ] || fail "$icon: $(png_header "$icon"), not $size x $size RGBA"
    done
}

check_desktop_entry() {
    local remarks
    remarks=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $remarks"
    [ -z "$remarks" ] || fail "desktop-file-validate remarks: $remarks"
    grep -qx 'Categories=Game;ArcadeGame;' "$entry" || fail "categories: $(grep Categories "$entry")"
    grep -qx "Icon=$app_id" "$entry" || fail "the entry does not name the icon $app_id"
    grep -qx 'Exec=tossaroo' "$entry" || fail "the entry does not start tossaroo"
}

check_metainfo() {
    appstreamcli validate --no-net --strict --explain "$metainfo" ||
        fail "appstreamcli validate found remarks"
    # The tree as a software centre reads it: the entry it launches stands beside it.
    appstreamcli validate-tree --no-net --strict --explain "$tree" ||
        fail "appstreamcli validate-tree found remarks"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metainfo"
    grep -q '<caption>[^<]' "$metainfo" || fail "the screenshot has no caption"
}

check_manual() {
    local text warnings
    warnings=$(mktemp)
    text=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>"$warnings") || fail "man -l failed"
    [ ! -s "$warnings" ] || fail "man warns: $(cat "$warnings")"
    rm -f "$warnings"
    for heading in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS"; do
        grep -qx "$heading" <<<"$text" || fail "the page has no $heading section"
    done
    grep -q "^TOSSAROO(6) " <<<"$text" || fail "the page is not tossaroo(6)"
    grep -q "^Tossaroo $version " <<<"$text" || fail "the page does not name version $version"
    [ "$(lexgrog "$page")" = "$page: \"tossaroo - a basketball game played over the desktop\"" ] ||
        fail "lexgrog: $(lexgrog "$page" 2>&1)"
}

# Runs the program with no display; sets out, err and status.
run_program() {
    local files
    files=$(mktemp -d)
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$files/out" 2>"$files/err" || status=$?
    out=$(cat "$files/out") err=$(cat "$files/err")
    rm -rf "$files"
}

check_options() {
    run_program --version
    [ "$status/$out/$err" = "0/tossaroo $version/" ] || fail "--version: $status '$out' '$err'"
    for help in --help -h; do
        run_program "$help"
        [ "$status" = 0 ] && [ -z "$err" ] && [[ "$out" == "Usage: tossaroo "* ]] ||
            fail "$help: $status '$out' '$err'"
    done
    run_program --frobnicate
    [ "$status/$out" = "2/" ] && [ "$err" = "tossaroo: unknown option '--frobnicate'
Try 'tossaroo --help' for more information." ] || fail "unknown option: $status '$out' '$err'"
    run_program court
    [ "$status/$out" = "2/" ] && [[ "$err" == "tossaroo: unexpected argument 'court'"* ]] ||
        fail "argument: $status '$out' '$err'"
    # Without an option the game starts, and without a display it says so.
    run_program
    [ "$status/$out" = "1/" ] && [[ "$err" == *DISPLAY* ]] || fail "no display: $status '$out' '$err'"
}

case "$check" in
    files) check_files ;;
    desktop-entry) check_desktop_entry ;;
    metainfo) check_metainfo ;;
    manual) check_manual ;;
    options) check_options ;;
    *) echo "unknown check: $check" >&2; exit 2 ;;
esac
echo "$check: ok"
