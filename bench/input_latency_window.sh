#!/usr/bin/env bash
# Times keys during play in the window under a private X server, from the key event to
# the first picture presented after it (input_latency_window.py).
# Usage: bash input_latency_window.sh WENDLE_BINARY SOURCE_DIR [KEYS_COUNT]
set -u
wendle=$1
source_dir=$2
keys=${3:-60}
here=$(cd "$(dirname "$0")" && pwd)
lib=$source_dir/tests/scripts/lib
# shellcheck source=../tests/scripts/lib/x_session.sh
source "$lib/x_session.sh"
# shellcheck source=../tests/scripts/lib/window_screens.sh
source "$lib/window_screens.sh"

start_x_server || exit 1
export WENDLE_PRESENT_LOG="$workdir/presents"
# Standing still at the start of the first level, where only the figure's steps change
# the picture.
start_on_demo "1 1 n" || exit 1
sleep 3
python3 "$here/input_latency_window.py" "$WENDLE_PRESENT_LOG" "$keys"
status=$?
stop_program
exit $status
