# Sourced by the window scripts that weigh the game's waits: runs the program in a window
# under the private X server (x_session.sh) and brings it to one screen the way a player
# does, a demo for the way there and then the keyboard. Expects $wendle, $source_dir and
# $workdir; sets $wendle_pid and $window.

steady_seconds=3    # weighed on a screen that waits for the player
pause_seconds=0.7   # weighed inside a pause of about one second
pause_start=0.15

# Starts the program with the demo text DEMO (and any further options); waits for its window.
start_on_demo() {  # demo [options...]
    printf '%s\n' "$1" >"$workdir/way.demo"
    shift
    SDL_AUDIODRIVER=dummy "$wendle" --mute --data "$source_dir/data" --demo "$workdir/way.demo" "$@" \
        >"$workdir/out.log" 2>"$workdir/err.log" &
    wendle_pid=$!
    window=$(wendle_window) || { echo "no window appeared ($(x_server_report))" >&2; return 1; }
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window" >/dev/null 2>&1
    return 0
}

press() {  # keys
    xdotool type --window "$window" --delay 40 "$1" 2>/dev/null || xdotool type --delay 40 "$1"
}

# Stops the program started last.
stop_program() {
    kill -KILL "$wendle_pid" 2>/dev/null
    wait "$wendle_pid" 2>/dev/null
    wendle_pid=""
}

# The share of a core the program spends on SCREEN, reached as a player would, printed
# as processor_share does (processor_time.sh). The ending is reached by a level's demo.
screen_cost() {  # screen
    case "$1" in
        title) start_on_demo "" && sleep 2 && processor_share "$wendle_pid" $steady_seconds ;;
        information) start_on_demo "2" && sleep 2 && processor_share "$wendle_pid" $steady_seconds ;;
        character) start_on_demo "1" && sleep 2 && processor_share "$wendle_pid" $steady_seconds ;;
        difficulty) start_on_demo "1 1" && sleep 2 && processor_share "$wendle_pid" $steady_seconds ;;
        level-pause)
            start_on_demo "1 1" && sleep 2 && press n && sleep $pause_start &&
                processor_share "$wendle_pid" $pause_seconds ;;
        standing-still) start_on_demo "1 1 n" && sleep 3 && processor_share "$wendle_pid" $steady_seconds ;;
        death-pause)
            # Facing left, then two steps into the wall at the start of the first level.
            start_on_demo "1 1 n" && sleep 3 && press ooo && sleep $pause_start &&
                processor_share "$wendle_pid" $pause_seconds ;;
        ending)
            start_on_demo "$(cat "$source_dir/data/demos/level22.demo")" --warp 22 && sleep 10 &&
                processor_share "$wendle_pid" $steady_seconds ;;
        *) echo "unknown screen $1" >&2; return 1 ;;
    esac
    local status=$?
    # A program that ended on the way measured nothing.
    if [ "$status" -eq 0 ] && ! kill -0 "$wendle_pid" 2>/dev/null; then
        echo "the program ended before $1 was weighed: $(tail -3 "$workdir/err.log")" >&2
        status=1
    fi
    stop_program
    return $status
}

all_screens="title information character difficulty level-pause standing-still death-pause ending"
