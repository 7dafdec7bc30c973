#!/usr/bin/env bash
# Rewind practice in a real window under a private X server: with --rewind, Backspace in
# play goes back a second, and the window then shows, byte for byte, the picture a
# headless run leaves at that frame; the state says the run was assisted.
# Called as: bash window_rewind_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

# Level 1's first 150 polls, then the figure stands for 400 frames, then 10 more of the
# route move it on, and the keyboard takes over at frame 561. A press any time in the
# next 190 frames lands in the standing frames, whose pictures are all one.
data="$source_dir/data"
python3 - "$data/demos/level01.demo" "$workdir" <<'PY' || fail "no demos made"
import sys
polls = []
for line in open(sys.argv[1]):
    for token in line.split('#')[0].split():
        if token.startswith('.'):
            polls += ['.'] * (int(token[1:]) if len(token) > 1 else 1)
        else:
            polls.append(token)
start, route = polls[:3], polls[3:]
open(sys.argv[2] + '/standing.demo', 'w').write(' '.join(start + route[:150] + ['.'] * 100) + '\n')
open(sys.argv[2] + '/moved.demo', 'w').write(' '.join(start + route[:150] + ['.'] * 400 + route[150:160]) + '\n')
PY
for name in standing moved; do
    "$wendle" --headless --data "$data" --warp 1 --demo "$workdir/$name.demo" --screen "$workdir/$name.png" \
        >/dev/null 2>&1 || fail "no headless run of $name.demo"
done
cmp -s "$workdir/standing.png" "$workdir/moved.png" && fail "the two places show alike"

start_x_server 960x720 || exit 1
use_sanitizer_settings
export XDG_PICTURES_DIR="$workdir/pictures" XDG_STATE_HOME="$workdir/state"
# At 50 frames a second the 190 frames of a press are nearly four seconds.
SDL_AUDIODRIVER=dummy "$wendle" --mute --rewind --fps 50 --data "$data" --warp 1 --demo "$workdir/moved.demo" \
    --state "$workdir/state.json" >"$workdir/out.log" 2>"$workdir/err.log" &
wendle_pid=$!
window=$(wendle_window) || fail "no window appeared ($(x_server_report))"
await_screen "$window" "$workdir/err.log" "$workdir/moved.png" 30 || fail "the demo's last place never showed"
# The demo's last place shows a few frames before its last poll, and keys pressed while a
# demo still plays are dropped: a press that came too soon is pressed again. Either press
# lands in the standing frames.
rewound=""
for _ in 1 2; do
    xdotool key --window "$window" BackSpace
    if await_screen "$window" "$workdir/err.log" "$workdir/standing.png" 2; then
        rewound=yes
        break
    fi
done
[ -n "$rewound" ] || fail "Backspace did not go back a second"

xdotool key --window "$window" Escape
program_ends 10 "Escape did not end the run"
[ "$status" -eq 0 ] || fail "exit status $status"
python3 - "$workdir/state.json" <<'PY' || fail "the state is not the rewound run's: $(cat "$workdir/state.json")"
import json, sys
state = json.load(open(sys.argv[1]))
assert state["assisted"] is True and state["events"] == [], state
assert state["run"]["level"] == 0 and 361 <= state["frame"], state["frame"]
PY
echo "window_rewind_test: passed"
