#!/bin/bash
# The level tools count levels as the game's screen does: rebuilt from tools/routes/, every
# shipped demo (whose heading names its level, its file and its --warp, and which the game
# itself completes in the level demo tests) comes back byte for byte, and the level tool
# plays each route to the frame that heading names.
# Called as: bash tools_rebuild_shipped_demos.sh <wendle-binary> <source-dir>
set -euo pipefail
wendle="$1"
source_dir="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "tools_rebuild_shipped_demos: $*" >&2; exit 1; }
tables="$scratch/tables.json"
"$(dirname "$wendle")/wendle_tables" >"$tables"
cp -r "$source_dir/data" "$scratch/data"
rm "$scratch"/data/demos/*.demo

python3 "$source_dir/tools/build_demos.py" --tables "$tables" --data "$scratch/data" >"$scratch/build.log" 2>&1 ||
    fail "build_demos.py failed: $(cat "$scratch/build.log")"
diff -r "$source_dir/data/demos" "$scratch/data/demos" >"$scratch/diff" ||
    fail "the rebuilt demos differ from the shipped ones: $(head -20 "$scratch/diff")"

for route in "$source_dir"/tools/routes/level*.route; do
    name=$(basename "$route" .route)
    shown=$((10#${name#level}))
    heading=$(head -1 "$source_dir/data/demos/$name.demo")
    file=$(sed -n 's/^# Level [0-9]* (\([^)]*\)).*/\1/p' <<<"$heading")
    frame=$(sed -n 's/.*completes in frame \([0-9]*\).*/\1/p' <<<"$heading")
    [[ "$heading" == "# Level $shown ($file)"*"--warp $shown" ]] || fail "$name.demo's heading names another level: $heading"
    played=$(python3 "$source_dir/tools/level_tool.py" --tables "$tables" route "$shown" \
        "$source_dir/data/old/$file" "$(cat "$route")")
    [[ "$played" == "level $shown: Completed in frame $frame;"* ]] ||
        fail "level_tool.py plays $name to '$played', the demo says frame $frame"
done
echo "tools_rebuild_shipped_demos: $(ls "$source_dir"/tools/routes/level*.route | wc -l) routes rebuilt and replayed"
