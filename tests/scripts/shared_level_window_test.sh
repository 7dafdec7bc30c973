#!/usr/bin/env bash
# Shared levels in a real window under a private X server: --play-shared on the link
# --share printed plays the level from its demo to the completion screen, a key plays it
# again and Escape ends it, the state saying proven; and the editor's l puts the same link
# on the clipboard, where another program reads it while the editor runs.
# Called as: bash shared_level_window_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

need_tools Xvfb xdotool xclip cmp
cp -r "$source_dir/data" "$workdir/data"
link=$("$wendle" --share 6 --data "$workdir/data" 2>/dev/null) || fail "--share 6 failed"
case $link in https://wendle.example.org/\?level=W1.*) ;; *) fail "--share printed '$link'" ;; esac
# The completion screen, as a headless run of the same demo leaves it.
"$wendle" --headless --data "$workdir/data" --play-shared "$link" --demo "$workdir/data/demos/level06.demo" \
    --screen "$workdir/completed.png" >/dev/null 2>&1 || fail "the headless run of the shared level failed"
start_x_server || exit 1
use_sanitizer_settings
# Where PrintScreen puts the screenshots that show how far the window is.
export XDG_PICTURES_DIR="$workdir/pictures"

SDL_AUDIODRIVER=dummy "$wendle" --mute --scale 2 --data "$workdir/data" --play-shared "$link" \
    --demo "$workdir/data/demos/level06.demo" --state "$workdir/state.json" >"$workdir/out.log" 2>"$workdir/err.log" &
wendle_pid=$!
xdotool search --sync --name '^wendle$' >/dev/null 2>&1 || fail "no window appeared ($(x_server_report))"
window=$(wendle_window) || fail "the window did not settle"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window" >/dev/null 2>&1
# The demo completes the level in frame 382, about two seconds in; a key pressed while
# it still plays would be the demo's to ignore.
await_screen "$window" "$workdir/err.log" "$workdir/completed.png" 30 || fail "the completion screen never showed"
xdotool key x  # play it again
sleep 1.5
xdotool key Escape
program_ends 5 "Escape did not end the shared level"
[ "$status" -eq 0 ] || fail "exit status $status"
python3 - "$workdir/state.json" <<'PY' || fail "the state is not the shared level's"
import json, sys
state = json.load(open(sys.argv[1]))
assert state["shared"] == {"level": 5, "proven": True, "frame": 382}, state["shared"]
assert state["events"][0]["outcome"] == "Completed", state["events"]
assert state["run"]["attempts"] == 1 and state["run"]["level"] == 5, state["run"]
PY

SDL_AUDIODRIVER=dummy "$wendle" --mute --scale 2 --data "$workdir/data" --edit 6 \
    >"$workdir/out.log" 2>"$workdir/err.log" &
wendle_pid=$!
# The editor's title names its level (and a * while something is unsaved).
timeout 10 xdotool search --sync --name '^wendle: level 6 ' >/dev/null 2>&1 || fail "no editor window appeared"
window=$(wendle_window '^wendle: level 6 ') || fail "the editor's window did not settle"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window" >/dev/null 2>&1
sleep 0.5
xdotool type --delay 100 l
sleep 0.5
copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
[ "$copied" = "$link" ] || fail "the clipboard holds '$copied', not --share's link"
xdotool key Escape
sleep 0.2
xdotool key Escape
program_ends 5 "the editor did not end"
echo "shared_level_window_test: passed: played, completed, again, Escape; l copied the link"
