# Sourced by the window tests: a private X server, and the settings a sanitizer build
# needs in a window. Expects $wendle and $source_dir; sets $workdir (removed at exit with
# whatever is left running: $wendle_pid, the program under test, and the server) and,
# once the server is up, $xvfb_pid and DISPLAY.

workdir=$(mktemp -d)
xvfb_pid=""
wendle_pid=""
cleanup() {
    [ -n "$wendle_pid" ] && kill -KILL "$wendle_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

# The server picks a free display itself and names it on descriptor 3. Without -noreset it
# starts afresh each time its last client leaves, and a client connecting just then is
# refused: the tests' many short xdotool calls would make that a matter of luck.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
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
