#!/bin/bash
# tools/build_demos.py takes a proof the level editor wrote as that level's route: the
# rebuilt level demo and the whole-game demo around it complete in the game itself.
# Called as: bash build_demos_editor_proof.sh <wendle-binary> <source-dir>
set -euo pipefail
wendle="$1"
source_dir="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "build_demos_editor_proof: $*" >&2; exit 1; }
"$(dirname "$wendle")/wendle_tables" >"$scratch/tables.json"
cp -r "$source_dir/data" "$scratch/data"
export XDG_STATE_HOME="$scratch/state"

# Level 1 with a border tile off its route, test-played along the shipped route (an
# editor-made proof of it differs from the route's demo in its heading) and saved.
{
    printf '<right>*11 4 t\n'
    sed -n '3,$p' "$source_dir/data/demos/level01.demo" | sed 's/#.*//'
    printf ' . s\n'
} >"$scratch/edit.demo"
"$wendle" --headless --data "$scratch/data" --edit 1 --demo "$scratch/edit.demo" --state "$scratch/edit.json"
head -1 "$scratch/data/demos/level01.demo" | grep -q 'made by the level editor' ||
    fail "the editor wrote no proof: $(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["editor"]["message"])' "$scratch/edit.json")"

# The same level brought in by its link (as the page's editor shares one) into a fresh
# data folder and saved: the proof is written as the editor wrote it, byte for byte.
link="$("$wendle" --headless --data "$scratch/data" --share 1 --share-base https://example.org/ 2>/dev/null)"
cp -r "$source_dir/data" "$scratch/imported"
printf 's\n' >"$scratch/save.demo"
"$wendle" --headless --data "$scratch/imported" --edit 1 --import "$link" --demo "$scratch/save.demo" \
    --state "$scratch/import.json"
cmp -s "$scratch/data/demos/level01.demo" "$scratch/imported/demos/level01.demo" ||
    fail "the imported proof was saved as: $(head -2 "$scratch/imported/demos/level01.demo")"

for data in data imported; do
    python3 "$source_dir/tools/build_demos.py" --tables "$scratch/tables.json" --data "$scratch/$data" \
        >"$scratch/build.log" || fail "build_demos.py failed on $data: $(cat "$scratch/build.log")"
done
grep -q "the level editor's proof" "$scratch/imported/demos/level01.demo" ||
    fail "level01.demo was not built from the imported proof"
head -1 "$scratch/data/demos/level01.demo" | grep -q 'made by the level editor' ||
    fail "the rebuilt level01.demo is no longer marked as the editor's"
grep -q "the level editor's proof" "$scratch/data/demos/level01.demo" || fail "level01.demo was not built from the proof"

# Both replay to completion in the game over the edited level.
completes() {  # demo warp: the events of a replay, all completed
    "$wendle" --headless --data "$scratch/data" --demo "$1" --warp "$2" --state "$scratch/replay.json" >/dev/null
    python3 - "$scratch/replay.json" "$3" <<'PY'
import json, sys
events = json.load(open(sys.argv[1]))["events"]
wanted = int(sys.argv[2])
ok = len(events) >= wanted and all(e["outcome"] == "Completed" and e["attempt"] == 1 for e in events[:wanted])
sys.exit(0 if ok else 1)
PY
}
completes "$scratch/data/demos/level01.demo" 1 1 || fail "the rebuilt level01.demo does not complete level 1"
completes "$scratch/data/demos/whole_game.demo" 1 22 || fail "the rebuilt whole_game.demo does not complete the game"
# Run twice, the proof stays the route.
python3 "$source_dir/tools/build_demos.py" --tables "$scratch/tables.json" --data "$scratch/data" >/dev/null
grep -q "the level editor's proof" "$scratch/data/demos/level01.demo" || fail "a second build dropped the proof"
echo "build_demos_editor_proof: passed: the editor's proof is level 1's route and the whole game completes"
