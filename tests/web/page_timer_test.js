// ?timer=1 in headless Chromium: the level's demo completes level 1, and the page shows
// the timer as text above the picture (outside the canvas), its state's timer object the
// desktop's --timer one, the best kept in the page's storage (not a slowed run's); without
// the parameter the page shows no timer and the state has none.
// Usage: node page_timer_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { execFileSync } = require('child_process');
const common = require('./browser_common');

const { assert, fs, path, native, sourceDir, work, openPage, rectOf, run } = common;
const WaitMs = 30000;
const waitFor = (page, fn) => common.waitFor(page, fn, undefined, WaitMs);

// The desktop's timer object after the level's demo.
function desktopTimer() {
  const state = path.join(work, 'timer.json');
  execFileSync(native, ['--headless', '--timer', '--data', path.join(sourceDir, 'data'), '--demo',
                        path.join(sourceDir, 'data', 'demos', 'level01.demo'), '--state', state]);
  return JSON.parse(fs.readFileSync(state, 'utf8')).timer;
}

const Query = '?mute=1&fps=0&demo=demos/level01.demo';

// The timer's line once it shows level 1's split.
async function splitShown(page) {
  await waitFor(page, () => {
    const line = document.getElementById('run-timer');
    return line && line.textContent.includes('\nLevel 1 ');
  });
  return page.evaluate(() => document.getElementById('run-timer').textContent);
}

run('page_timer_test', async ({ browser, address, errors }) => {
  const desktop = desktopTimer();
  // Slow play is assisted: its time shows, but the page keeps no best of it.
  const slow = await openPage(browser, address, Query + '&timer=1&speed=50', errors);
  assert.doesNotMatch(await splitShown(slow), /best/, 'a slowed run\'s split shows a best');
  assert.strictEqual(await slow.evaluate(() => window.localStorage.getItem('wendle.bests')), null,
                     'a slowed run\'s time was kept');
  await slow.close();

  const page = await openPage(browser, address, Query + '&timer=1', errors);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.timer && s.timer.levels.length > 0; });
  const timer = await page.evaluate(() => window.wendle.state().timer);
  assert.deepStrictEqual(timer.levels, desktop.levels, 'the page\'s splits are the desktop\'s');
  assert.strictEqual(timer.par, desktop.par);
  const text = await splitShown(page);
  assert.match(text, /^Run \d+:\d\d\.\d\d {2}Level \d+:\d\d\.\d\d\nLevel 1 0:02\.36 par 0:02\.22 \+0:00\.14 {2}best 0:02\.36$/,
               'the timer\'s text: ' + JSON.stringify(text));
  const line = await rectOf(page, '#run-timer');
  const canvas = await rectOf(page, '#screen');
  assert.ok(line.bottom <= canvas.top + 0.5, 'the timer is not above the picture: ' + JSON.stringify({ line, canvas }));
  const kept = await page.evaluate(() => JSON.parse(window.localStorage.getItem('wendle.bests')));
  assert.deepStrictEqual(kept, { '1/1': 472 }, 'the best kept in the page');
  await page.close();

  const plain = await openPage(browser, address, Query, errors);
  await waitFor(plain, () => { const s = window.wendle.state(); return s && s.events.length > 0; });
  assert.ok(!(await plain.evaluate(() => 'timer' in window.wendle.state())), 'a state without ?timer has a timer');
  assert.ok(!(await plain.evaluate(() => document.getElementById('run-timer'))), 'a page without ?timer shows one');
  await plain.close();
  console.log('?timer=1 shows the splits above the picture and keeps the best; without it there is none');
});
