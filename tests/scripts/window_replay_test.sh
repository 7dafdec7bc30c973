#!/usr/bin/env bash
# The replay viewer in a real window under a private X server: started paused at a frame
# by --seek, moved by its keys and by a click on its seek bar, each frame the window shows
# byte for byte the headless --replay --seek --screen of that frame; the bar is drawn in
# the window only (the screenshot, --screen and the game's picture never hold it); the
# state holds the replay object.
# Called as: bash window_replay_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

data="$source_dir/data"
demo="$data/demos/level03.demo"
readonly screen_width=320 screen_height=200 scale=3
# The headless viewer's picture of a frame, written once.
reference() {  # frame
    [ -f "$workdir/frame$1.png" ] && return 0
    "$wendle" --headless --data "$data" --warp 3 --replay "$demo" --seek "$1" --screen "$workdir/frame$1.png" \
        >/dev/null 2>&1 || fail "no headless picture of frame $1"
}
last=$("$wendle" --headless --data "$data" --warp 3 --replay "$demo" --seek end --state "$workdir/last.json" \
    >/dev/null 2>&1 && python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["replay"]["frame"])' \
    "$workdir/last.json") || fail "no headless replay to its end"
# The frame a click on column COLUMN of the bar seeks to: the bar runs from frame 1 at its
# left end to the last frame at its right.
bar_frame() {  # column
    python3 -c 'import sys; c, w, e = map(int, sys.argv[1:]); print(1 + (2 * (e - 1) * c + w - 1) // (2 * (w - 1)))' \
        "$1" "$screen_width" "$last"
}
readonly click_column=101 drag_column=175
clicked=$(bar_frame "$click_column")
dragged=$(bar_frame "$drag_column")
for frame in 1 2 1008 "$last" 15 16 216 219 220 "$clicked" $((clicked - 1)) "$dragged" $((dragged - 1)); do reference "$frame"; done
# The figure moves every seventh frame: each frame stepped to below shows a picture its
# neighbour on the way there does not, or a step that went one frame too far or too short
# would pass unseen.
for pair in "1 2" "1008 $last" "15 16" "219 220" "$((clicked - 1)) $clicked" "$((dragged - 1)) $dragged" "216 16" "220 219"; do
    read -r one other <<<"$pair"
    cmp -s "$workdir/frame$one.png" "$workdir/frame$other.png" && fail "frames $one and $other look the same"
done

start_x_server 1024x768 || exit 1
use_sanitizer_settings
export XDG_PICTURES_DIR="$workdir/pictures"
SDL_AUDIODRIVER=dummy "$wendle" --mute --data "$data" --warp 3 --replay "$demo" --seek 216 \
    --state "$workdir/state.json" --screen "$workdir/end.png" >"$workdir/out.log" 2>"$workdir/err.log" &
wendle_pid=$!
window=$(wendle_window) || fail "no window appeared ($(x_server_report))"
await_screen "$window" "$workdir/err.log" "$workdir/frame216.png" 30 || fail "--seek 216 did not show frame 216"
# Looked up again: the window first found may have been made anew since (SDL does that
# when its renderer needs another kind of window).
window=$(wendle_window) || fail "the window went away ($(x_server_report))"

# The bar's played part is amber, over the picture's bottom rows in the window alone.
window_picture "$window" "$workdir/window.png"
read -r _ _ width height < <(window_geometry "$window")
lit=$(colour_count "$workdir/window.png" "rgb(255,176,0)" "$width" $((height / 20)) 0 $((height - height / 20)))
[ "$lit" -gt 0 ] || fail "no seek bar at the bottom of the window"

step() {  # key frame what
    xdotool key --window "$window" "$1"
    await_screen "$window" "$workdir/err.log" "$workdir/frame$2.png" 30 || fail "$3 did not show frame $2"
}
step Left 16 "a second back"
step Right 216 "a second on"
for _ in 1 2 3; do xdotool key --window "$window" period; done
step period 220 "four steps forward"
step comma 219 "a step back"
step End "$last" "End"
step Home 1 "Home"

# A click on the bar: the window is 960 x 720, the picture filling it at 3 pixels a column.
read -r view_x view_y view_width view_height < <(letterbox_view "$width" "$height")
x=$((view_x + click_column * view_width / screen_width + 1))
y=$((view_y + (screen_height - 3) * view_height / screen_height + 1))
xdotool mousemove --window "$window" "$x" "$y" click 1
await_screen "$window" "$workdir/err.log" "$workdir/frame$clicked.png" 30 ||
    fail "a click on the bar did not show frame $clicked"
# A drag along the bar, let go over another column: the frame of that column.
xdotool mousemove --window "$window" "$x" "$y" mousedown 1
for column in 120 140 160 "$drag_column"; do
    xdotool mousemove --window "$window" $((view_x + column * view_width / screen_width + 1)) "$y"
done
xdotool mouseup 1
await_screen "$window" "$workdir/err.log" "$workdir/frame$dragged.png" 30 ||
    fail "a drag along the bar did not show frame $dragged"

xdotool key --window "$window" Escape
program_ends 10 "Escape did not leave the viewer"
[ "$status" -eq 0 ] || fail "exit status $status"
cmp -s "$workdir/end.png" "$workdir/frame$dragged.png" || fail "--screen differs from the headless picture"
python3 - "$workdir/state.json" "$dragged" <<'PY' || fail "the state's replay object is not the frame dragged to"
import json, sys
replay = json.load(open(sys.argv[1]))["replay"]
assert replay == {"frame": int(sys.argv[2]), "paused": True, "speed": 1}, replay
PY
echo "window_replay_test: passed"
