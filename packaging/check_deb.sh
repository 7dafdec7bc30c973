#!/usr/bin/env bash
# Installs the built .deb into this machine with dpkg, checks the installed files with
# their validators, plays a level demo headless with the installed program and data, and
# purges the package again, also when a check fails. Needs root (or sudo).
# Called as: bash packaging/check_deb.sh <output-folder-of-build_deb.sh>
set -euo pipefail
deb=$(ls "$1"/wendle_*.deb)
sudo=$([ "$(id -u)" = 0 ] || echo sudo)
readonly level=6  # as the screen numbers it; the state file counts it as 5
workdir=$(mktemp -d)
cleanup() {
    $sudo dpkg --purge wendle >/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

$sudo dpkg -i "$deb" >"$workdir/dpkg.log" || { cat "$workdir/dpkg.log" >&2; exit 1; }
desktop-file-validate /usr/share/applications/org.example.Wendle.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.example.Wendle.metainfo.xml
MANWIDTH=80 man 6 wendle >/dev/null
(cd "$workdir" && /usr/games/wendle --headless --warp $level --demo /usr/share/games/wendle/demos/level0$level.demo \
    --state state.json)
python3 -c 'import json,sys; e=json.load(open(sys.argv[1]))["events"]; sys.exit(0 if [x["level"] for x in e if x["outcome"]=="Completed"]==[int(sys.argv[2])] else 1)' \
    "$workdir/state.json" $((level - 1)) || { echo "check_deb: level $level was not completed" >&2; exit 1; }
echo "installed $(basename "$deb"), played level $level headless from /usr/games/wendle, purged"
