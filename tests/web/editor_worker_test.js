// The level editor in the game's worker and on the page's own thread (?worker=0), in
// headless Chromium: in the worker, the page's thread runs no task over 50 ms while the
// editor loads and test-plays; either way a save the page reports (the title's `*` gone)
// is in localStorage at that moment, so a tab closed right after it, with no time for
// anything still on its way, opens the saved level again.
// Usage: node editor_worker_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, newPage, run } = require('./browser_common');
const { stateOf, until, editorOpen } = require('./editor_page_state');

const LongestTaskMs = 50;  // what the browser counts as a long task
const Level = '?edit=1';
const LevelKey = 'wendle.file:old/LVl1.LVL';  // where the save keeps level 1
const PlayedFrames = 200;                     // a second of the test-play

const Modes = [
  { name: 'in the worker', query: '', worker: true },
  { name: 'on the page\'s thread', query: '&worker=0', worker: false },
];

const workerRuns = (page) => page.workers().some((worker) => worker.url().endsWith('/wendle_worker.js'));

// A tab of a context of its own (nothing stored yet) that notes its main thread's long
// tasks from the first script on.
async function freshTab(context, errors, query) {
  const page = await newPage(context, errors);
  page.on('dialog', (dialog) => dialog.accept());
  await page.evaluateOnNewDocument(() => {
    window.longTasksMs = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.longTasksMs.push(Math.round(entry.duration));
    }).observe({ type: 'longtask', buffered: true });
  });
  await page.goto(query);
  return page;
}

// A busy machine may hold the page's thread now and then whatever the page does, so a
// long task counts only when every one of a few loads has one: work the page puts on its
// thread shows in each.
const Loads = 3;

async function loadsAndTestPlays(context, mode) {
  let longTasks = [];
  for (let load = 0; load < Loads; load += 1) {
    longTasks = await loadAndTestPlay(context, mode);
    if (!mode.worker || longTasks.length === 0) break;
  }
  if (mode.worker) assert.deepStrictEqual(longTasks, [], 'main-thread tasks over ' + LongestTaskMs + ' ms');
  context.figures.push(mode.name + ': ' + longTasks.length + ' long tasks (' +
                       (longTasks.length ? Math.max(...longTasks) : 0) + ' ms at most)');
}

// One load and a second of test-play: the long tasks of the page's thread meanwhile.
async function loadAndTestPlay({ browser, address, errors }, mode) {
  const context = await browser.createBrowserContext();
  const page = await freshTab(context, errors, address + Level + mode.query);
  await editorOpen(page);
  assert.strictEqual(workerRuns(page), mode.worker, mode.name + ': where the editor runs');
  await page.keyboard.press('t');
  await until(page, 'a second of the test-play', (state) => state.frame > PlayedFrames);
  const longTasks = await page.evaluate(() => window.longTasksMs);
  await context.close();
  return longTasks;
}

// The first cell made another tile, saved, and the tab closed the moment the title drops
// its `*`: what localStorage held then is what the next tab opens.
async function savedWhenClosed({ browser, address, errors }, mode) {
  const context = await browser.createBrowserContext();
  const first = await freshTab(context, errors, address + Level + mode.query);
  const shipped = (await editorOpen(first)).editor.cells;
  const tile = shipped[0] === '5' ? '4' : '5';
  await first.keyboard.press(tile);
  await until(first, 'the edit', (s) => s.editor.cells[0] === tile && !s.editor.saved, 5000);
  await first.waitForFunction(() => document.title.endsWith(' *'));
  await first.evaluate((key) => {
    window.keptWhenSaved = undefined;
    new MutationObserver(() => {
      if (!document.title.endsWith(' *') && window.keptWhenSaved === undefined) {
        window.keptWhenSaved = window.localStorage.getItem(key);
      }
    }).observe(document.querySelector('title'), { childList: true, characterData: true, subtree: true });
  }, LevelKey);
  await first.keyboard.press('s');
  await first.waitForFunction(() => window.keptWhenSaved !== undefined);
  const keptWhenSaved = await first.evaluate(() => window.keptWhenSaved);
  await first.close();
  assert.notStrictEqual(keptWhenSaved, null, mode.name + ': the title said saved before localStorage held the level');
  const next = await freshTab(context, errors, address + Level + mode.query);
  const state = await editorOpen(next);
  assert.strictEqual(state.editor.cells[0], tile, mode.name + ': the next tab lost the saved edit');
  assert.strictEqual(state.editor.saved, true);
  assert.strictEqual(await next.evaluate((key) => window.localStorage.getItem(key), LevelKey), keptWhenSaved,
                     mode.name + ': the stored level changed after the save was reported');
  assert.notDeepStrictEqual((await stateOf(next)).editor.cells, shipped);
  await context.close();
}

run('editor_worker_test', async (context) => {
  for (const mode of Modes) {
    await loadsAndTestPlays(context, mode);
    await savedWhenClosed(context, mode);
  }
});
