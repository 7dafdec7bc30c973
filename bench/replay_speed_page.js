// Prints how long the whole-game demo takes unpaced in the page (headless Chromium) and
// in the native headless build, each by its own run's wall clock: the page's as its state
// gives it when the last outcome is first seen, the native one at the end of its run; and
// the page's longest main-thread task meanwhile.
// Usage: node replay_speed_page.js SITE_DIR SOURCE_DIR DRIVER_DIR WENDLE_BINARY
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const [site, sourceDir, driverDir, native] = process.argv.slice(2);
const lib = path.resolve(sourceDir, 'tests', 'web');
const { run, newPage, work } = require(path.join(lib, 'browser_common'));
const demo = path.join(sourceDir, 'data', 'demos', 'whole_game.demo');

run('replay_speed_page', async ({ browser, address }) => {
  const stateFile = path.join(work, 'whole_game.json');
  execFileSync(native, ['--headless', '--data', path.join(sourceDir, 'data'), '--demo', demo, '--state', stateFile]);
  const expected = JSON.parse(fs.readFileSync(stateFile, 'utf8'));
  const page = await newPage(browser, []);
  // The browser's long tasks (50 ms or more) while the page replays: the turns it gives.
  await page.evaluateOnNewDocument(() => {
    window.longTasksMs = [];
    new PerformanceObserver((list) => { for (const task of list.getEntries()) window.longTasksMs.push(task.duration); })
      .observe({ type: 'longtask', buffered: true });
  });
  await page.goto(address + '?demo=demos/whole_game.demo&fps=0&mute=1');
  // The state of the very look that finds the last outcome, at the page's first turn after
  // it: a second look would wait for another turn, up to 40 ms later.
  const found = await page.waitForFunction(
    (count) => { const s = window.wendle.state(); return s && s.events.length >= count && s; },
    { timeout: 120000, polling: 'raf' }, expected.events.length);
  const state = await found.jsonValue();
  const longest = Math.max(0, ...(await page.evaluate(() => window.longTasksMs)));
  console.log('whole game unpaced: page ' + state.wallSeconds.toFixed(3) + ' s, native headless ' +
              expected.wallSeconds.toFixed(3) + ' s; the page\'s longest main-thread task: ' +
              (longest > 0 ? longest.toFixed(0) + ' ms' : 'none of 50 ms or more'));
}, { site: path.resolve(site), sourceDir, driverDir });
