// The player's best raced in headless Chromium: with ?timer=1 a completed level keeps its
// attempt's run code in localStorage beside its best, the code the desktop keeps in
// bests.runs after the same demo; with ?ghost=1 a later attempt at the level races the
// kept best (here a faster route's code, as an earlier attempt would have left it), the
// state's ghost at a paused frame the desktop's with the same bests.runs, and not the
// level demo's; stored best runs of any shape are set aside and the page plays on; an
// assisted run keeps neither a best nor its run; the level editor's page is handed none of it.
// Usage: node page_best_ghost_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { execFileSync } = require('child_process');
const common = require('./browser_common');

const { assert, fs, path, native, sourceDir, work, openPage, run, type } = common;
const WaitMs = 30000;
const waitFor = (page, fn, arg) => common.waitFor(page, fn, arg, WaitMs);
const data = path.join(sourceDir, 'data');
const RunsKey = 'wendle.bestRuns';
const StartKeys = ['1', '1', 'n'];

function desktop(args) {
  const state = path.join(work, 'desktop.json');
  execFileSync(native, ['--headless', '--data', data, ...args, '--state', state]);
  return JSON.parse(fs.readFileSync(state, 'utf8'));
}

// The run code the desktop keeps for level 1 after the level's demo.
function desktopBestRun() {
  const bests = path.join(work, 'bests');
  desktop(['--timer', '--bests', bests, '--demo', path.join(data, 'demos', 'level01.demo')]);
  const line = fs.readFileSync(bests + '.runs', 'utf8').split('\n').find((text) => text.startsWith('1 1 '));
  return line.split(' ')[2];
}

// The code of the solver's faster route over level 1, as its run link carries it.
function fasterRun() {
  const route = path.join(sourceDir, 'tests', 'fixtures', 'par', 'level01.demo');
  return desktop(['--run-links', '--warp', '1', '--demo', route]).run_link.split('?run=')[1];
}

// The desktop's ghost at `frame` of level 1 with the figure standing, racing `runs`
// (bests.runs's text) or, without it, the level's demo.
function desktopGhost(frame, runs) {
  const demo = path.join(work, 'standing.demo');
  fs.writeFileSync(demo, StartKeys.join(' ') + ' .' + (frame - 1) + '\n');
  const args = ['--ghost', '--demo', demo];
  if (runs !== undefined) {
    const bests = path.join(work, 'raced');
    fs.writeFileSync(bests + '.runs', runs);
    args.push('--bests', bests);
  }
  const state = desktop(args);
  assert.strictEqual(state.frame, frame, 'the desktop\'s standing run ends elsewhere');
  return state.ghost;
}

const stored = (page) => page.evaluate((key) => window.localStorage.getItem(key), RunsKey);
const store = (page, values) => page.evaluate((values) => {
  window.localStorage.clear();
  for (const [key, value] of Object.entries(values)) window.localStorage.setItem(key, value);
}, values);

// The timer's line shows level 1's completion, which the program tells the page after
// the kept runs.
const completionShown = (page) => waitFor(page, () => {
  const line = document.getElementById('run-timer');
  return line && line.textContent.includes('\nLevel 1 ');
});

// A tab in a browser context of its own whose storage holds only `kept` as the page
// starts. Tabs of one context share the storage, but not at once: a closing tab's last
// writes can reach a tab opened after another tab cleared it (a best kept that way is not
// beaten again, and its run is not kept), so no case leans on what another left.
async function freshTab(browser, errors, address, kept) {
  const context = await browser.createBrowserContext();
  const page = await common.newPage(context, errors);
  await page.evaluateOnNewDocument((values) => {
    for (const [key, value] of Object.entries(values)) window.localStorage.setItem(key, value);
  }, kept);
  await page.goto(address);
  return { context, page };
}

// Level 1's demo with the timer: the page keeps the attempt's code as the desktop does,
// told before the timer that shows the completion.
async function keepsTheDemosRun(browser, address, errors, query, kept = {}) {
  const { context, page } =
      await freshTab(browser, errors, address + '?mute=1&fps=0&demo=demos/level01.demo&timer=1' + query, kept);
  try {
    await completionShown(page);
    return JSON.parse(await stored(page));
  } finally {
    await context.close();
  }
}

// Values of shapes the page never writes, each set aside while the game plays.
const Garbage = ['not json', '[1, 2]', '"R1.AAAA"', '{"1/1": 5, "23/1": "R1.AAAA", "1/3": "R1.AAAA"}',
                 '{"1/1": "two words"}', '{"1/1": "' + 'A'.repeat(3 * 1024 * 1024) + '"}'];

run('page_best_ghost_test', async ({ browser, address, errors }) => {
  const demosRun = desktopBestRun();
  assert.deepStrictEqual(await keepsTheDemosRun(browser, address, errors, ''), { '1/1': demosRun },
                         'the page keeps another code than the desktop');

  const faster = fasterRun();
  const page = await openPage(browser, address, '?mute=1&fps=20&ghost=1', errors);
  await store(page, { 'wendle.bests': JSON.stringify({ '1/1': 444 }), [RunsKey]: JSON.stringify({ '1/1': faster }) });
  await page.reload();
  await common.titleShown(page, WaitMs);
  await type(page, StartKeys);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.ghost && s.frame > 40; });
  await page.keyboard.press('Pause');
  await waitFor(page, () => window.wendle.state().paused === true);
  const state = await page.evaluate(() => window.wendle.state());
  assert.deepStrictEqual(state.ghost, desktopGhost(state.frame, '1 1 ' + faster + '\n'),
                         'the page\'s ghost is not the desktop\'s racing the same best');
  assert.notDeepStrictEqual(state.ghost, desktopGhost(state.frame), 'the page raced the level\'s demo');
  await page.close();

  for (const value of Garbage) {
    const kept = await keepsTheDemosRun(browser, address, errors, '&ghost=1', { [RunsKey]: value });
    assert.deepStrictEqual(kept, { '1/1': demosRun }, 'after ' + value.slice(0, 40) + ' the page keeps ' +
                           JSON.stringify(kept).slice(0, 80));
  }
  // The game on the page's own thread tells the page the same.
  assert.deepStrictEqual(await keepsTheDemosRun(browser, address, errors, '&worker=0'), { '1/1': demosRun },
                         'the page\'s own thread keeps another code than the worker');

  // At half speed the run is assisted: its completion is neither a best nor a best run.
  const slow = await freshTab(browser, errors, address + '?mute=1&fps=0&speed=50&demo=demos/level01.demo&timer=1', {});
  await completionShown(slow.page);
  assert.deepStrictEqual(await slow.page.evaluate(() => Object.keys(window.localStorage)), [],
                         'an assisted run kept a best or its run');
  await slow.context.close();

  // The level editor's program keeps no bests: it is handed none of them and opens.
  const editor = await openPage(browser, address, '?mute=1&edit=1&timer=1&ghost=1', errors);
  await waitFor(editor, () => { const s = window.wendle.state(); return s && s.editor && s.editor.level === 0; });
  await editor.close();
  console.log('the page keeps a best\'s run beside it and races it as the desktop does; odd kept runs are set aside');
});
