#!/usr/bin/env bash
# The run timer in a real window under a private X server: with --timer, a shared level
# completed by its demo shows its time, par and best over the border above the picture,
# the game's picture itself the same with the timer on and off (F9), and the game's
# screen (a screenshot, --screen) the same as a headless run's; F9 is kept in the
# settings and the state holds the timer. A shipped level's time is kept as its best in
# the state folder, a shared level's never.
# Called as: bash window_timer_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

# The completion screen of shared level 6 played by its demo, as a headless run leaves it.
data="$source_dir/data"
demo="$data/demos/level06.demo"
if ! link=$("$wendle" --share 6 --data "$data" 2>/dev/null) ||
    ! "$wendle" --headless --data "$data" --play-shared "$link" --demo "$demo" --screen "$workdir/completed.png" \
        >/dev/null 2>&1; then
    fail "no headless completion of the shared level"
fi
# Full screen with square pixels on a 960 x 900 screen: the 960 x 600 picture lies between
# bands of 150 pixels, the timer's three lines (42 pixels each at scale 3) in the upper one.
start_x_server 960x900 || exit 1
use_sanitizer_settings
export XDG_PICTURES_DIR="$workdir/pictures" XDG_STATE_HOME="$workdir/state"
readonly band=150 picture_height=600

SDL_AUDIODRIVER=dummy "$wendle" --mute --timer --fullscreen --square-pixels --data "$data" \
    --play-shared "$link" --demo "$demo" --state "$workdir/state.json" \
    --screen "$workdir/end.png" >"$workdir/out.log" 2>"$workdir/err.log" &
wendle_pid=$!
window=$(wendle_window) || fail "no window appeared ($(x_server_report))"
await_screen "$window" "$workdir/err.log" "$workdir/completed.png" 30 || fail "the completion screen never showed"

# The timer's text is white; nothing else in the bands is.
white_in() {  # file top height
    colour_count "$1" white 960 "$3" 0 "$2"
}
picture_of() {  # file out
    convert "$1" -crop "960x${picture_height}+0+${band}" +repage "$2"
}
# The timer's lines follow the clock: wait until they stand (the completion screen waits).
still_window_picture "$window" "$workdir/on.png" 20 0.2
[ "$(identify -format '%w %h' "$workdir/on.png")" = "960 900" ] || fail "the window is not 960 x 900"
[ "$(white_in "$workdir/on.png" 0 "$band")" -ge 2000 ] || fail "no timer above the picture"

xdotool key --window "$window" F9
for _ in $(seq 1 40); do
    sleep 0.1
    window_picture "$window" "$workdir/off.png"
    [ "$(white_in "$workdir/off.png" 0 "$band")" -eq 0 ] && break
done
[ "$(white_in "$workdir/off.png" 0 "$band")" -eq 0 ] || fail "F9 did not hide the timer"
picture_of "$workdir/on.png" "$workdir/on-picture.png"
picture_of "$workdir/off.png" "$workdir/off-picture.png"
[ "$(compare -metric AE "$workdir/on-picture.png" "$workdir/off-picture.png" null: 2>&1)" = 0 ] ||
    fail "the timer changed the picture itself"
grep -q '^timer = no$' "$XDG_CONFIG_HOME/wendle/settings.ini" 2>/dev/null || fail "the settings do not keep F9's timer off"

xdotool key --window "$window" Escape
program_ends 10 "Escape did not end the shared level"
[ "$status" -eq 0 ] || fail "exit status $status"
cmp -s "$workdir/end.png" "$workdir/completed.png" || fail "--screen differs from the headless run's"
# A shared level's cells are not the level's: no best is kept for it.
[ ! -e "$XDG_STATE_HOME/wendle/bests" ] || fail "a shared level's time was kept as a best"
python3 - "$workdir/state.json" <<'PY' || fail "the state's timer is not the level's"
import json, sys
timer = json.load(open(sys.argv[1]))["timer"]
assert timer["levels"] == [382] and timer["best"] == 382 and timer["par"] == 382, timer
PY
# Level 1 played by its demo keeps its time as the level's best in the state folder,
# there by the time the next level plays; Escape then ends the run.
SDL_AUDIODRIVER=dummy "$wendle" --mute --timer --data "$data" --demo "$data/demos/level01.demo" \
    >"$workdir/out.log" 2>"$workdir/err.log" &
wendle_pid=$!
window=$(wendle_window) || fail "no window appeared for level 1 ($(x_server_report))"
for _ in $(seq 1 300); do
    [ -s "$XDG_STATE_HOME/wendle/bests" ] && break
    sleep 0.1
done
grep -qx '1 1 472' "$XDG_STATE_HOME/wendle/bests" || fail "level 1's best is not kept: $(cat "$XDG_STATE_HOME/wendle/bests" 2>&1)"
# Looked up again: the window first found may have been made anew since (SDL does that
# when its renderer needs another kind of window).
window=$(wendle_window) || fail "the window for level 1 went away ($(x_server_report))"
xdotool key --window "$window" Escape
program_ends 10 "Escape did not end the run"
echo "window_timer_test: passed"
