# Sourced by the window tests: a private X server, the settings a sanitizer build needs in
# a window, and how a test fails. Expects $wendle and $source_dir; sets $workdir (removed at
# exit with whatever is left running: $wendle_pid, the program under test, and the server)
# and, once the server is up, $xvfb_pid and DISPLAY.

workdir=$(mktemp -d)
# The player's own settings are never read or written by a test.
export XDG_CONFIG_HOME="$workdir/config"
xvfb_pid=""
wendle_pid=""
cleanup() {
    [ -n "$wendle_pid" ] && kill -KILL "$wendle_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

# What a failed test shows after its message: the program's standard error where most tests
# keep it. A test that keeps it elsewhere defines its own.
failure_output() {
    if [ -f "$workdir/err.log" ]; then cat "$workdir/err.log"; fi
}

# Ends the test with status 1, saying on standard error what failed under the test's name.
fail() {
    echo "$(basename "$0" .sh): $*" >&2
    failure_output >&2
    exit 1
}

# Fails the test unless every tool named is installed.
need_tools() {  # tool...
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
}

# The server picks a free display itself and names it on descriptor 3. Without -noreset it
# starts afresh each time its last client leaves, and a client connecting just then is
# refused: the tests' many short xdotool calls would make that a matter of luck.
# The screen is 1024x768 unless given as WIDTHxHEIGHT.
start_x_server() {
    # A test that starts a second server must not read the first one's number: the file is
    # truncated in the background, perhaps only after the first look below.
    rm -f "$workdir/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$workdir/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$workdir/display" ]; then
        echo "Xvfb did not start: $(cat "$workdir/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(head -1 "$workdir/display")"
    # Written once the server listens; a client's answer is the proof it serves.
    for _ in $(seq 1 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb on $DISPLAY does not answer: $(cat "$workdir/xvfb.log")" >&2
    return 1
}

# What to say when the program shows no window: whether the server still serves.
x_server_report() {
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "the X server has ended: $(cat "$workdir/xvfb.log")"
    elif ! xdotool getdisplaygeometry >/dev/null 2>&1; then
        echo "the X server on $DISPLAY no longer answers: $(cat "$workdir/xvfb.log")"
    else
        echo "the X server on $DISPLAY answers"
    fi
}

# Under the sanitizers, SDL's software renderer keeps GL out of the process: Mesa's driver
# is unloaded at exit with its memory still in use, which LeakSanitizer then reports with
# no module to name. The lasting allocations of libdbus are excused by name.
use_sanitizer_settings() {
    if grep -qa __asan_init "$wendle"; then
        export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
    fi
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$source_dir/tests/lsan.supp"
}

# Where a 4:3 picture lies in a window of the given size: "x y width height", letter-boxed.
letterbox_view() {  # width height
    awk -v w="$1" -v h="$2" 'BEGIN {
        vw = w; vh = int(w * 3 / 4 + 0.5);
        if (vh > h) { vh = h; vw = int(h * 4 / 3 + 0.5) }
        printf "%d %d %d %d", int((w - vw) / 2), int((h - vh) / 2), vw, vh }'
}

# Pixels of one colour in a rectangle of a picture file.
colour_count() {  # file colour width height left top
    convert "$1" -crop "${3}x${4}+${5}+${6}" +repage -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0
}

# Waits up to SECONDS for the program PID to end; sets $status to its exit status, or
# to "" when it still runs. Not in a subshell: only the shell that started it can wait.
await_end() {  # pid seconds
    status=""
    for _ in $(seq 1 $(($2 * 10))); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1"
            status=$?
            return 0
        fi
        sleep 0.1
    done
}

# Waits up to SECONDS for the program under test to end, failing with WHAT while it still
# runs; sets $status to its exit status, and the program is no longer ended at exit.
program_ends() {  # seconds what
    await_end "$wendle_pid" "$1"
    [ -n "$status" ] || fail "$2"
    wendle_pid=""
}

# Waits up to 10 s for the program's window; prints its id. SDL may replace the first
# window it makes when its renderer needs another visual, so an id counts only once it
# is the one window of that name and still there a moment later. The name is '^wendle$'
# unless a pattern is given (the level editor names its level in the title).
wendle_window() {
    local first second name=${1:-^wendle$}
    for _ in $(seq 1 50); do
        first=$(xdotool search --name "$name" 2>/dev/null)
        if [ -n "$first" ] && [ "$(printf '%s\n' "$first" | wc -l)" -eq 1 ]; then
            sleep 0.1
            second=$(xdotool search --name "$name" 2>/dev/null)
            if [ "$first" = "$second" ] && xwininfo -id "$first" >/dev/null 2>&1; then
                echo "$first"
                return 0
            fi
        fi
        sleep 0.1
    done
    return 1
}

# The window's place on the screen, "x y width height": xwininfo's absolute position
# holds under a window manager's frame, where xdotool's does not.
window_geometry() {  # window
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { printf "%d %d %d %d", x, y, w, h }'
}

# The window's picture as the X server shows it, into FILE.
window_picture() {  # window file
    xwd -silent -id "$1" | convert xwd:- "$2"
}

# The window's picture into FILE (and FILE-again.png beside it) once it holds still: two
# pictures GAP seconds apart alike. After TRIES the last is left there, still or not.
still_window_picture() {  # window file tries gap
    local again="${2%.png}-again.png" _
    for _ in $(seq 1 "$3"); do
        window_picture "$1" "$2"
        sleep "$4"
        window_picture "$1" "$again"
        cmp -s "$2" "$again" && return 0
    done
    return 1
}

# Presses PrintScreen in WINDOW until the game's screen is the picture REFERENCE (a --screen
# file: the screenshot comes out byte for byte the same); gives up after SECONDS. The key
# ends none of the game's waits, so looking changes nothing of what it does. The program
# must write its screenshots where XDG_PICTURES_DIR says, and its standard error to ERRORS,
# where each is named once written.
await_screen() {  # window errors reference seconds
    local window=$1 errors=$2 reference=$3 shot written
    local deadline=$(($(date +%s) + $4))
    while [ "$(date +%s)" -lt "$deadline" ]; do
        written=$(grep -c "screenshot written to" "$errors")
        xdotool key --window "$window" Print 2>/dev/null || return 1
        for _ in $(seq 1 40); do
            [ "$(grep -c "screenshot written to" "$errors")" -gt "$written" ] && break
            sleep 0.02
        done
        shot=$(grep "screenshot written to" "$errors" | tail -n 1 | sed 's/^.*screenshot written to //; s/ and .*$//')
        [ -n "$shot" ] && cmp -s "$shot" "$reference" && return 0
    done
    return 1
}

# True when the program's state file ($workdir/state.json) is whole JSON.
state_is_json() { python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$workdir/state.json" 2>/dev/null; }
