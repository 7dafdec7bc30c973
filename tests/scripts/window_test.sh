#!/usr/bin/env bash
# The real window under a private X server: the title menu shows its green box, "4" ends the program.
# Called as: bash window_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

need_tools Xvfb xdotool import convert

# With no display to show it on, a window run ends at once and says why: SDL would
# otherwise settle for a window nobody sees, and the program would seem to hang. (Where
# the console itself can show a window, there is no such fault to see.)
if [ ! -e /dev/dri ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
        timeout 10 "$wendle" --mute >"$workdir/out.log" 2>"$workdir/err.log"
    status=$?
    if [ "$status" -ne 1 ] || ! grep -q "cannot open a window: no display answered" "$workdir/err.log"; then
        fail "with no display the run ended with status $status, not 1 and a reason"
    fi
fi

start_x_server || exit 1

use_sanitizer_settings

SDL_AUDIODRIVER=dummy "$wendle" --mute --scale 2 >"$workdir/out.log" 2>"$workdir/err.log" &
wendle_pid=$!

if ! timeout 10 xdotool search --sync --name '^wendle$' >/dev/null 2>&1; then
    fail "no window appeared ($(x_server_report))"
fi
window=$(wendle_window)

# Where the 320 x 200 picture lies on the screen: the window's 4:3 rectangle, letter-boxed.
eval "$(xdotool getwindowgeometry --shell "$window")"
view=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    vw = w; vh = int(w * 3 / 4 + 0.5);
    if (vh > h) { vh = h; vw = int(h * 4 / 3 + 0.5) }
    printf "%d %d %d %d", int((w - vw) / 2), int((h - vh) / 2), vw, vh }')
read -r view_x view_y view_w view_h <<<"$view"

# Green pixels in the band along one edge of the menu box, from picture coordinates.
green_in_band() {  # x1 x2 y (picture pixels)
    local left top width height
    left=$(( X + view_x + $1 * view_w / 320 ))
    width=$(( ($2 - $1) * view_w / 320 ))
    top=$(( Y + view_y + $3 * view_h / 200 - 1 ))
    height=$(( view_h / 200 + 3 ))
    convert "$workdir/screen.png" -crop "${width}x${height}+${left}+${top}" +repage \
        -fill black +opaque 'rgb(0,170,0)' -fill white -opaque 'rgb(0,170,0)' \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0
}

# The title picture, tune and menu take a moment; look until the box is up. Along each
# of its top and bottom edges, most of a row of the band must be green.
needed=$(( 70 * view_w / 320 ))
top_green=0
bottom_green=0
for _ in $(seq 1 40); do
    sleep 0.25
    kill -0 "$wendle_pid" 2>/dev/null || break
    import -window root "$workdir/screen.png" 2>/dev/null || continue
    top_green=$(green_in_band 110 190 100)
    bottom_green=$(green_in_band 110 190 150)
    [ "$top_green" -ge "$needed" ] && [ "$bottom_green" -ge "$needed" ] && break
done
echo "window_test: window ${WIDTH}x${HEIGHT} at $X,$Y; green along the box's edges: $top_green and $bottom_green (need $needed)"
# CPU use of the idle menu over a few seconds.
if kill -0 "$wendle_pid" 2>/dev/null; then
    ticks_before=$(awk '{print $14 + $15}' "/proc/$wendle_pid/stat")
    sleep 3
    ticks_after=$(awk '{print $14 + $15}' "/proc/$wendle_pid/stat")
    hz=$(getconf CLK_TCK)
    echo "window_test: idle menu CPU $(( (ticks_after - ticks_before) * 100 / (3 * hz) ))% of a core"
fi

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window" >/dev/null 2>&1
xdotool type --window "$window" --delay 50 4 2>/dev/null || xdotool type --delay 50 4
wendle_pid_left=$wendle_pid
program_ends 5 "the program did not end after \"4\""
if [ "$status" -ne 0 ]; then
    fail "exit status $status"
fi
if [ "$top_green" -lt "$needed" ] || [ "$bottom_green" -lt "$needed" ]; then
    fail "the green menu box was not on the screen"
fi
echo "window_test: passed (pid $wendle_pid_left)"
