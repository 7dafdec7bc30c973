#!/usr/bin/env bash
# A real install into a prefix, as a player or a packager makes one: the installed program
# plays a level demo from its installed data without --data, also after the prefix has
# moved; the desktop entry and the AppStream metainfo pass their validators; the manual
# page renders cleanly and lists exactly the options of --help, as the README does.
# Called as: bash install_test.sh <build-dir> <source-dir>
set -euo pipefail
build_dir=$1
source_dir=$2
readonly app_id=org.example.Wendle
readonly icon_sizes="16 32 48 64 128 256"
readonly demo_level=4  # as the screen numbers it; the state file counts it as 3

fail() {
    echo "install_test: $*" >&2
    exit 1
}

for tool in cmake desktop-file-validate appstreamcli man python3; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
prefix="$workdir/first"
cmake --install "$build_dir" --prefix "$prefix" >"$workdir/install.log" || fail "install failed: $(cat "$workdir/install.log")"

for file in bin/wendle share/wendle/wendle.PED share/wendle/old share/wendle/demos/level0$demo_level.demo \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml share/man/man6/wendle.6 \
    share/doc/wendle/LICENSE; do
    [ -e "$prefix/$file" ] || fail "not installed: $file"
done
for size in $icon_sizes; do
    icon="$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png"
    [ -f "$icon" ] || fail "no ${size} px icon"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r width height < <(python3 -c 'import struct,sys; print(*struct.unpack(">II", open(sys.argv[1], "rb").read()[16:24]))' "$icon")
    [ "$width x $height" = "$size x $size" ] || fail "the ${size} px icon is $width x $height"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli refused the metainfo"

# Plays the level demo from a folder of its own, without --data; prints the status.
play_demo() {  # prefix
    local run="$workdir/run"
    rm -rf "$run" && mkdir "$run"
    local status=0
    (cd "$run" && "$1/bin/wendle" --headless --warp $demo_level --demo "$1/share/wendle/demos/level0$demo_level.demo" \
        --state state.json 2>errors.txt) || status=$?
    echo "$status"
}

completed_level() {
    python3 -c 'import json,sys; e=json.load(open(sys.argv[1]))["events"]; print(",".join(str(x["level"]) for x in e if x["outcome"]=="Completed"))' "$workdir/run/state.json"
}

# The default --help shows is the data the program will read.
data_default() {  # prefix
    "$1/bin/wendle" --help | sed -n 's/^ *--data DIR=\(.*\)$/\1/p'
}

check_prefix_plays() {  # prefix
    [ "$(data_default "$1")" = "$1/share/wendle" ] || fail "the program in $1 reads $(data_default "$1"), not its installed data"
    [ "$(play_demo "$1")" = 0 ] || fail "the demo failed in $1: $(cat "$workdir/run/errors.txt")"
    [ "$(completed_level)" = "$((demo_level - 1))" ] || fail "the demo in $1 did not complete level $demo_level"
}

check_prefix_plays "$prefix"
moved="$workdir/moved/elsewhere"
mkdir -p "$(dirname "$moved")"
mv "$prefix" "$moved"
check_prefix_plays "$moved"

# Without its levels the installed data is still the data read: the game says what it misses.
rm -r "$moved/share/wendle/old"
[ "$(play_demo "$moved")" = 1 ] || fail "the program ran without its installed levels"
grep -q "Path not found" "$workdir/run/errors.txt" || fail "no 'Path not found' for the missing levels: $(cat "$workdir/run/errors.txt")"

# The manual page renders without a complaint, and its options are --help's and the README's.
man_page="$moved/share/man/man6/wendle.6"
warnings=$(MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
MANWIDTH=80 man -l "$man_page" 2>/dev/null | col -b >"$workdir/man.txt"
"$moved/bin/wendle" --help >"$workdir/help.txt"
options_of() {  # file indent: every --option that starts an entry (a line so indented), sorted
    grep -oE "^ {$2}(-[a-z], ?)?--[a-z-]+" "$1" | grep -oE -- '--[a-z-]+' | sort -u
}
sed -n '/^OPTIONS/,/^[A-Z]/p' "$workdir/man.txt" >"$workdir/man_options.txt"
# shellcheck disable=SC2016  # the backticks are the README's own, not a command
sed -n '/^## Options/,/^## /p' "$source_dir/README.md" | grep -oE '^\| `--[a-z-]+[^`]*`(, `--[a-z-]+`)?' | grep -oE -- '--[a-z-]+' \
    | sort -u >"$workdir/readme_options.txt"
options_of "$workdir/help.txt" 2 >"$workdir/help_options.txt"
options_of "$workdir/man_options.txt" 7 >"$workdir/manual_options.txt"
[ -s "$workdir/help_options.txt" ] || fail "no options found in --help"
diff -u "$workdir/help_options.txt" "$workdir/manual_options.txt" || fail "--help and the manual page list different options"
diff -u "$workdir/help_options.txt" "$workdir/readme_options.txt" || fail "--help and the README list different options"

echo "installed, played in place and moved, validated; --help, manual page and README agree"
