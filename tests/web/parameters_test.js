// The page's address parameters read as the desktop reads its command line: numbers of
// decimal digits alone and in range, a demo's path of plain parts only; anything else
// starts nothing and says why, with the value escaped. Plain Node over parameters.js.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const sourceDir = process.argv[2];
// parameters.js and the parts that add parameters to it, in the page's order; what they
// do once the page runs (their events and lines) is not started here.
const Parts = ['parameters.js', 'shared_level.js', 'timer.js', 'run_link.js', 'pause.js'];
const window = { WendlePage: {}, addEventListener() {} };
const context = vm.createContext({ window, URLSearchParams, console: { info() {} }, setTimeout() {} });
for (const part of Parts) vm.runInContext(fs.readFileSync(path.join(sourceDir, 'web', 'page', part), 'utf8'), context);
// The script's objects are of its own context: compared as plain data.
const commandLineOf = (search, muted) => JSON.parse(JSON.stringify(window.WendlePage.parameters.commandLineOf(search, muted)));

const taken = [
  ['?warp=5', ['--warp', '5']],
  ['?warp=05', ['--warp', '05']],
  ['?warp=22', ['--warp', '22']],
  ['?fps=0', ['--fps', '0']],
  ['?fps=1000', ['--fps', '1000']],
  ['?demo=demos/level05.demo', ['--demo', '/data/demos/level05.demo']],
  ['?demo=demos/whole_game.demo&mute=1', ['--demo', '/data/demos/whole_game.demo', '--mute']],
  ['?mute=0', []],
  ['?timer=1&runlinks=1', ['--timer', '--run-links']],
  ['?timer=0&runlinks=0&watch=0', []],
  ['?level=CODE&watch=1', ['--play-shared', 'CODE', '--watch-proof']],
  ['?speed=25', ['--speed', '25']],
  ['?ghost=1&warp=5', ['--ghost', '--warp', '5']],
  ['?ghost=0', []],
  ['?worker=0&warp=3', ['--warp', '3']],
];
for (const [search, expected] of taken) {
  const line = commandLineOf(search, false);
  assert.deepStrictEqual(line, { args: ['--data', '/data', ...expected] }, search);
}

const WarpRange = 'The parameter warp: levels are numbered 1 to 22';
const refused = [
  ['?warp=0x5', WarpRange],
  ['?warp=%205', WarpRange],
  ['?warp=5%20', WarpRange],
  ['?warp=+5', WarpRange],
  ['?warp=-1', WarpRange],
  ['?warp=5.0', WarpRange],
  ['?warp=1e1', WarpRange],
  ['?warp=0', WarpRange],
  ['?warp=23', WarpRange],
  ['?warp=', WarpRange],
  ['?fps=0x10', /fps must be a whole number .* not "0x10"\.$/],
  ['?fps=%2060', /not " 60"\.$/],
  ['?fps=1001', /not "1001"\.$/],
  ['?fps=Infinity', /not "Infinity"\.$/],
  ['?fps=%1b%5b2J', /not "\\x1b\[2J"\.$/],
  ['?demo=demos/level05.demo%00x', /not "demos\/level05\.demo\\x00x"\.$/],
  ['?demo=demos/level05.demo%0a', /inside the game's data folder/],
  ['?demo=demos/%E2%80%AElevel05', /not "demos\/\\u202elevel05"\.$/],
  ['?demo=../wendle.PED', /inside the game's data folder/],
  ['?demo=demos//level05.demo', /inside the game's data folder/],
  ['?demo=/data/demos/level04.demo', /inside the game's data folder/],
  ['?demo=demos\\level04.demo', /inside the game's data folder/],
  ['?demo=c:demos/level04.demo', /inside the game's data folder/],
  ['?demo=', /inside the game's data folder/],
  ['?mute=%07', /mute must be 0 or 1, not "\\x07"\.$/],
  ['?mute=true', /mute must be 0 or 1, not "true"\.$/],
  ['?timer=2', /timer must be 0 or 1, not "2"\.$/],
  ['?timer=', /timer must be 0 or 1, not ""\.$/],
  ['?watch=%0a1', /watch must be 0 or 1, not "\\x0a1"\.$/],
  ['?runlinks=%1b%5b2J', /runlinks must be 0 or 1, not "\\x1b\[2J"\.$/],
  ['?speed=%1b%5b2J', /speed must be a whole number .* not "\\x1b\[2J"\.$/],
  ['?speed=24', /not "24"\.$/],
  ['?ghost=yes', /ghost must be 0 or 1, not "yes"\.$/],
  ['?worker=no%0a', /worker must be 0 .* or 1, not "no\\x0a"\.$/],
];
for (const [search, expected] of refused) {
  const line = commandLineOf(search, false);
  assert.ok(line.error, search + ' was taken: ' + JSON.stringify(line));
  if (typeof expected === 'string') assert.strictEqual(line.error, expected, search);
  else assert.match(line.error, expected, search);
  assert.ok(!/[\x00-\x1f\x7f]/.test(line.error), search + ': the message holds a control character');
}
console.log('parameters: every value taken or refused as the command line would');
