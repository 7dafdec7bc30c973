// The play page stays small: its wasm at most 600 KB, the level editor in files of its
// own that the play page never loads (editor_page_test.js checks the loading).
// Usage: node play_wasm_size_check.js SITE_DIR
'use strict';
const fs = require('fs');
const path = require('path');

const PlayWasmLimit = 600 * 1024;
const site = process.argv[2];
const size = (name) => fs.statSync(path.join(site, name)).size;
const play = size('wendle.wasm');
console.log('play wasm ' + play + ' bytes (limit ' + PlayWasmLimit + '), editor wasm ' + size('wendle_editor.wasm') +
            ' bytes');
if (play > PlayWasmLimit) {
  console.error('the play wasm is ' + play + ' bytes, ' + (play - PlayWasmLimit) + ' over ' + PlayWasmLimit);
  process.exit(1);
}
