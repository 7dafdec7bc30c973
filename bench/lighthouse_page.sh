#!/usr/bin/env bash
# The page's Lighthouse figures (mobile: simulated slow 4G and a 4x slower CPU) for its
# first visit, served by web/serve.js: the performance score, the total blocking time and
# the cumulative layout shift. Needs lighthouse (LIGHTHOUSE names its program, or one on
# the PATH; `npm install --prefix DIR lighthouse` into a scratch folder gives
# DIR/node_modules/.bin/lighthouse) and Chromium; without them it says so and weighs nothing.
# Usage: bash lighthouse_page.sh SITE_DIR SOURCE_DIR [QUERY]
set -u
site=$1
source_dir=$2
query=${3:-}
lighthouse=${LIGHTHOUSE:-$(command -v lighthouse || true)}
if [ -z "$lighthouse" ] || [ ! -x "$lighthouse" ] || [ ! -f "$site/wendle.wasm" ]; then
    echo "lighthouse page: no lighthouse (LIGHTHOUSE=...) or no page in $site (make web), the page is not weighed"
    exit 0
fi
scratch=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
node "$source_dir/web/serve.js" "$site" 0 > "$scratch/serve.log" &
server=$!
address=
for _ in $(seq 100); do
    address=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$scratch/serve.log" | head -1)
    [ -n "$address" ] && break
    sleep 0.1
done
CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium} "$lighthouse" "$address$query" --quiet --only-categories=performance \
    --output=json --output-path="$scratch/report.json" --chrome-flags="--headless=new --no-sandbox" || exit 1
node -e '
const report = require(process.argv[1]);
const audit = (name) => report.audits[name].numericValue;
console.log("lighthouse page: performance " + report.categories.performance.score.toFixed(2) +
            ", total blocking time " + Math.round(audit("total-blocking-time")) + " ms, layout shift " +
            audit("cumulative-layout-shift").toFixed(3));' "$scratch/report.json"
