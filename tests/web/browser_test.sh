#!/bin/bash
# Installs the browser tests' driver (puppeteer-core from npm, over the system's Chromium,
# and the accessibility checker axe-core, a package a line of driver_version) into
# DRIVER_DIR when one is missing, or, given a test, runs it with that driver.
# Usage: browser_test.sh install DRIVER_DIR
#        browser_test.sh TEST.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR [MORE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "$1" = install ]; then
    driver=$2
    mapfile -t packages < "$here/driver_version"
    for package in "${packages[@]}"; do
        if [ ! -d "$driver/node_modules/${package%@*}" ]; then
            mkdir -p "$driver"
            npm install --prefix "$driver" --no-audit --no-fund --silent "${packages[@]}"
            break
        fi
    done
    exit 0
fi
test=$1
shift
exec node "$here/$test" "$@"
