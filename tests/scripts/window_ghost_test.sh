#!/usr/bin/env bash
# The ghost in a real window under a private X server: with --ghost, a figure standing at
# level 3's start is raced by the level demo's figure, drawn as its outline over the
# presented picture. The window's picture differs from the game's screen (a screenshot,
# --screen, both as a headless run leaves them) only in the outline's two rings, white
# and black; the state holds the ghost, and the run is not assisted.
# Called as: bash window_ghost_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

need_tools Xvfb xdotool xwd convert python3 cmp

data="$source_dir/data"
printf '1 1 n\n' >"$workdir/start.demo"
"$wendle" --headless --data "$data" --warp 3 --demo "$workdir/start.demo" --screen "$workdir/standing.png" \
    >/dev/null 2>&1 || fail "no headless start of level 3"

# Full screen with square pixels on a 960 x 900 screen: the 960 x 600 picture, three
# window pixels to each of the game's, lies between bands of 150 pixels.
start_x_server 960x900 || exit 1
use_sanitizer_settings
export XDG_PICTURES_DIR="$workdir/pictures" XDG_STATE_HOME="$workdir/state"
readonly band=150

# At 20 frames a second the demo's figure takes some 50 seconds over the level.
SDL_AUDIODRIVER=dummy "$wendle" --mute --ghost --fps 20 --fullscreen --square-pixels --data "$data" --warp 3 \
    --demo "$workdir/start.demo" --state "$workdir/state.json" --screen "$workdir/end.png" \
    >"$workdir/out.log" 2>"$workdir/err.log" &
wendle_pid=$!
window=$(wendle_window) || fail "no window appeared ($(x_server_report))"
await_screen "$window" "$workdir/err.log" "$workdir/standing.png" 30 || fail "level 3's start never showed"

# Paused, the ghost stands too: the window is looked at once it holds still.
xdotool key --window "$window" Pause
still_window_picture "$window" "$workdir/window.png" 50 0.1
convert "$workdir/window.png" -crop "960x600+0+${band}" +repage -depth 8 "rgb:$workdir/window-picture.rgb"
convert "$workdir/standing.png" -filter point -resize 300% -depth 8 "rgb:$workdir/game-picture.rgb"

python3 - "$workdir/window-picture.rgb" "$workdir/game-picture.rgb" <<'PY' || fail "the window differs from the game's screen by more than the ghost's outline"
import sys

width, height = 960, 600


def pixels(path):
    body = open(path, "rb").read()
    assert len(body) == 3 * width * height, f"{path} is not a {width} x {height} picture"
    return [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]


window = pixels(sys.argv[1])
game = pixels(sys.argv[2])
differ = [i for i in range(width * height) if window[i] != game[i]]
assert differ, "no ghost drawn"
xs = [i % width for i in differ]
ys = [i // width for i in differ]
left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
size = (right - left + 1, bottom - top + 1)
# A lying or standing figure's box (11 x 6 or 6 x 11) and two rings of one game pixel
# each, three window pixels; a ring on a backdrop of its own colour shows nothing.
assert size in {(45, 30), (30, 45), (39, 24), (24, 39)}, f"the differences cover {size} at {left},{top}"
ring = 6 if size in {(45, 30), (30, 45)} else 3
for i in differ:
    assert window[i] in {(255, 255, 255), (0, 0, 0)}, f"a pixel of the outline is {window[i]}"
    x, y = i % width, i // width
    inside = left + ring <= x <= right - ring and top + ring <= y <= bottom - ring
    assert not inside, f"the picture changed inside the outline at {x},{y}"
PY

xdotool key --window "$window" Pause Escape
program_ends 10 "Escape did not end the run"
[ "$status" -eq 0 ] || fail "exit status $status"
cmp -s "$workdir/end.png" "$workdir/standing.png" || fail "--screen shows more than the game's screen"
python3 - "$workdir/state.json" <<'PY' || fail "the state's ghost is not the level demo's figure under way"
import json, sys
state = json.load(open(sys.argv[1]))
ghost = state["ghost"]
assert isinstance(ghost, dict) and set(ghost) == {"x", "y"}, ghost
assert (ghost["x"], ghost["y"]) != (state["run"]["figureX"], state["run"]["figureY"]), ghost
assert "assisted" not in state, state
PY
echo "window_ghost_test: passed"
