#!/usr/bin/env bash
# PrintScreen in the real window under a private X server: the title screen is written as
# a 320 x 200 indexed PNG of the game's own pixels and a 640 x 480 one at 4:3, each named
# on standard error; a second press makes the next numbered pair, replacing nothing.
# Called as: bash window_screenshot_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"
readonly green='rgb(0,170,0)'

fail() {
    echo "window_screenshot_test: $*" >&2
    cat "$workdir/err.log" >&2
    exit 1
}

start_x_server || exit 1
use_sanitizer_settings
export XDG_PICTURES_DIR="$workdir/pictures"
mkdir -p "$XDG_PICTURES_DIR"

SDL_AUDIODRIVER=dummy "$wendle" --mute --scale 2 --data "$source_dir/data" >"$workdir/out.log" 2>"$workdir/err.log" &
wendle_pid=$!
window=$(wendle_window)
[ -n "$window" ] || fail "no window appeared ($(x_server_report))"

# The menu box's top edge: y = 100 from x = 100 to 200 in the game's pixels.
menu_up() {  # file scale-x scale-y
    [ "$(colour_count "$1" "$green" $((80 * $2)) 1 $((110 * $2)) $((100 * $3 / 10)))" -ge $((80 * $2)) ]
}

press_print() {  # number
    local shot="$XDG_PICTURES_DIR/wendle-$1.png"
    xdotool key --window "$window" Print
    for _ in $(seq 1 40); do
        grep -q "wendle-$1-4x3.png" "$workdir/err.log" && break
        sleep 0.1
    done
    [ -s "$shot" ] && [ -s "$XDG_PICTURES_DIR/wendle-$1-4x3.png" ] || fail "no screenshot $1"
    grep -q "$shot" "$workdir/err.log" || fail "standard error does not name $shot"
}

# Screenshots until the menu is up: the picture is drawn over a few seconds.
for _ in $(seq 1 40); do
    sleep 0.25
    press_print 0001
    menu_up "$XDG_PICTURES_DIR/wendle-0001.png" 1 10 && break
    rm "$XDG_PICTURES_DIR"/wendle-0001*.png
    : >"$workdir/err.log"
done
shot="$XDG_PICTURES_DIR/wendle-0001.png"
[ "$(identify -format '%w %h %[type]' "$shot")" = "320 200 Palette" ] ||
    fail "the screenshot is $(identify -format '%w x %h %[type]' "$shot"), not the game's 320 x 200 indexed screen"
menu_up "$shot" 1 10 || fail "the screenshot does not show the menu box"
shaped="$XDG_PICTURES_DIR/wendle-0001-4x3.png"
[ "$(identify -format '%w %h' "$shaped")" = "640 480" ] || fail "the 4:3 screenshot is not 640 x 480"
menu_up "$shaped" 2 24 || fail "the 4:3 screenshot does not show the menu box where 4:3 puts it"

# The same screen again: the next number, the first pair untouched.
before=$(md5sum "$shot")
press_print 0002
[ "$(md5sum "$shot")" = "$before" ] || fail "the second press changed the first screenshot"
cmp -s "$shot" "$XDG_PICTURES_DIR/wendle-0002.png" || fail "two screenshots of a still menu differ"

# The key was the window's: the game, which ends on "4", is still at its menu.
kill -0 "$wendle_pid" 2>/dev/null || fail "the program ended"
xdotool type --window "$window" --delay 50 4 2>/dev/null
for _ in $(seq 1 50); do
    kill -0 "$wendle_pid" 2>/dev/null || break
    sleep 0.1
done
wait "$wendle_pid"
status=$?
wendle_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "window_screenshot_test: passed ($(ls "$XDG_PICTURES_DIR" | tr '\n' ' '))"
