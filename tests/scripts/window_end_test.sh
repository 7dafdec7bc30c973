#!/usr/bin/env bash
# Closing the window, or a SIGTERM, ends a window run at once with status 0 wherever it waits:
# drawing the title picture, in the title tune's wait, on a text page waiting for a key, in play.
# A window run's --warp counts the levels as the screen does: 1 the first, 22 the last.
# Called as: bash window_end_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

need_tools Xvfb xdotool python3 compare

# Generous bounds that only catch a hang; an end "at once" takes a fraction of a second.
readonly window_timeout=10  # seconds for the window to appear
readonly end_timeout=10     # seconds from the close to the end of the process
readonly picture_close=0.5  # the slow picture below takes some seconds to draw
readonly tune_attempts=3    # the title tune waits about 1.1 s once the picture is up: a
                            # machine too busy to send the close in that time tries again
readonly page_close=4       # the text page is up about 1.2 s after the window
readonly play_close=5       # play starts about 2.3 s after the window

start_x_server || fail "no X server"

use_sanitizer_settings
export SDL_AUDIODRIVER=dummy
# Where PrintScreen puts the screenshots that show how far the program is.
export XDG_PICTURES_DIR="$workdir/pictures"

# What a window manager sends when the close button is clicked: WM_DELETE_WINDOW.
# (xdotool windowclose destroys the window under the program instead, which no desktop does.)
# One sender for the whole script, started before any program: a busy machine takes a
# moment to start Python, and the tune's wait is only about a second long. It reads a
# window id a line and answers each with the time it sent the close, in nanoseconds.
closer_program='
import ctypes, sys, time
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x11.XFlush.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
delete = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
print("ready", flush=True)
for line in sys.stdin:
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = int(line)
    event.xclient.message_type = protocols
    event.xclient.format = 32
    event.xclient.data[0] = delete
    x11.XSendEvent(display, int(line), 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    print(time.time_ns(), flush=True)
'
coproc closer { exec python3 -c "$closer_program"; }
read -r -t 20 -u "${closer[0]}" closer_ready || closer_ready=""
[ "$closer_ready" = ready ] || fail "the close sender did not start"

close_window() {  # window-id; sets $sent to when the close went out
    echo "$1" >&"${closer[1]}" || return 1
    read -r -t 10 -u "${closer[0]}" sent
}

# A data folder whose title picture is slow to draw, so the close surely comes while it
# is drawn: a first row, then millions of empty fields (colour 0) painted off the right
# edge, where the window has nothing new to show and rests a moment at each service;
# then the real picture, half a row down.
slow_data="$workdir/slow"
mkdir "$slow_data"
{
    printf '777\r\n'
    head -c 12000000 /dev/zero | tr '\0' ','
    printf '\r\n'
    cat "$source_dir/data/wendle.PED"
} >"$slow_data/wendle.PED"

# A title picture once drawn, before the menu: a headless run ends in the tune's wait.
: >"$workdir/none.demo"
title_screen() {  # data-folder picture-file
    "$wendle" --headless --data "$1" --demo "$workdir/none.demo" --time-limit 0.5 --screen "$2" \
        2>"$workdir/title.err" || fail "the headless title run failed: $(cat "$workdir/title.err")"
}
title="$workdir/title.png"
slow_title="$workdir/slow-title.png"
title_screen "$source_dir/data" "$title"
title_screen "$slow_data" "$slow_title"

sanitizer_report() {  # stderr-file
    grep -E "ERROR: AddressSanitizer|LeakSanitizer|runtime error:" "$1"
}

state_field() {  # state-file expression
    python3 -c 'import json, sys; s = json.load(open(sys.argv[1])); print(eval(sys.argv[2], {"s": s}))' "$1" "$2"
}

# One run: start the program, wait, close it one way, check how and how soon it ended.
# Leaves its state and screen in $workdir/<name>.json and .png.
# The delay is seconds after the window appears, or screen:PICTURE for the moment the
# game's screen is that picture.
run_case() {  # name how(close|term) delay data-folder demo-tokens [option...]
    local name=$1 how=$2 delay=$3 data=$4 demo=$5
    shift 5
    local base="$workdir/$name"
    printf '%s\n' "$demo" >"$base.demo"
    "$wendle" --mute --scale 2 --data "$data" --demo "$base.demo" --state "$base.json" --screen "$base.png" "$@" \
        >"$base.out" 2>"$base.err" &
    wendle_pid=$!
    local window="" tries=$((window_timeout * 50))
    for _ in $(seq 1 "$tries"); do
        window=$(xdotool search --name '^wendle$' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        kill -0 "$wendle_pid" 2>/dev/null || break
        sleep 0.02
    done
    [ -n "$window" ] || fail "$name: no window appeared ($(x_server_report)): $(cat "$base.err")"
    # The window found first may have been replaced by SDL's renderer meanwhile.
    window=$(wendle_window) || fail "$name: the window went away before the close"
    case $delay in
        screen:*) await_screen "$window" "$base.err" "${delay#screen:}" "$window_timeout" ||
            fail "$name: the screen never showed ${delay#screen:}" ;;
        *) sleep "$delay" ;;
    esac
    kill -0 "$wendle_pid" 2>/dev/null || fail "$name: the program ended before the close: $(cat "$base.err")"
    local sent
    if [ "$how" = close ]; then
        close_window "$window" || fail "$name: could not send the close"
    else
        sent=$(date +%s%N)
        kill -TERM "$wendle_pid"
    fi
    local ended=""
    for _ in $(seq 1 $((end_timeout * 20))); do
        if ! kill -0 "$wendle_pid" 2>/dev/null; then
            ended=yes
            break
        fi
        sleep 0.05
    done
    [ -n "$ended" ] || fail "$name: still running ${end_timeout} s after the $how"
    wait "$wendle_pid"
    local status=$?
    wendle_pid=""
    local took=$(( ($(date +%s%N) - sent) / 1000000 ))
    echo "window_end_test: $name: ended ${took} ms after the $how, status $status"
    [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$base.err")"
    if sanitizer_report "$base.err" >/dev/null; then
        cat "$base.err" >&2
        fail "$name: a sanitizer reported"
    fi
    [ -s "$base.json" ] || fail "$name: no state file written"
    [ "$(state_field "$base.json" 's["ended"]')" = endProgram ] || fail "$name: ended as $(state_field "$base.json" 's["ended"]')"
}

expect_state() {  # name expression expected what
    local got
    got=$(state_field "$workdir/$1.json" "$2")
    [ "$got" = "$3" ] || fail "$1: $4 ($2 is $got, not $3)"
}

differing_pixels() {  # picture picture
    compare -metric AE "$1" "$2" null: 2>&1 >/dev/null
}

for how in close term; do
    # (a) The slow picture is still being drawn when the close comes: the screen is not yet all of it.
    run_case "picture-$how" "$how" "$picture_close" "$slow_data" ""
    expect_state "picture-$how" 's["polls"]' 0 "the close came after the menu"
    expect_state "picture-$how" 's["mode"]' 320x200x256 "the close came before the picture"
    [ "$(differing_pixels "$workdir/picture-$how.png" "$slow_title")" != 0 ] ||
        fail "picture-$how: the picture was already whole"

    # (b) The picture is whole, the menu not yet drawn: the title tune's wait.
    for attempt in $(seq 1 "$tune_attempts"); do
        run_case "tune-$how" "$how" "screen:$title" "$source_dir/data" ""
        [ "$(state_field "$workdir/tune-$how.json" 's["polls"]')" = 0 ] && break
        echo "window_end_test: tune-$how: attempt $attempt: the close came after the menu" >&2
    done
    expect_state "tune-$how" 's["polls"]' 0 "the close came after the menu"
    [ "$(differing_pixels "$workdir/tune-$how.png" "$title")" = 0 ] ||
        fail "tune-$how: the close did not come in the tune's wait (the screen is not the whole picture alone)"

    # (c) "2" shows the instructions, which wait for a key.
    run_case "page-$how" "$how" "$page_close" "$source_dir/data" "2"
    expect_state "page-$how" 's["mode"]' 640x350x16 "the close did not come on the instructions page"
    expect_state "page-$how" 's["polls"]' 1 "the menu polled again"

    # (d) Character 1, difficulty n, then the keyboard takes over and nobody presses: play goes on.
    run_case "play-$how" "$how" "$play_close" "$source_dir/data" "1 1 n"
    expect_state "play-$how" 's["frame"] > 0' True "the close did not come in play"
    expect_state "play-$how" 'len(s["events"])' 0 "the level ended before the close"
done

for warp in 1 22; do
    run_case "warp-$warp" close "$play_close" "$source_dir/data" "1 1 n" --warp "$warp"
    expect_state "warp-$warp" 's["frame"] > 0' True "the close did not come in play"
    expect_state "warp-$warp" 's["run"]["level"]' $((warp - 1)) "--warp $warp played another level"
done
for warp in 0 23; do
    status=0
    "$wendle" --mute --warp "$warp" >"$workdir/warp.out" 2>"$workdir/warp.err" || status=$?
    [ "$status" = 2 ] || fail "--warp $warp: exit status $status, not 2"
    grep -q "levels are numbered 1 to 22" "$workdir/warp.err" || fail "--warp $warp: $(cat "$workdir/warp.err")"
done
echo "window_end_test: passed"
