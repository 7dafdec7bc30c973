#!/usr/bin/env bash
# What each wait of the game costs, in both hosts: the window under a private X server
# (screen_costs_window.sh) and, when the page is built (make web) and the browser tests'
# driver is installed (make test), the page in headless Chromium (screen_costs_page.js).
# Usage: bash screen_costs.sh WENDLE_BINARY SOURCE_DIR SITE_DIR DRIVER_DIR
exec bash "$(dirname "$0")/in_both_hosts.sh" screen_costs "$@"
