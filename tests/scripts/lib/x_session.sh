# Sourced by the window tests: a private X server, and the settings a sanitizer build
# needs in a window. Expects $wendle, $source_dir and $workdir; sets $xvfb_pid and DISPLAY.

# The server picks a free display itself and names it on descriptor 3.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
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
