#!/usr/bin/env bash
# Prints what each wait of the game costs in the window under a private X server: the
# program's processor time (every thread) over a few seconds on each screen.
# Usage: bash screen_costs_window.sh WENDLE_BINARY SOURCE_DIR
set -u
wendle=$1
source_dir=$2
lib=$source_dir/tests/scripts/lib
# shellcheck source=../tests/scripts/lib/x_session.sh
source "$lib/x_session.sh"
# shellcheck source=../tests/scripts/lib/processor_time.sh
source "$lib/processor_time.sh"
# shellcheck source=../tests/scripts/lib/window_screens.sh
source "$lib/window_screens.sh"

start_x_server || exit 1
echo "window, whole process (% of a core):"
for screen in $all_screens; do
    printf '  %-24s%s\n' "$screen" "$(screen_cost "$screen")"
done
