// Prints how long the whole-game demo takes unpaced in the page (headless Chromium) and
// in the native headless build, each by its own run's wall clock: the page's as its state
// gives it when the last outcome is first seen, the native one at the end of its run.
// Usage: node replay_speed_page.js SITE_DIR SOURCE_DIR DRIVER_DIR WENDLE_BINARY
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const [site, sourceDir, driverDir, native] = process.argv.slice(2);
const lib = path.resolve(sourceDir, 'tests', 'web');
const { run, openPage, work } = require(path.join(lib, 'browser_common'));
const demo = path.join(sourceDir, 'data', 'demos', 'whole_game.demo');

run('replay_speed_page', async ({ browser, address }) => {
  const stateFile = path.join(work, 'whole_game.json');
  execFileSync(native, ['--headless', '--data', path.join(sourceDir, 'data'), '--demo', demo, '--state', stateFile]);
  const expected = JSON.parse(fs.readFileSync(stateFile, 'utf8'));
  const page = await openPage(browser, address, '?demo=demos/whole_game.demo&fps=0&mute=1', []);
  // The state of the very look that finds the last outcome, at the page's first turn after
  // it: a second look would wait for another turn, up to 40 ms later.
  const found = await page.waitForFunction(
    (count) => { const s = window.wendle.state(); return s && s.events.length >= count && s; },
    { timeout: 120000, polling: 'raf' }, expected.events.length);
  const state = await found.jsonValue();
  console.log('whole game unpaced: page ' + state.wallSeconds.toFixed(3) + ' s, native headless ' +
              expected.wallSeconds.toFixed(3) + ' s');
}, { site: path.resolve(site), sourceDir, driverDir });
