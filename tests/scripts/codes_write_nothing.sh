#!/bin/bash
# A share code is played, imported and proven without a byte written outside the data
# folder the user named: with a private TMPDIR, --play-shared, --import and the editor's
# proof check leave it as they found it, and a file, a dangling link and a link to a
# folder planted at the names a process would pick there ("wendle-editor-PID-N") change
# nothing: the level still plays, proven, and nothing appears through the links.
# Called as: bash codes_write_nothing.sh <wendle-binary> <source-dir>
set -euo pipefail
wendle="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "codes_write_nothing: $*" >&2; exit 1; }
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/tmp" "$work/bait"

# The program with the names it would pick under TMPDIR already taken: sh's $$ is the
# process id the program keeps after exec.
# shellcheck disable=SC2016  # expanded by that sh, not here
planted=(env TMPDIR="$work/tmp" sh -c '
    ln -s "$1/bait" "$TMPDIR/wendle-editor-$$-0"
    : >"$TMPDIR/wendle-editor-$$-1"
    ln -s "$1/bait/missing" "$TMPDIR/wendle-editor-$$-2"
    shift
    exec "$@"' planter "$work" "$wendle" --headless)

# Runs a step and checks that nothing was made in TMPDIR, even for a while, but what was
# planted.
check_nothing_written() {
    local what="$1"
    shift
    rm -rf "$work/tmp" && mkdir "$work/tmp"
    python3 "$(dirname "$0")/lib/names_made_in.py" "$work/tmp" "${planted[@]}" "$@" >"$work/made.log" \
        2>"$work/err.log" || fail "$what failed: $(cat "$work/err.log")"
    local made
    made="$(grep -v '^wendle-editor-[0-9]*-[012]$' "$work/made.log" || true)"
    [ -z "$made" ] || fail "$what made in TMPDIR: $made"
    [ "$(find "$work/tmp" -mindepth 1 | wc -l)" -eq 3 ] || fail "$what removed a planted name"
    [ -z "$(ls -A "$work/bait")" ] || fail "$what wrote through a planted link: $(ls -A "$work/bait")"
}

state_value() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["shared"][sys.argv[2]])' "$@"; }

cp -r "$source_dir/data" "$work/data"
link="$("$wendle" --headless --data "$work/data" --share 6 2>/dev/null)"

check_nothing_written "--play-shared" --data "$work/data" --play-shared "$link" \
    --demo "$work/data/demos/level06.demo" --state "$work/shared.json"
[ "$(state_value "$work/shared.json" proven)" = True ] || fail "the shared level was not proven"

# Imported into a fresh data folder and saved: the proof is checked and written with it.
link1="$("$wendle" --headless --data "$work/data" --share 1 2>/dev/null)"
cp -r "$source_dir/data" "$work/imported"
printf 's\n' >"$work/save.demo"
check_nothing_written "--import" --data "$work/imported" --edit 1 --import "$link1" --demo "$work/save.demo"
head -1 "$work/imported/demos/level01.demo" | grep -q 'made by the level editor' ||
    fail "the imported proof was not kept: $(head -1 "$work/imported/demos/level01.demo")"

# Level 1 with a border tile off its route, test-played along the route and saved: the
# editor replays the proof it made before it writes it.
{
    printf '<right>*11 4 t\n'
    sed -n '3,$p' "$source_dir/data/demos/level01.demo" | sed 's/#.*//'
    printf ' . s\n'
} >"$work/edit.demo"
check_nothing_written "the editor's proof check" --data "$work/data" --edit 1 --demo "$work/edit.demo"
head -1 "$work/data/demos/level01.demo" | grep -q 'made by the level editor' || fail "the editor wrote no proof"
echo "codes_write_nothing: passed"
