#!/bin/bash
# Runs browser_test.js, or the SCRIPT named, with its driver (puppeteer-core from npm,
# over the system's Chromium), installing the driver into DRIVER_DIR first when it is missing.
# Usage: browser_test.sh SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR [SCRIPT]
set -euo pipefail
driver=$4
script=${5:-browser_test.js}
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -d "$driver/node_modules/puppeteer-core" ]; then
    mkdir -p "$driver"
    npm install --prefix "$driver" --no-audit --no-fund --silent "$(cat "$here/driver_version")"
fi
exec node "$here/$script" "$@"
