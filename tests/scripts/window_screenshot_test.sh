#!/usr/bin/env bash
# PrintScreen in the real window under a private X server: with XDG_PICTURES_DIR unset,
# the title screen goes into the folder user-dirs.dirs names (made for it), never the
# current folder, as a 320 x 200 indexed PNG of the game's own pixels and a 640 x 480 one
# at 4:3, each named on standard error; a second press makes the next numbered pair,
# replacing nothing. The window shows a note about it over the picture's corner, which
# the screenshots and --screen never hold, and takes it away after two seconds.
# Called as: bash window_screenshot_test.sh <wendle-binary> <source-dir>
set -u
wendle=$(realpath "$1")
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"
readonly green='rgb(0,170,0)'

start_x_server || exit 1
use_sanitizer_settings
# The pictures folder as a desktop names it: a user-dirs.dirs line in the configuration
# folder, in the $HOME form, naming a folder that does not exist yet.
unset XDG_PICTURES_DIR
export HOME="$workdir/home"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$workdir/run"
printf '%s\n' '# written by the desktop' 'XDG_DESKTOP_DIR="$HOME/Desktop"' 'XDG_PICTURES_DIR="$HOME/My \"shots\""' \
    >"$XDG_CONFIG_HOME/user-dirs.dirs"
pictures="$HOME/My \"shots\""

(cd "$workdir/run" && SDL_AUDIODRIVER=dummy exec "$wendle" --mute --scale 2 --data "$source_dir/data" \
    --screen "$workdir/end-screen.png" >"$workdir/out.log" 2>"$workdir/err.log") &
wendle_pid=$!
window=$(wendle_window)
[ -n "$window" ] || fail "no window appeared ($(x_server_report))"

# The menu box's top edge: y = 100 from x = 100 to 200 in the game's pixels.
menu_up() {  # file scale-x scale-y
    [ "$(colour_count "$1" "$green" $((80 * $2)) 1 $((110 * $2)) $((100 * $3 / 10)))" -ge $((80 * $2)) ]
}

press_print() {  # number
    local shot="$pictures/wendle-$1.png"
    xdotool key --window "$window" Print
    for _ in $(seq 1 40); do
        grep -q "wendle-$1-4x3.png" "$workdir/err.log" && break
        sleep 0.1
    done
    [ -s "$shot" ] && [ -s "$pictures/wendle-$1-4x3.png" ] || fail "no screenshot $1"
    grep -q "$shot" "$workdir/err.log" || fail "standard error does not name $shot"
}

# Screenshots until the menu is up: the picture is drawn over a few seconds.
for _ in $(seq 1 40); do
    sleep 0.25
    press_print 0001
    menu_up "$pictures/wendle-0001.png" 1 10 && break
    rm "$pictures"/wendle-0001*.png
    : >"$workdir/err.log"
done
shot="$pictures/wendle-0001.png"
[ "$(identify -format '%w %h %[type]' "$shot")" = "320 200 Palette" ] ||
    fail "the screenshot is $(identify -format '%w x %h %[type]' "$shot"), not the game's 320 x 200 indexed screen"
menu_up "$shot" 1 10 || fail "the screenshot does not show the menu box"
shaped="$pictures/wendle-0001-4x3.png"
[ "$(identify -format '%w %h' "$shaped")" = "640 480" ] || fail "the 4:3 screenshot is not 640 x 480"
menu_up "$shaped" 2 24 || fail "the 4:3 screenshot does not show the menu box where 4:3 puts it"

# The same screen again: the next number, the first pair untouched.
before=$(md5sum "$shot")
press_print 0002
[ "$(md5sum "$shot")" = "$before" ] || fail "the second press changed the first screenshot"
cmp -s "$shot" "$pictures/wendle-0002.png" || fail "two screenshots of a still menu differ"

# The note: over the picture's bottom left corner (a 4:3 window has no border), in the
# window only. Its box darkens the green grass there; the game's pixels stay as they were.
dark_in_note_corner() {  # file: pixels darker than any of the title's colours there
    convert "$1" -crop 200x24+8+446 +repage -fx '(r<0.3 && g<0.3 && b<0.3) ? 1 : 0' \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0
}
xdotool key --window "$window" F11
sleep 0.3
press_print 0003
window_picture "$window" "$workdir/window-note.png"
[ "$(identify -format '%w %h' "$workdir/window-note.png")" = "640 480" ] || fail "the window is not 640 x 480"
[ "$(dark_in_note_corner "$workdir/window-note.png")" -ge 3000 ] || fail "no note in the window's corner"
[ "$(dark_in_note_corner "$shaped")" -eq 0 ] || fail "the 4:3 screenshot's corner is dark without a note"
cmp -s "$shot" "$pictures/wendle-0003.png" || fail "the screenshot taken under the note differs from the first"
sleep 2.5
window_picture "$window" "$workdir/window-after.png"
[ "$(dark_in_note_corner "$workdir/window-after.png")" -le 50 ] || fail "the note is still up after two seconds"
# The pictures went where user-dirs.dirs says, nothing into the current folder.
[ -z "$(ls -A "$workdir/run")" ] || fail "the current folder got $(ls -A "$workdir/run")"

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
# --screen holds the game's screen as the screenshots did: no note.
[ "$(compare -metric AE "$shot" "$workdir/end-screen.png" null: 2>&1)" = 0 ] ||
    fail "--screen differs from the screenshot: $(compare -metric AE "$shot" "$workdir/end-screen.png" null: 2>&1)"
echo "window_screenshot_test: passed ($(ls "$pictures" | tr '\n' ' '))"
