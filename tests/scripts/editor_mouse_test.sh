#!/usr/bin/env bash
# The level editor in a real window under a private X server: the mouse chooses a tile
# from the palette, paints cells with the left button (clicks and a drag), empties one
# with the right, and "s" then Escape save the level and leave.
# Called as: bash editor_mouse_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

need_tools Xvfb xdotool

cp -r "$source_dir/data" "$workdir/data"
start_x_server || exit 1
use_sanitizer_settings

SDL_AUDIODRIVER=dummy "$wendle" --mute --scale 2 --edit 1 --data "$workdir/data" --state "$workdir/state.json" \
    >"$workdir/out.log" 2>"$workdir/err.log" &
wendle_pid=$!

if ! timeout 10 xdotool search --sync --name '^wendle: level 1 ' >/dev/null 2>&1; then
    fail "no window appeared ($(x_server_report))"
fi
window=$(wendle_window '^wendle: level 1 ')
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window" >/dev/null 2>&1
sleep 0.5

# Where the 320 x 200 picture lies on the screen: the window's 4:3 rectangle, letter-boxed.
eval "$(xdotool getwindowgeometry --shell "$window")"
view=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    vw = w; vh = int(w * 3 / 4 + 0.5);
    if (vh > h) { vh = h; vw = int(h * 4 / 3 + 0.5) }
    printf "%d %d %d %d", int((w - vw) / 2), int((h - vh) / 2), vw, vh }')
read -r view_x view_y view_w view_h <<<"$view"

point() {  # picture x, picture y: the mouse there
    xdotool mousemove $(( X + view_x + $1 * view_w / 320 )) $(( Y + view_y + $2 * view_h / 200 ))
    sleep 0.1
}
cell() {  # column row: the mouse on the middle of that cell
    point $(( 100 + $1 * 10 + 5 )) $(( 50 + $2 * 10 + 5 ))
}

point 8 59 && xdotool click 1            # the palette's "2 lava"
cell 5 3 && xdotool click 1              # paints lava
cell 6 3 && xdotool click 3              # empties a cell
cell 2 6 && xdotool mousedown 1          # a drag paints every cell it passes
cell 3 6
cell 4 6 && xdotool mouseup 1
sleep 0.3
xdotool type --delay 100 s
sleep 0.3
xdotool key Escape

program_ends 5 "the editor did not end after s and Escape"
if [ "$status" -ne 0 ]; then
    fail "exit status $status"
fi

# The saved file: one code per CR LF line; cells are counted from 0, row by row.
saved=$(tr -d '\r' <"$workdir/data/old/LVl1.LVL" | tr -d '\n')
original=$(tr -d '\r' <"$source_dir/data/old/LVl1.LVL" | tr -d '\n')
expected=$original
for index in 41 74 75 76; do expected="${expected:0:index}2${expected:index+1}"; done
expected="${expected:0:42}0${expected:43}"
if [ "$saved" != "$expected" ]; then
    fail "the saved level is not the one painted
  saved    $saved
  expected $expected"
fi
if ! grep -q '"saved": true' "$workdir/state.json"; then
    fail "the state does not say saved"
fi
echo "editor_mouse_test: passed: palette choice, click, right click and drag painted and saved"
