#!/usr/bin/env bash
# The level editor in a real window under a window manager (openbox), as a level maker
# meets it: the title names the level and shows * while unsaved; closing the window with
# unsaved edits asks "Save? Y/N" and the file is unchanged until y, a second close
# discards; a SIGTERM leaves a recovery file that the next --edit restores; LF-only,
# binary and UTF-16 files open, convert and undo with a whole state file each time; and
# every file the editor saves passes tools/level_tool.py check.
# Called as: bash editor_window_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

need_tools Xvfb xdotool xprop openbox python3

cp -r "$source_dir/data" "$workdir/data"
export XDG_STATE_HOME="$workdir/state"
"$(dirname "$wendle")/wendle_tables" >"$workdir/tables.json" || fail "no wendle_tables beside $wendle"
start_x_server || exit 1
use_sanitizer_settings
openbox >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null; cleanup' EXIT
sleep 1

# Starts the editor on a level (1-22, as --edit and the title count); sets $wendle_pid and $window.
open_editor() {  # level
    SDL_AUDIODRIVER=dummy "$wendle" --mute --scale 2 --edit "$1" --data "$workdir/data" \
        --state "$workdir/state.json" >"$workdir/out.log" 2>"$workdir/err.log" &
    wendle_pid=$!
    window=$(wendle_window "^wendle: level $1 ") || fail "no editor window for level $1 ($(x_server_report))"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window" >/dev/null 2>&1
    sleep 0.5
}

title() { xprop -id "$window" _NET_WM_NAME WM_NAME 2>/dev/null; }
keys() { xdotool type --delay 100 "$@"; sleep 0.3; }
# The window manager's own close (Alt+F4 in openbox): a close request, as the title bar's button sends.
close_window() { xdotool key alt+F4; sleep 0.7; }
ended() {  # seconds: true once the program has ended, with $status
    await_end "$wendle_pid" "$1"
    [ -n "$status" ] && wendle_pid=""
    [ -z "$wendle_pid" ]
}
still_runs() { kill -0 "$wendle_pid" 2>/dev/null; }
state_field() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["editor"][sys.argv[2]])' "$workdir/state.json" "$1"; }
level_check() { python3 "$source_dir/tools/level_tool.py" --tables "$workdir/tables.json" check "$1" >/dev/null; }

level1="$workdir/data/old/LVl1.LVL"
original=$(cat "$level1")

# The title, and * once something is unsaved.
open_editor 1
title | grep -q 'wendle: level 1 (LVl1.LVL)"' || fail "the title does not name the level: $(title)"
title | grep -q '\*' && fail "the title shows * before any edit: $(title)"
keys 2
title | grep -q 'wendle: level 1 (LVl1.LVL) \*"' || fail "no * in the title after an edit: $(title)"

# Closing with unsaved edits asks; the file stays as it was until y.
close_window
still_runs || fail "closing the window with unsaved edits ended the editor at once"
[ "$(cat "$level1")" = "$original" ] || fail "the file changed before the answer"
keys y
ended 5 || fail "y to the close's question did not end the editor"
[ "$status" -eq 0 ] || fail "exit status $status after y"
[ "$(head -c 1 "$level1")" = 2 ] || fail "y did not save the edit"
level_check "$level1" || fail "the saved file fails level_tool.py check"
saved=$(cat "$level1")

# A second close discards.
open_editor 1
keys 3
close_window
still_runs || fail "the first close ended the editor"
close_window
ended 5 || fail "a second close did not end the editor"
[ "$(cat "$level1")" = "$saved" ] || fail "a discarding close changed the file"

# Nothing unsaved: a close leaves at once.
open_editor 1
close_window
ended 5 || fail "a close with nothing unsaved did not end the editor"

# A SIGTERM keeps the unsaved grid; the next session offers it and y restores it.
open_editor 1
keys 4
kill -TERM "$wendle_pid"
ended 5 || fail "SIGTERM did not end the editor at once"
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
[ "$(cat "$level1")" = "$saved" ] || fail "SIGTERM changed the level file"
recovery=$(ls "$XDG_STATE_HOME"/wendle/LVl1.LVL-*.recovery 2>/dev/null)
[ -n "$recovery" ] || fail "SIGTERM left no recovery file in $XDG_STATE_HOME/wendle"
state_is_json || fail "no whole state file after SIGTERM"
open_editor 1
keys y
title | grep -q '\*' || fail "the restored edits do not show as unsaved: $(title)"
keys s
[ "$(head -c 1 "$level1")" = 4 ] || fail "the restored edit was not saved"
[ -e "$recovery" ] && fail "the recovery file outlived the save"
close_window
ended 5 || fail "the editor did not end after the save and a close"
level_check "$level1" || fail "the saved file fails level_tool.py check"

# Odd files: each opens with a whole state file that says why, converts, and u takes the
# conversion back; a converted save passes the level check.
level3="$workdir/data/old/LVl3.LVL"
lf_only() { for i in $(seq 1 120); do if [ "$i" -le 60 ]; then printf '3\n'; else printf '0\n'; fi; done; printf '6\n'; }
utf16() { lf_only | sed 's/$/\r/' | iconv -f ascii -t utf-16; }
binary() { head -c 700 /dev/urandom; }
for kind in lf_only utf16 binary; do
    "$kind" >"$level3"
    before=$(sha256sum <"$level3")
    open_editor 3
    keys c u
    xdotool key Escape
    ended 5 || fail "$kind: Escape after the undone conversion did not leave"
    state_is_json || fail "$kind: the state file is not whole JSON"
    [ "$(state_field editable)" = False ] || fail "$kind: u did not take the conversion back"
    state_field message | grep -q 'Conversion taken back' || fail "$kind: $(state_field message)"
    [ "$(sha256sum <"$level3")" = "$before" ] || fail "$kind: the file changed without a save"
    open_editor 3
    keys c s
    xdotool key Escape
    ended 5 || fail "$kind: Escape after the converted save did not leave"
    state_is_json || fail "$kind: the state file after the save is not whole JSON"
    level_check "$level3" || fail "$kind: the converted file fails level_tool.py check"
    if [ "$kind" != binary ]; then
        cells=$(tr -d '\r\n' <"$level3")
        [ "$cells" = "$(printf '3%.0s' $(seq 60))$(printf '0%.0s' $(seq 60))6" ] || fail "$kind: the cells were not kept: $cells"
    fi
done
echo "editor_window_test: passed: title and *, close asks and discards, SIGTERM recovery, odd files convert and undo"
