// What the browser tests share: the page served from the build, a headless browser, the
// desktop build's screen for the same keys, waits, and one run that fails on any
// console error. Each test file is one ctest test, so they run side by side. A test's
// command line names the folders (SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR [KEY_TABLE]);
// the screen-cost benchmark, which has another, names them to serve(), launch() and run().
// WENDLE_BROWSER names the engine (chromium unless it says firefox).
'use strict';
const assert = require('assert');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pictureOf } = require('./indexed_png');

const [site, native, sourceDir, driverDir, windowKeyTable] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'wendle-web-'));
const Viewport = { width: 1024, height: 900 };

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The desktop build's screen at the end of a demo file, headless, with more options.
function nativeScreenOf(demoFile, options = []) {
  const screen = path.join(work, 'screen.png');
  execFileSync(native, ['--headless', '--data', path.join(sourceDir, 'data'), '--demo', demoFile, ...options,
                        '--screen', screen]);
  return pictureOf(screen);
}

// The desktop build's screen after the keys of `demo`.
function nativeScreen(demo) {
  const file = path.join(work, 'keys.demo');
  fs.writeFileSync(file, demo + '\n');
  return nativeScreenOf(file);
}

// The site served by web/serve.js on a free port of the loopback: the server and its address.
function serve(siteDir = site, source = sourceDir) {
  return new Promise((resolve, reject) => {
    const server = spawn('node', [path.join(source, 'web', 'serve.js'), siteDir, '0']);
    server.stdout.on('data', (text) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(text));
      if (found) resolve({ server, address: found[0] });
    });
    server.on('error', reject);
  });
}

// How the driver starts each engine: Chromium over its own protocol, Firefox over WebDriver
// BiDi in a fresh profile of its own each start. Firefox gets a stand-in audio device, so
// its sound starts as on a machine with one, whatever this machine has; it cannot pass for
// a touch screen (a test asks for the touch controls as a desktop does).
const Engines = {
  chromium: {
    emulatesTouch: true,
    launch: { browser: 'chrome', executablePath: '/usr/bin/chromium', headless: 'new',
              args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--window-size=1024,900'] },
  },
  firefox: {
    emulatesTouch: false,
    launch: { browser: 'firefox', executablePath: '/usr/lib/firefox-esr/firefox-esr', headless: true,
              args: ['--width=1024', '--height=900'], extraPrefsFirefox: { 'media.cubeb.force_mock_context': true } },
  },
};
const engine = process.env.WENDLE_BROWSER || 'chromium';
if (!Engines[engine]) throw new Error('WENDLE_BROWSER names no engine the tests know: ' + engine);
const engineEmulatesTouch = Engines[engine].emulatesTouch;

// The headless browser through the driver's puppeteer-core. The folder is resolved first: a
// relative one (as `make bench` names it) would be looked up as a package's name.
function launch(driver = driverDir, which = engine) {
  const puppeteer = require(path.resolve(driver, 'node_modules', 'puppeteer-core'));
  return puppeteer.launch(Engines[which].launch);
}

function watchErrors(page, errors) {
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(String(error)));
}

// WENDLE_PAGE_THREAD=1 runs a test's tabs as a browser without a worker's canvas does,
// the program on the page's own thread.
const OnPageThread = process.env.WENDLE_PAGE_THREAD === '1';

// A new tab of the browser's size whose console errors go to `errors`, still blank, for a
// test that watches its requests from the start.
async function newPage(browser, errors, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport || Viewport);
  if (OnPageThread) await page.evaluateOnNewDocument(() => { delete window.OffscreenCanvas; });
  watchErrors(page, errors);
  return page;
}

async function openPage(browser, address, query, errors, viewport) {
  const page = await newPage(browser, errors, viewport);
  await page.goto(address + (query || ''));
  return page;
}

const screenOf = (page) => page.evaluate(() => {
  const screen = window.wendle.screen();
  return screen && { mode: screen.mode, width: screen.width, height: screen.height,
                     pixels: Array.from(screen.pixels, (v) => v.toString(16).padStart(2, '0')).join('') };
});

// The page's screen once its pixels are `pixels` (as indexed_png's pictureOf writes them),
// or the last one read in 5 seconds (null while the program draws none).
const ScreenWaitMs = 5000;
async function screenBecomes(page, pixels) {
  let screen = null;
  for (let waited = 0; waited < ScreenWaitMs; waited += 50) {
    screen = await screenOf(page);
    if (screen && screen.pixels === pixels) break;
    await sleep(50);
  }
  return screen;
}

// Waits until the page's screen is the desktop build's after the same keys.
const expectScreen = (page, demo, what) => expectPicture(page, nativeScreen(demo), what);

// Waits until the page's screen is `expected` (as indexed_png's pictureOf reads it).
async function expectPicture(page, expected, what) {
  const screen = await screenBecomes(page, expected.pixels);
  assert.ok(screen, what + ': no screen');
  assert.deepStrictEqual([screen.width, screen.height], [expected.width, expected.height], what + ': screen size');
  assert.ok(screen.pixels === expected.pixels, what + ': the screen differs from the desktop build\'s');
  return expected;
}

// Keys as a player types them, `gapMs` apart.
async function type(page, keys, gapMs = 120) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await sleep(gapMs);
  }
}

const waitFor = (page, fn, arg, timeout) => page.waitForFunction(fn, { timeout: timeout || 20000, polling: 50 }, arg);
const titleShown = (page, timeout) => waitFor(page, () => window.wendle.firstDrawMs() !== null, undefined, timeout);

// A page opened with `query` that refuses it: its message matches `words` and, a while
// later, the game has drawn nothing. Hands the page back open.
const RefusedWatchMs = 300;
async function refusedPage(browser, address, query, words, timeout) {
  const page = await openPage(browser, address, query, []);
  await waitFor(page, () => !document.getElementById('message').hidden, undefined, timeout);
  const text = await page.evaluate(() => document.getElementById('message-text').textContent);
  assert.match(text, words, query);
  await sleep(RefusedWatchMs);
  assert.strictEqual(await page.evaluate(() => window.wendle.firstDrawMs()), null, query + ' started the game');
  return page;
}

const figureOf = (page) => page.evaluate(() => {
  const state = window.wendle.state();
  return state ? [state.run.figureX, state.run.figureY] : null;
});

// From now on the keys the window sees are kept, as "down:key" and "up:key"; takeSeen
// hands over those seen since its last call.
const recordKeys = (page) => page.evaluate(() => {
  window.seenKeys = [];
  for (const type of ['keydown', 'keyup']) {
    window.addEventListener(type, (event) => window.seenKeys.push(type.slice(3) + ':' + event.key), true);
  }
});
const takeSeen = (page) => page.evaluate(() => window.seenKeys.splice(0));

const rectOf = (page, selector) => page.evaluate((selector) => {
  const box = document.querySelector(selector).getBoundingClientRect();
  return { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height };
}, selector);

// The picture is 4:3 within 1 %, inside the window, and the document cannot scroll.
async function expectShape(page, what) {
  const box = await rectOf(page, '#screen');
  const view = await page.evaluate(() => ({ width: window.innerWidth, height: window.innerHeight }));
  const shape = box.width / box.height;
  assert.ok(Math.abs(shape / (4 / 3) - 1) < 0.01, what + ': the picture is ' + box.width + ' x ' + box.height);
  assert.ok(box.left >= 0 && box.top >= 0 && box.right <= view.width + 0.5 && box.bottom <= view.height + 0.5,
            what + ': the picture reaches outside the window: ' + JSON.stringify(box));
  const scroll = await page.evaluate(() => {
    window.scrollTo(0, 10000);
    document.scrollingElement.scrollTop = 10000;
    return { y: window.scrollY, top: document.scrollingElement.scrollTop,
             height: document.documentElement.scrollHeight, inner: window.innerHeight,
             width: document.documentElement.scrollWidth, innerWidth: window.innerWidth };
  });
  assert.ok(scroll.y === 0 && scroll.top === 0 && scroll.height <= scroll.inner && scroll.width <= scroll.innerWidth,
            what + ': the page scrolls: ' + JSON.stringify(scroll));
  return box;
}

// Holds a control for a while: how far right the figure got at most meanwhile (it may
// reach lava or a wall and start again, so the furthest point counts, not the last).
const HoldMs = 800;
async function furthestRightWhileHeld(page, press, release) {
  const start = await figureOf(page);
  let furthest = start[0];
  await press();
  for (let held = 0; held < HoldMs; held += 100) {
    await sleep(100);
    furthest = Math.max(furthest, (await figureOf(page))[0]);
  }
  await release();
  await sleep(200);
  return { start, furthest };
}

// Runs the test's steps with a server and a browser, fails on a console error, prints
// its figures and cleans up. `from` names the site, source and driver folders where the
// command line is not a test's.
function run(name, steps, from = {}) {
  (async () => {
    const context = { browser: null, address: null, server: null, errors: [], figures: [] };
    let failed = false;
    try {
      Object.assign(context, await serve(from.site, from.sourceDir));
      context.browser = await launch(from.driverDir);
      await steps(context);
      assert.deepStrictEqual(context.errors, [], 'the console shows errors');
      if (context.figures.length > 0) console.log(name + ' measured: ' + context.figures.join('; '));
    } catch (error) {
      console.error(error.stack || String(error));
      failed = true;
    } finally {
      if (context.browser) await context.browser.close();
      if (context.server) context.server.kill();
      fs.rmSync(work, { recursive: true, force: true });
    }
    process.exit(failed ? 1 : 0);
  })();
}

module.exports = {
  assert, fs, path, site, native, sourceDir, windowKeyTable, work, Viewport, engine, engineEmulatesTouch, sleep,
  nativeScreenOf, nativeScreen, serve, launch, watchErrors, newPage, openPage, screenOf, screenBecomes, expectScreen,
  expectPicture, expectShape, rectOf, type, waitFor, titleShown, refusedPage, figureOf, recordKeys, takeSeen,
  furthestRightWhileHeld, run,
};
