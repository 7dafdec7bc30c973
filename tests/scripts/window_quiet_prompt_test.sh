#!/usr/bin/env bash
# The difficulty prompt, which the game prints again before every poll, rests like the
# title menu: at most 2 % of a core in a real window under a private X server. Processor
# time of the whole program over a few seconds, not wall time, so a loaded machine does
# not fail it; the better of two tries counts. Under the sanitizers every wake-up costs
# more, and only a busy wait (a whole core) is looked for.
# Called as: bash window_quiet_prompt_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
lib=$(dirname "$0")/lib
# shellcheck source=lib/x_session.sh
source "$lib/x_session.sh"
# shellcheck source=lib/processor_time.sh
source "$lib/processor_time.sh"
# shellcheck source=lib/window_screens.sh
source "$lib/window_screens.sh"

need_tools Xvfb xdotool

limit=2
grep -qa __asan_init "$wendle" && limit=20
start_x_server || exit 1
use_sanitizer_settings

best=""
for _ in 1 2; do
    cost=$(screen_cost difficulty) || exit 1
    echo "window_quiet_prompt_test: the difficulty prompt costs $cost % of a core"
    [ -z "$best" ] || percent_at_most "$cost" "$best" && best=$cost
    percent_at_most "$best" "$limit" && break
done
if ! percent_at_most "$best" "$limit"; then
    fail "the difficulty prompt costs $best % of a core, more than $limit %"
fi
echo "window_quiet_prompt_test: passed"
