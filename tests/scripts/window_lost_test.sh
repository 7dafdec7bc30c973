#!/usr/bin/env bash
# The window going away under a running program: the X server ended, the program's own
# connection killed as xkill does, or the window destroyed by another client. The level
# editor with unsaved edits keeps them in its recovery file as on SIGTERM, leaves the
# level file as it was and writes a whole state file; the game writes its state file too;
# both end with exit status 1 and say on standard error what was lost, in place of
# Xlib's own message.
# Called as: bash window_lost_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

need_tools Xvfb xdotool xprop python3

cp -r "$source_dir/data" "$workdir/data"
level1="$workdir/data/old/LVl1.LVL"
original=$(cat "$level1")
export XDG_STATE_HOME="$workdir/state"


# Takes the window from under the program: "server" ends the X server, "client" kills
# the program's connection and leaves the server running, "window" destroys the window
# from another connection (through libX11 itself: no tool does only that).
lose_window() {  # how
    case $1 in
        server) kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null; xvfb_pid="" ;;
        client) xdotool windowkill "$window" ;;
        window) python3 - "$window" <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
connection = x.XOpenDisplay(None) or sys.exit("no display")
x.XDestroyWindow(connection, int(sys.argv[1], 0))
x.XSync(connection, 0)
x.XCloseDisplay(connection)
EOF
            ;;
    esac
}

# One run: starts the program ("editor" on level 1 with an unsaved edit, or "game"),
# loses the window and checks what the program leaves and says.
check_loss() {  # program how
    local program=$1 how=$2 args=() title='^wendle$' recovery said='the connection to the display was lost'
    [ "$how" = window ] && said='the window was destroyed'
    rm -rf "$XDG_STATE_HOME" "$workdir/state.json"
    start_x_server || exit 1
    use_sanitizer_settings
    [ "$program" = editor ] && args=(--edit 1) title='^wendle: level 1 '
    SDL_AUDIODRIVER=dummy "$wendle" --mute --scale 2 "${args[@]}" --data "$workdir/data" \
        --state "$workdir/state.json" >"$workdir/out.log" 2>"$workdir/err.log" &
    wendle_pid=$!
    window=$(wendle_window "$title") || fail "$program: no window ($(x_server_report))"
    if [ "$program" = editor ]; then
        timeout 5 xdotool windowfocus --sync "$window" >/dev/null 2>&1
        xdotool type --delay 100 4
        for _ in $(seq 1 50); do
            xprop -id "$window" WM_NAME 2>/dev/null | grep -q '\*"' && break
            sleep 0.1
        done
        xprop -id "$window" WM_NAME | grep -q '\*"' || fail "$program: the edit never showed in the title"
    fi
    lose_window "$how"
    program_ends 10 "$program, $how: still running 10 s after the window was lost"
    [ "$status" -eq 1 ] || fail "$program, $how: exit status $status"
    grep -q "^wendle: $said: the program ends" "$workdir/err.log" || fail "$program, $how: no message that $said"
    grep -q 'X connection\|XIO\|X Error' "$workdir/err.log" && fail "$program, $how: Xlib ended the program itself"
    state_is_json || fail "$program, $how: no whole state file"
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
    [ "$program" = editor ] || return 0
    [ "$(cat "$level1")" = "$original" ] || fail "$program, $how: the level file changed"
    recovery=$(ls "$XDG_STATE_HOME"/wendle/LVl1.LVL-*.recovery 2>/dev/null)
    [ -n "$recovery" ] || fail "$program, $how: no recovery file in $XDG_STATE_HOME/wendle"
    # Three lines of header, then the cells: the first holds the edit.
    [ "$(sed -n 4p "$recovery" | tr -d '\r')" = 4 ] || fail "$program, $how: the recovery file lacks the edit"
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["editor"]["message"])' "$workdir/state.json" |
        grep -q "kept in $recovery" || fail "$program, $how: the editor does not say where the edits are"
}

for run in "editor server" "editor client" "editor window" "game server" "game client" "game window"; do
    # shellcheck disable=SC2086
    check_loss $run
done
echo "window_lost_test: passed: the editor keeps its edits and both programs end cleanly without their window"
