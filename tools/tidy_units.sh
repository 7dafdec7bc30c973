#!/usr/bin/env bash
# Prints the translation units that cover each C++ file under src/ (but the browser and
# Node builds' own) once: the unity batch a file is compiled in, or the file itself.
# Usage: tools/tidy_units.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
declare -A batch_of=()
while IFS= read -r unit; do
    while IFS= read -r source; do
        [ -n "${batch_of[$source]:-}" ] || batch_of[$source]=$unit
    done < <(sed -n 's/^#include "\(.*\.cpp\)"$/\1/p' "$unit")
done < <(find "$build/src" -name 'unity_*_cxx.cxx' | sort)
find "$root/src" -name '*.cpp' -not -path "$root/src/host/web/*" -not -path "$root/src/programs/page*" -not -path "$root/src/programs/node/*" | sort |
    while IFS= read -r source; do echo "${batch_of[$source]:-$source}"; done | sort -u
