#!/bin/bash
# Checks the form of every shipped level file with tools/level_tool.py, that the tool refuses broken ones,
# and that every file the level editor saves (empty cells, conversions) passes it.
# Called as: bash level_files_check.sh <wendle-binary> <source-dir>
set -euo pipefail
source_dir="$2"
tool="$source_dir/tools/level_tool.py"
shopt -s nullglob
levels=("$source_dir"/data/old/*.LVL)
if [ "${#levels[@]}" -ne 14 ]; then
    echo "expected 14 level files, found ${#levels[@]}" >&2
    exit 1
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The tool takes the tile codes from the game this test was built with.
tables="$scratch/tables.json"
"$(dirname "$1")/wendle_tables" > "$tables"
check() { python3 "$tool" --tables "$tables" check "$@"; }
check "${levels[@]}"

# Broken copies of a good file must each be refused.
good="${levels[0]}"
tr -d '\r' < "$good" > "$scratch/line_feeds_only.LVL"
head -c -3 "$good" > "$scratch/no_end_code.LVL"
sed 's/^5\r$/7\r/' "$good" | sed '1s/^.*\r$/7\r/' > "$scratch/foreign_code.LVL"
head -n 119 "$good" > "$scratch/short.LVL"
printf '6\r\n' >> "$scratch/short.LVL"
{ cat "$good"; printf '1\r\n'; } > "$scratch/after_end.LVL"
for broken in "$scratch"/*.LVL; do
    if check "$broken" 2>/dev/null; then
        echo "level_tool.py accepted a broken file: $(basename "$broken")" >&2
        exit 1
    fi
done
# The editor's files: every tile, empty cells, a fill, and a converted LF-only file.
cp -r "$source_dir/data" "$scratch/data"
wendle_binary="$1"
save() { XDG_STATE_HOME="$scratch/state" "$wendle_binary" --headless --data "$scratch/data" --edit "$1" --demo "$2" >/dev/null 2>&1; }
printf '0 <right> 2 <right> 3 <right> 4 <right> 5 <down> 0 f s\n' >"$scratch/tiles.demo"
save 1 "$scratch/tiles.demo"
tr -d '\r' <"$good" >"$scratch/data/old/LVl3.LVL"
printf 'c 0 s\n' >"$scratch/convert.demo"
save 3 "$scratch/convert.demo"
for saved in "$scratch/data/old/LVl1.LVL" "$scratch/data/old/LVl3.LVL"; do
    grep -q $'^0\r$' "$saved" || { echo "the editor's save of $(basename "$saved") holds no empty cell" >&2; exit 1; }
    check "$saved" || { echo "level_tool.py refused a file the editor saved: $(basename "$saved")" >&2; exit 1; }
done
echo "all level files well formed; broken copies refused; the editor's saves pass"
