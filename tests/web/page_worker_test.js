// The game in its worker and on the page's own thread (?worker=0, or a browser without a
// worker's canvas), in headless Chromium:
// either way a level demo ends on the desktop's screen and a shared level's proof is
// replayed to the desktop's verdict; in the worker, the page's thread runs no task over
// 50 ms from the load through the title, the demo and the proof's check, and the
// canvas is the worker's.
// Usage: node page_worker_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { execFileSync } = require('child_process');
const common = require('./browser_common');

const { assert, fs, path, site, native, sourceDir, work, nativeScreenOf, newPage, expectPicture, titleShown, run } = common;
const data = path.join(sourceDir, 'data');
const LongestTaskMs = 50;  // what the browser counts as a long task
const WaitMs = 60000;
const waitFor = (page, fn, arg) => common.waitFor(page, fn, arg, WaitMs);

// The last level's demo ends on the ending, which waits: its picture stays for the check.
const Demo = { query: '?demo=demos/level22.demo&warp=22&fps=0&mute=1', file: path.join(data, 'demos', 'level22.demo'),
               options: ['--warp', '22'] };

function shareCode(level) {
  const link = execFileSync(native, ['--share', String(level), '--data', data],
                            { env: { ...process.env, XDG_CONFIG_HOME: work } }).toString().trim();
  return new URL(link).searchParams.get('level');
}

// A tab that notes every long task of its main thread from the first script on, in a
// browser as `mode` makes it.
async function watchedPage(browser, address, query, errors, mode) {
  // A context of its own has no offline copy yet, whose service worker would answer first.
  const page = await newPage(mode.browser ? await browser.createBrowserContext() : browser, errors);
  if (mode.browser) await mode.browser(page);
  await page.evaluateOnNewDocument(() => {
    window.longTasksMs = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.longTasksMs.push(Math.round(entry.duration));
    }).observe({ type: 'longtask', buffered: true });
  });
  await page.goto(address + query);
  return page;
}

// The worker's script as a browser runs it whose workers have no animation frames.
async function framelessWorker(page) {
  const script = fs.readFileSync(path.join(site, 'wendle_worker.js'), 'utf8');
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (!request.url().endsWith('/wendle_worker.js')) return request.continue();
    return request.respond({ status: 200, contentType: 'text/javascript',
                             body: 'self.requestAnimationFrame = undefined;\n' + script });
  });
}

const workerRuns = (page) => page.workers().some((worker) => worker.url().endsWith('/wendle_worker.js'));

async function levelDemo(browser, address, errors, mode) {
  const page = await watchedPage(browser, address, Demo.query + mode.query, errors, mode);
  await titleShown(page, WaitMs);
  await expectPicture(page, nativeScreenOf(Demo.file, Demo.options), mode.name + ': the end of the level demo');
  return page;
}

async function sharedLevel(browser, address, errors, mode) {
  const page = await watchedPage(browser, address, '?mute=1&level=' + shareCode(1) + mode.query, errors, mode);
  await waitFor(page, () => { const line = document.getElementById('shared-proof'); return line && line.textContent.startsWith('proven'); });
  await titleShown(page, WaitMs);
  return page;
}

const Modes = [
  { name: 'in the worker', query: '', worker: true },
  { name: 'on the page\'s thread', query: '&worker=0', worker: false },
  { name: 'with no OffscreenCanvas', query: '', worker: false,
    browser: (page) => page.evaluateOnNewDocument(() => { delete window.OffscreenCanvas; }) },
  { name: 'in a worker with no animation frames', query: '', worker: false, browser: framelessWorker },
];

// A busy machine may hold the page's thread now and then whatever the page does, so a
// long task counts only when every one of a few loads has one: work the page puts on its
// thread shows in each.
const Loads = 3;

// One load of the page as `open` makes it: its long tasks.
async function longTasksOf(open, { browser, address, errors }, mode) {
  const page = await open(browser, address, errors, mode);
  assert.strictEqual(workerRuns(page), mode.worker, mode.name + ', ' + open.name + ': where the game runs');
  const longTasks = await page.evaluate(() => window.longTasksMs);
  await (mode.browser ? page.browserContext().close() : page.close());
  return longTasks;
}

run('page_worker_test', async (context) => {
  for (const mode of Modes) {
    for (const open of [levelDemo, sharedLevel]) {
      let longTasks = [];
      for (let load = 0; load < Loads; load += 1) {
        longTasks = await longTasksOf(open, context, mode);
        if (!mode.worker || longTasks.length === 0) break;
      }
      if (mode.worker) {
        assert.deepStrictEqual(longTasks, [], open.name + ': main-thread tasks over ' + LongestTaskMs + ' ms');
      }
      context.figures.push(mode.name + ', ' + open.name + ': ' + longTasks.length + ' long tasks (' +
                           (longTasks.length ? Math.max(...longTasks) : 0) + ' ms at most)');
    }
  }
});
