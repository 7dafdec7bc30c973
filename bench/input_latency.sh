#!/usr/bin/env bash
# Times keys during play in both hosts, from the key event to the first picture that shows
# it: the window under a private X server (input_latency_window.sh) and, when the page is
# built (make web) and the browser tests' driver is installed (make test), the page in
# headless Chromium (input_latency_page.js), with the whole game's unpaced replay in the
# page beside the native headless build's (replay_speed_page.js).
# Usage: bash input_latency.sh WENDLE_BINARY SOURCE_DIR SITE_DIR DRIVER_DIR
set -u
wendle=$1
source_dir=$2
site=$3
driver=$4
here=$(cd "$(dirname "$0")" && pwd)
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    bash "$here/input_latency_window.sh" "$wendle" "$source_dir"
else
    echo "input latency window: no Xvfb or xdotool (make test-deps), not measured"
fi
if [ -f "$site/wendle.wasm" ] && [ -d "$driver/node_modules/puppeteer-core" ]; then
    node "$here/input_latency_page.js" "$site" "$source_dir" "$driver"
    node "$here/replay_speed_page.js" "$site" "$source_dir" "$driver" "$wendle"
else
    echo "input latency page: no page in $site (make web) or no driver in $driver (make test), not measured"
fi
