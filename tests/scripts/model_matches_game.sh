#!/bin/bash
# The level tools' pixel model against the game: the same random demos on every level
# must give the same first outcome in the same frame (tests/scripts/lib/model_matches_game.py).
# Called as: bash model_matches_game.sh <wendle-binary> <source-dir>
set -euo pipefail
wendle="$1"
source_dir="$2"
tables="$(dirname "$wendle")/wendle_tables"
[ -x "$tables" ] || { echo "model_matches_game: $tables is not built" >&2; exit 1; }
command -v python3 >/dev/null || { echo "model_matches_game: python3 is not installed" >&2; exit 1; }
exec python3 "$(dirname "$0")/lib/model_matches_game.py" "$wendle" "$tables" "$source_dir"
