// What a screen of the page costs: the site served by web/serve.js, headless Chromium
// through puppeteer-core (for the benchmark, which runs outside the tests' conventions),
// and the main thread's share of a core two ways: the processor
// time of the renderer's main thread (/proc, the scheduler's nanoseconds), which a loaded
// machine does not inflate, and the DevTools protocol's task time (Performance metrics,
// TaskDuration), which counts in wall time. Shared by the quiet-screens test and the
// screen-cost benchmark.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function serve(sourceDir, site) {
  return new Promise((resolve, reject) => {
    const server = spawn('node', [path.join(sourceDir, 'web', 'serve.js'), site, '0']);
    server.stdout.on('data', (text) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(text));
      if (found) resolve({ server, address: found[0] });
    });
    server.on('error', reject);
  });
}

function launch(driverDir) {
  const puppeteer = require(path.join(driverDir, 'node_modules', 'puppeteer-core'));
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: 'new',
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--window-size=1024,900'],
  });
}

// A page of the game with the test hook ready and the title drawn. Errors on its
// console are collected in `errors`.
async function openGame(browser, address, query, errors) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 900 });
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(address + (query || ''));
  await page.waitForFunction(() => window.wendle && window.wendle.firstDrawMs() !== null,
                             { timeout: 30000, polling: 50 });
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
async function type(page, keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await sleep(150);
  }
}

const waitFor = (page, fn, arg) => page.waitForFunction(fn, { timeout: 30000, polling: 50 }, arg);

const modeIs = (page, mode) => waitFor(page, (wanted) => {
  const screen = window.wendle.screen();
  return screen !== null && screen.mode === wanted;
}, mode);

module.exports = { sleep, serve, launch, openGame, mainThreadCores, type, waitFor, modeIs };
