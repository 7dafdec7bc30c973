// What a screen of the page costs: a page of the game opened as browser_common.js opens
// one, and the main thread's share of a core two ways: the processor time of the
// renderer's main thread (/proc, the scheduler's nanoseconds), which a loaded machine
// does not inflate, and the DevTools protocol's task time (Performance metrics,
// TaskDuration), which counts in wall time. Shared by the quiet-screens test and the
// screen-cost benchmark.
'use strict';
const fs = require('fs');
const common = require('./browser_common');

const { sleep, openPage } = common;
const WaitMs = 30000;
const KeyGapMs = 150;
const waitFor = (page, fn, arg) => common.waitFor(page, fn, arg, WaitMs);

// A page of the game with the test hook ready and the title drawn. Errors on its
// console are collected in `errors`.
async function openGame(browser, address, query, errors) {
  const page = await openPage(browser, address, query, errors);
  await waitFor(page, () => window.wendle && window.wendle.firstDrawMs() !== null);
  return page;
}

// The DevTools session that counts the page's task time, opened on first use.
const sessions = new WeakMap();
async function taskSeconds(page) {
  if (!sessions.has(page)) {
    const session = await page.target().createCDPSession();
    await session.send('Performance.enable');
    sessions.set(page, session);
  }
  const { metrics } = await sessions.get(page).send('Performance.getMetrics');
  const value = (name) => metrics.find((metric) => metric.name === name).value;
  return { busy: value('TaskDuration'), at: value('Timestamp') };
}

// Every renderer process below the browser's, by process id.
function rendererPids(browserPid) {
  const parents = {};
  const renderers = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync('/proc/' + entry + '/stat', 'utf8');
      parents[entry] = stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1];
      if (fs.readFileSync('/proc/' + entry + '/cmdline', 'utf8').includes('--type=renderer')) renderers.push(entry);
    } catch (error) { /* the process has gone */ }
  }
  const below = (pid) => { for (let p = pid; p && p !== '0'; p = parents[p]) if (p === String(browserPid)) return true; return false; };
  return renderers.filter(below);
}

// Nanoseconds a process's main thread (the thread whose id is the process's) has run.
function mainThreadNs(pid) {
  try {
    return Number(fs.readFileSync('/proc/' + pid + '/task/' + pid + '/schedstat', 'utf8').split(' ')[0]);
  } catch (error) {
    return 0;
  }
}

// The main thread's share of a core over the next `ms` milliseconds: `cpu` from the
// processor time of the busiest renderer's main thread (the page's: the others idle),
// `tasks` from the DevTools task time.
async function mainThreadCores(page, ms) {
  const pids = rendererPids(page.browser().process().pid);
  const cpuBefore = pids.map(mainThreadNs);
  const wallBefore = process.hrtime.bigint();
  const before = await taskSeconds(page);
  await sleep(ms);
  const after = await taskSeconds(page);
  const wall = Number(process.hrtime.bigint() - wallBefore);
  const cpu = Math.max(0, ...pids.map((pid, i) => mainThreadNs(pid) - cpuBefore[i])) / wall;
  return { cpu, tasks: (after.busy - before.busy) / (after.at - before.at) };
}

// Keys as a player types them, a little apart.
const type = (page, keys) => common.type(page, keys, KeyGapMs);

const modeIs = (page, mode) => waitFor(page, (wanted) => {
  const screen = window.wendle.screen();
  return screen !== null && screen.mode === wanted;
}, mode);

module.exports = { sleep, openGame, mainThreadCores, type, waitFor, modeIs };
