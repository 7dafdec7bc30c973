#!/bin/bash
# Installs the browser tests' driver (puppeteer-core from npm, over the system's Chromium)
# into DRIVER_DIR when it is missing, or, given a test, runs it with that driver.
# Usage: browser_test.sh install DRIVER_DIR
#        browser_test.sh TEST.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR [MORE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "$1" = install ]; then
    driver=$2
    if [ ! -d "$driver/node_modules/puppeteer-core" ]; then
        mkdir -p "$driver"
        npm install --prefix "$driver" --no-audit --no-fund --silent "$(cat "$here/driver_version")"
    fi
    exit 0
fi
test=$1
shift
exec node "$here/$test" "$@"
