#!/usr/bin/env bash
# A real install into a prefix, as a player or a packager makes one (stripped, as `make
# install` does it): the installed program plays a level demo from its installed data
# without --data, also after the prefix has moved; without its data it falls back on the
# configured prefix's data folder, and no installed file names the source or build tree;
# the desktop entry and the AppStream metainfo pass their validators, and the entry's
# StartupWMClass is the class of the window the program opens (under Xvfb); the manual
# page renders cleanly and lists exactly the options and window keys of --help, as the
# README does, and the settings keys and defaults the README lists.
# Called as: bash install_test.sh <build-dir> <source-dir>
set -euo pipefail
build_dir=$1
source_dir=$2
readonly app_id=org.example.Wendle
readonly icon_sizes="16 32 48 64 128 256"
readonly demo_level=4  # as the screen numbers it; the state file counts it as 3

# The X session helpers make $workdir (removed at exit, with the server and the program).
wendle=""
# shellcheck source=../scripts/lib/x_session.sh
source "$source_dir/tests/scripts/lib/x_session.sh"

need_tools cmake desktop-file-validate appstreamcli man python3 file readelf Xvfb xprop xdotool

prefix="$workdir/first"
cmake --install "$build_dir" --prefix "$prefix" --strip >"$workdir/install.log" ||
    fail "install failed: $(cat "$workdir/install.log")"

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
for control in keyboard gamepad; do
    grep -q "<control>$control</control>" "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo declares no $control"
done

# Stripped: no symbol table, no debugging information.
file "$prefix/bin/wendle" | grep -q ', stripped' || fail "the installed program is not stripped: $(file "$prefix/bin/wendle")"
if readelf -S --wide "$prefix/bin/wendle" | grep -qE '\.(symtab|debug_info) '; then
    fail "the installed program keeps its symbols or debugging information"
fi
# Nothing installed names the trees the program was built from.
for tree in "$(realpath "$source_dir")" "$(realpath "$build_dir")"; do
    named=$(grep -rlF "$tree" "$prefix" || true)
    [ -z "$named" ] || fail "installed files name $tree: $named"
done

# The window's class is the desktop entry's StartupWMClass, so a dock matches the two.
startup_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")
[ "$startup_class" = "$app_id" ] || fail "StartupWMClass is '$startup_class', not $app_id"
start_x_server || fail "no X server"
SDL_AUDIODRIVER=dummy "$prefix/bin/wendle" --mute --scale 1 >"$workdir/window.log" 2>&1 &
wendle_pid=$!
window=$(wendle_window) || fail "the installed program opened no window: $(cat "$workdir/window.log")"
# WM_CLASS(STRING) = "instance", "class"
window_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ "$window_class" = "$startup_class" ] || fail "the window's class is '$window_class', the entry's '$startup_class'"
kill "$wendle_pid" 2>/dev/null
wait "$wendle_pid" 2>/dev/null
wendle_pid=""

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
    "$1/bin/wendle" --help | tr -s ' \n' '  ' | sed -n 's/.* --data DIR [^(]*(default \([^)]*\)).*/\1/p'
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

# Without its title picture the installed data is no data: the program falls back on the
# data folder of the prefix it was configured for, and its manual page says so.
cache_value() {  # name
    sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"
}
fallback=$(cache_value WENDLE_INSTALLED_DATA_DIR)
[ -n "$fallback" ] || fallback="$(cache_value CMAKE_INSTALL_PREFIX)/$(cache_value WENDLE_INSTALL_DATADIR)"
mv "$moved/share/wendle/wendle.PED" "$workdir/wendle.PED"
[ "$(data_default "$moved")" = "$fallback" ] ||
    fail "without its data the program falls back on $(data_default "$moved"), not $fallback"
mv "$workdir/wendle.PED" "$moved/share/wendle/wendle.PED"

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
grep -qF "else \\fI$(printf '%s' "$fallback" | sed 's/-/\\-/g')\\fR." "$man_page" ||
    fail "the manual page does not name the fallback data folder $fallback"

# The window keys: --help's section, the manual page's (its roff source: each .TP's tag)
# and the README's table.
sed -n '/^In the window:$/,$p' "$workdir/help.txt" | sed -n 's/^  \([^ ].*[^ ]\)  .*$/\1/p' | sed 's/  .*//' \
    | sort >"$workdir/help_keys.txt"
sed -n '/^\.SS In the window$/,/^\.SH /p' "$man_page" | sed -n '/^\.TP$/{n;s/^\.B //p}' | sed 's/\\-/-/g' \
    | sort >"$workdir/manual_keys.txt"
# shellcheck disable=SC2016  # the backticks are the README's own
sed -n '/^| key | in the window |$/,/^$/p' "$source_dir/README.md" | sed -n '3,$p' | cut -d'|' -f2 | tr -d '`' \
    | sed 's/^ *//; s/ *$//' | grep -v '^$' | sort >"$workdir/readme_keys.txt"
[ -s "$workdir/help_keys.txt" ] || fail "no window keys found in --help"
diff -u "$workdir/help_keys.txt" "$workdir/manual_keys.txt" || fail "--help and the manual page list different window keys"
diff -u "$workdir/help_keys.txt" "$workdir/readme_keys.txt" || fail "--help and the README list different window keys"

# The settings: every "key = default" line of the manual page (the file the program
# writes) is in the README's example, and the README has no other.
sed -n '/^\.nf$/,/^\.fi$/p' "$man_page" | grep -E '^[a-z_.0-9]+ =' | sed 's/\\-/-/g; s/ *$//' \
    | sort >"$workdir/manual_settings.txt"
sed -n '/^### Settings/,/^## /p' "$source_dir/README.md" | sed -n '/^```ini$/,/^```$/p' | grep -E '^[a-z_.0-9]+ =' \
    | sed 's/ *#.*$//; s/ *$//' | sort >"$workdir/readme_settings.txt"
[ "$(wc -l <"$workdir/manual_settings.txt")" -ge 20 ] || fail "the manual page lists too few settings"
diff -u "$workdir/manual_settings.txt" "$workdir/readme_settings.txt" ||
    fail "the manual page and the README list different settings or defaults"

echo "installed stripped, played in place and moved, validated, window class matched; --help, manual page and README agree"
