#!/usr/bin/env bash
# Presenting only on change, under a private X server: the window presents the title
# once it is drawn and then not again while nothing changes, a key that changes nothing
# presents nothing, and a key that changes the screen presents it, and then no more. The
# window appends a line for each picture it presents to the file WENDLE_PRESENT_LOG names.
# Called as: bash window_present_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"
use_sanitizer_settings
log="$workdir/presents"
readonly still_seconds=2

presents() { [ -f "$log" ] && wc -l <"$log" || echo 0; }

# Waits up to 20 s for the count to stay the same for $still_seconds; prints it.
settled_presents() {
    local last now same=0
    last=$(presents)
    for _ in $(seq 1 200); do
        sleep 0.1
        now=$(presents)
        if [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge $((still_seconds * 10)) ] && { echo "$now"; return 0; }
        else
            same=0
            last=$now
        fi
    done
    return 1
}

# Fails when anything is presented in the next SECONDS.
expect_no_presents() {  # seconds what
    local before
    before=$(presents)
    sleep "$1"
    [ "$(presents)" = "$before" ] ||
        fail "$2: presented $(($(presents) - before)) more times while nothing changed"
}

start_x_server 1024x768 || exit 1
WENDLE_PRESENT_LOG="$log" SDL_AUDIODRIVER=dummy "$wendle" --mute --scale 2 --data "$source_dir/data" \
    >/dev/null 2>"$workdir/err.log" &
wendle_pid=$!
window=$(wendle_window)
[ -n "$window" ] || fail "no window appeared ($(x_server_report))"

title=$(settled_presents) || fail "the title never stopped being presented ($(presents) presents)"
[ "$title" -ge 1 ] || fail "the title was never presented"
expect_no_presents 3 "the title"
# The menu takes only its numbers: another key changes nothing on the screen.
xdotool key --window "$window" x
expect_no_presents 1 "a key the menu ignores"
xdotool key --window "$window" 2
instructions=$(settled_presents) || fail "the instructions never stopped being presented"
[ "$instructions" -gt "$title" ] || fail "the instructions were never presented"
expect_no_presents 2 "the instructions"

kill "$wendle_pid"
wait "$wendle_pid" 2>/dev/null
wendle_pid=""
echo "window_present_test: the title in $title presents, the instructions in $((instructions - title)); none while nothing changed"
echo "window_present_test: passed"
