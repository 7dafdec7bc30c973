#!/usr/bin/env bash
# The Pause key in the real window under a private X server: in the title menu a key
# pressed while paused never reaches the game and Pause goes on (the next key then
# chooses from the menu), as in the background unless the settings say otherwise;
# paused in play, the game's clock stands still and the state says "paused": true;
# never in a run that did not pause.
# Called as: bash window_pause_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

# Each run here keeps its standard error in a file of its own.
failure_output() { cat "$workdir"/*.err 2>/dev/null; }

need_tools Xvfb xdotool python3 cmp

readonly screen_timeout=30  # seconds for a screen to show: only catches a hang
readonly stood_seconds=1    # how long the play stands paused

# The screens the window must come to, as headless runs leave them at their last poll.
reference() {  # name demo-tokens [option...]
    local name=$1 demo=$2
    shift 2
    printf '%s\n' "$demo" >"$workdir/$name.demo"
    "$wendle" --headless --data "$source_dir/data" --demo "$workdir/$name.demo" --screen "$workdir/$name.png" "$@" \
        2>"$workdir/$name-reference.log" || fail "the headless $name run failed"
}
reference menu ""
reference instructions "2"
reference play "1 1 n" --warp 3

start_x_server || exit 1
use_sanitizer_settings
export SDL_AUDIODRIVER=dummy
# Where PrintScreen puts the screenshots that show how far the window is.
export XDG_PICTURES_DIR="$workdir/pictures"

start() {  # name [option...]
    local name=$1
    shift
    "$wendle" --mute --scale 2 --data "$source_dir/data" --state "$workdir/$name.json" "$@" \
        >"$workdir/$name.out" 2>"$workdir/$name.err" &
    wendle_pid=$!
    xdotool search --sync --name '^wendle$' >/dev/null 2>&1 || fail "$name: no window appeared ($(x_server_report))"
    window=$(wendle_window) || fail "$name: the window did not settle"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window" >/dev/null 2>&1
}

# The window handles its keys in order: once the screenshot of a PrintScreen pressed
# after them is written, the keys before it have been handled.
keys_handled() {  # name
    local written
    written=$(grep -c "screenshot written to" "$workdir/$1.err")
    xdotool key --window "$window" Print
    for _ in $(seq 1 $((screen_timeout * 10))); do
        [ "$(grep -c "screenshot written to" "$workdir/$1.err")" -gt "$written" ] && return 0
        sleep 0.1
    done
    fail "$1: the window did not take its keys"
}

stop() {  # name
    kill -TERM "$wendle_pid"
    program_ends 10 "$1: still running after SIGTERM"
    [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

state_is() {  # name expression
    python3 -c 'import json, sys; s = json.load(open(sys.argv[1])); sys.exit(0 if eval(sys.argv[2]) else 1)' \
        "$workdir/$1.json" "$2" || fail "$1: the state does not hold $2: $(cat "$workdir/$1.json")"
}

# In the menu: "1" while paused would choose Play; after Pause again, "2" chooses the
# instructions, which show only if the "1" never arrived.
start menu
await_screen "$window" "$workdir/menu.err" "$workdir/menu.png" "$screen_timeout" || fail "menu: the menu never showed"
xdotool key --window "$window" Pause 1 Pause 2
await_screen "$window" "$workdir/menu.err" "$workdir/instructions.png" "$screen_timeout" ||
    fail "menu: the instructions never showed: a key pressed while paused reached the game"
keys_handled menu
stop menu
state_is menu '"paused" not in s and "assisted" not in s'

# In the background the game stands still as well: with the focus on the screen's root,
# "1" is dropped; back in focus, "2" shows the instructions. With pause_on_focus_loss
# off in the settings, the "1" of the background chooses Play and the "2" a character.
focus_away_then() {  # name expected-screen
    start "$1"
    await_screen "$window" "$workdir/$1.err" "$workdir/menu.png" "$screen_timeout" || fail "$1: the menu never showed"
    # The server queues the focus's events and the keys for the window in this order.
    xdotool windowfocus "$(xwininfo -root | awk '/Window id/ { print $4 }')"
    xdotool key --window "$window" 1
    xdotool windowfocus "$window"
    xdotool key --window "$window" 2
    await_screen "$window" "$workdir/$1.err" "$workdir/$2.png" "$screen_timeout" || fail "$1: the screen never became $2"
    keys_handled "$1"
    stop "$1"
}
reference character "1 2"
focus_away_then background instructions
mkdir -p "$XDG_CONFIG_HOME/wendle"
printf 'pause_on_focus_loss = no\n' >"$XDG_CONFIG_HOME/wendle/settings.ini"
focus_away_then background_plays_on character
rm "$XDG_CONFIG_HOME/wendle/settings.ini"

# In play: paused for a while, the host's clock stays behind the wall clock by as long.
start play --warp 3
await_screen "$window" "$workdir/play.err" "$workdir/menu.png" "$screen_timeout" || fail "play: the menu never showed"
xdotool key --window "$window" 1 1 n
await_screen "$window" "$workdir/play.err" "$workdir/play.png" "$screen_timeout" || fail "play: the level never showed"
xdotool key --window "$window" Pause
keys_handled play
sleep "$stood_seconds"  # a span to measure, not a wait on the program
stop play
state_is play 's["paused"] is True and s["wallSeconds"] - s["virtualSeconds"] >= '"$stood_seconds"
state_is play 's["run"]["level"] == 2 and s["mode"] is not None'
echo "window_pause_test: ok"
