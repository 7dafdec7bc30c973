// Whether two runs ended alike: the state files equal but for the wall clock, and the
// screen files the same picture (size, palette, palette indices), however compressed.
// Usage: node same_run.js STATE_A STATE_B SCREEN_A SCREEN_B; says what differs, exits 1.
'use strict';
const fs = require('fs');
const assert = require('assert');
const { pictureOf } = require('./indexed_png');

function stateOf(file) {
  const state = JSON.parse(fs.readFileSync(file, 'utf8'));
  delete state.wallSeconds;
  return state;
}

const [stateA, stateB, screenA, screenB] = process.argv.slice(2);
try {
  assert.deepStrictEqual(stateOf(stateB), stateOf(stateA), 'the states differ');
  const a = pictureOf(screenA);
  const b = pictureOf(screenB);
  assert.deepStrictEqual([b.width, b.height, b.palette], [a.width, a.height, a.palette], 'the screens differ in shape or palette');
  assert.ok(a.pixels === b.pixels, 'the screens differ in their pixels');
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
