#!/bin/bash
# Every shipped demo replayed headless by the desktop build and by the WebAssembly build
# under Node: the same state (but for the wall clock) and the same screen at the end.
# Usage: node_demos_test.sh WENDLE_BINARY NODE_BUILD_DIR SOURCE_DIR
set -euo pipefail
native=$1
wasm=$2/wendle_headless.js
source_dir=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

compared=0
for demo in "$source_dir"/data/demos/*.demo; do
    name=$(basename "$demo" .demo)
    args=(--headless --data "$source_dir/data" --demo "$demo")
    # A level's demo starts on its level, as its first line says: levelNN.demo with --warp NN.
    if [[ $name =~ ^level([0-9]+)$ ]]; then args+=(--warp $((10#${BASH_REMATCH[1]}))); fi
    "$native" "${args[@]}" --state "$work/$name.native.json" --screen "$work/$name.native.png"
    node --no-experimental-fetch "$wasm" "${args[@]}" --state "$work/$name.wasm.json" --screen "$work/$name.wasm.png"
    if ! node "$here/same_run.js" "$work/$name".{native,wasm}.json "$work/$name".{native,wasm}.png; then
        echo "FAIL: $name ends differently in the WebAssembly build"
        exit 1
    fi
    compared=$((compared + 1))
done
[ "$compared" -gt 0 ] || { echo "FAIL: no demos in $source_dir/data/demos"; exit 1; }
echo "$compared demos end alike in both builds"
