#!/bin/bash
# tools/level_tool.py check gives, for every kind of odd level file, the reasons the level
# editor itself gives when it opens that file (tests/scripts/lib/level_tool_reasons.py).
# Called as: bash level_tool_reasons.sh <wendle-binary> <source-dir>
set -euo pipefail
wendle="$1"
source_dir="$2"
tables="$(dirname "$wendle")/wendle_tables"
[ -x "$tables" ] || { echo "level_tool_reasons: $tables is not built" >&2; exit 1; }
exec python3 "$(dirname "$0")/lib/level_tool_reasons.py" "$wendle" "$tables" "$source_dir"
