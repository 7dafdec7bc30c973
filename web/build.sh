#!/bin/bash
# Builds the browser build into DIR (the page in DIR/site) and the headless program for
# Node into DIR-node, each with emcmake. Usage: web/build.sh DIR [JOBS]
set -euo pipefail
out=$1
jobs=${2:-$(nproc)}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# Debian's emscripten finds its JavaScript tools (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs

configure() {
    local dir=$1
    shift
    [ -f "$dir/CMakeCache.txt" ] || emcmake cmake -S "$source_dir" -B "$dir" "${generator[@]}" "$@" >/dev/null
}

# Unity builds: emcc reads the shared headers once a batch of files, not once a file.
unity=(-DCMAKE_UNITY_BUILD=ON)
# Ninja, where there is one: a target's files compile while its libraries still build.
generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
configure "$out" -DCMAKE_BUILD_TYPE=MinSizeRel "${unity[@]}"
# The Node program only replays demos for the tests: -O1 builds it in half the time.
configure "$out-node" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" -DWENDLE_WASM_EXCEPTIONS=ON \
    "${unity[@]}"
cmake --build "$out" -j "$jobs"
cmake --build "$out-node" -j "$jobs"
