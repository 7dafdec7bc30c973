#!/bin/bash
# Runs browser_test.js with its driver (puppeteer-core from npm, over the system's
# Chromium), installing the driver into DRIVER_DIR first when it is missing.
# Usage: browser_test.sh SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR [TEST_SCRIPT]
# (TEST_SCRIPT: another test of this folder run the same way; default browser_test.js)
set -euo pipefail
driver=$4
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -d "$driver/node_modules/puppeteer-core" ]; then
    mkdir -p "$driver"
    npm install --prefix "$driver" --no-audit --no-fund --silent "$(cat "$here/driver_version")"
fi
script=${5:-browser_test.js}
exec node "$here/$script" "$1" "$2" "$3" "$4"
