#!/usr/bin/env bash
# What each wait of the game costs, in both hosts: the window under a private X server
# (screen_costs_window.sh) and, when the page is built (make web) and the browser tests'
# driver is installed (make test), the page in headless Chromium (screen_costs_page.js).
# Usage: bash screen_costs.sh WENDLE_BINARY SOURCE_DIR SITE_DIR DRIVER_DIR
set -u
wendle=$1
source_dir=$2
site=$3
driver=$4
here=$(cd "$(dirname "$0")" && pwd)
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    bash "$here/screen_costs_window.sh" "$wendle" "$source_dir"
else
    echo "screen costs: no Xvfb or xdotool (make test-deps), the window is not weighed"
fi
if [ -f "$site/wendle.wasm" ] && [ -d "$driver/node_modules/puppeteer-core" ]; then
    node "$here/screen_costs_page.js" "$site" "$source_dir" "$driver"
else
    echo "screen costs: no page in $site (make web) or no driver in $driver (make test), the page is not weighed"
fi
