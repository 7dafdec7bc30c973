#!/usr/bin/env bash
# Runs a benchmark NAME in each host this machine can weigh: NAME_window.sh under a
# private X server (needs Xvfb and xdotool) and NAME_page.js in headless Chromium (needs
# the page built, make web, and the browser tests' driver, make test), where they exist.
# Usage: bash in_both_hosts.sh NAME WENDLE_BINARY SOURCE_DIR SITE_DIR DRIVER_DIR
set -u
name=$1
wendle=$2
source_dir=$3
site=$4
driver=$5
here=$(cd "$(dirname "$0")" && pwd)
what=${name//_/ }
if [ -f "$here/${name}_window.sh" ]; then
    if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
        bash "$here/${name}_window.sh" "$wendle" "$source_dir"
    else
        echo "$what: no Xvfb or xdotool (make test-deps), the window is not weighed"
    fi
fi
if [ -f "$here/${name}_page.js" ]; then
    if [ -f "$site/wendle.wasm" ] && [ -d "$driver/node_modules/puppeteer-core" ]; then
        node "$here/${name}_page.js" "$site" "$source_dir" "$driver" "$wendle"
    else
        echo "$what: no page in $site (make web) or no driver in $driver (make test), the page is not weighed"
    fi
fi
