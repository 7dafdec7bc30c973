// The page in headless Chromium, as a player meets it: it shows the title picture, typed
// keys reach the game and the canvas shows what the desktop build shows after the same
// keys, a level's demo completes its level, the sound runs after a key, Escape ends the
// program and the page says so, bad parameters start nothing, and the console stays
// free of errors. Prints the load time, the pace and the processor time it sees.
// Usage: node browser_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const assert = require('assert');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pictureOf } = require('./indexed_png');

const [site, native, sourceDir, driverDir] = process.argv.slice(2);
const puppeteer = require(path.join(driverDir, 'node_modules', 'puppeteer-core'));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'wendle-web-'));
const Viewport = { width: 1024, height: 900 };
const MeasureMs = 4000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The desktop build's screen after the keys of `demo`, headless.
function nativeScreen(demo) {
  const file = path.join(work, 'keys.demo');
  fs.writeFileSync(file, demo + '\n');
  const screen = path.join(work, 'screen.png');
  execFileSync(native, ['--headless', '--data', path.join(sourceDir, 'data'), '--demo', file, '--screen', screen]);
  return pictureOf(screen);
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('node', [path.join(sourceDir, 'web', 'serve.js'), site, '0']);
    server.stdout.on('data', (text) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(text));
      if (found) resolve({ server, address: found[0] });
    });
    server.on('error', reject);
  });
}

// Processor seconds of a process and all its descendants (Chromium's many processes).
function cpuSeconds(rootPid) {
  const ticks = Number(execFileSync('getconf', ['CLK_TCK']).toString());
  const parents = {};
  const times = {};
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync('/proc/' + entry + '/stat', 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents[entry] = fields[1];
      times[entry] = Number(fields[11]) + Number(fields[12]);
    } catch (error) { /* the process has gone */ }
  }
  const inTree = (pid) => { for (let p = pid; p && p !== '0'; p = parents[p]) if (p === String(rootPid)) return true; return false; };
  return Object.keys(times).filter(inTree).reduce((sum, pid) => sum + times[pid], 0) / ticks;
}

async function cpuShare(browser, ms) {
  const pid = browser.process().pid;
  const before = cpuSeconds(pid);
  await sleep(ms);
  return (cpuSeconds(pid) - before) / (ms / 1000);
}

async function openPage(browser, address, query, errors) {
  const page = await browser.newPage();
  await page.setViewport(Viewport);
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(address + (query || ''));
  return page;
}

const screenOf = (page) => page.evaluate(() => {
  const screen = window.wendle.screen();
  return screen && { mode: screen.mode, width: screen.width, height: screen.height,
                     pixels: Array.from(screen.pixels, (v) => v.toString(16).padStart(2, '0')).join('') };
});

// Waits until the page's screen is the desktop build's after the same keys.
async function expectScreen(page, demo, what) {
  const expected = nativeScreen(demo);
  let screen = null;
  for (let waited = 0; waited < 5000; waited += 50) {
    screen = await screenOf(page);
    if (screen && screen.pixels === expected.pixels) break;
    await sleep(50);
  }
  assert.ok(screen, what + ': no screen');
  assert.deepStrictEqual([screen.width, screen.height], [expected.width, expected.height], what + ': screen size');
  assert.ok(screen.pixels === expected.pixels, what + ': the screen differs from the desktop build\'s');
  return expected;
}

// The canvas shows those palette indices: it holds the picture enlarged by whole factors,
// every pixel a block of the palette's colour for its index.
async function expectCanvasShows(page, picture, what) {
  const result = await page.evaluate((picture) => {
    const canvas = document.getElementById('screen');
    const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const factorX = canvas.width / picture.width;
    const factorY = canvas.height / picture.height;
    if (!Number.isInteger(factorX) || !Number.isInteger(factorY)) return { factorX, factorY };
    let wrong = 0;
    for (let y = 0; y < canvas.height; y += 1) {
      for (let x = 0; x < canvas.width; x += 1) {
        const index = parseInt(picture.pixels.substr(2 * (Math.floor(y / factorY) * picture.width + Math.floor(x / factorX)), 2), 16);
        const at = 4 * (y * canvas.width + x);
        const shown = [image[at], image[at + 1], image[at + 2]].map((v) => v.toString(16).padStart(2, '0')).join('');
        if (shown !== picture.palette.substr(6 * index, 6)) wrong += 1;
      }
    }
    return { factorX, factorY, wrong };
  }, picture);
  assert.ok(Number.isInteger(result.factorX) && Number.isInteger(result.factorY),
            what + ': the canvas is not the picture enlarged by whole factors');
  assert.strictEqual(result.wrong, 0, what + ': ' + result.wrong + ' canvas pixels show another colour');
  const shape = await page.evaluate(() => { const r = document.getElementById('screen').getBoundingClientRect(); return r.width / r.height; });
  assert.ok(Math.abs(shape - 4 / 3) < 0.01, what + ': the picture is shown at ' + shape + ', not 4:3');
}

async function type(page, keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await sleep(120);
  }
}

const waitFor = (page, fn, arg) => page.waitForFunction(fn, { timeout: 20000, polling: 50 }, arg);

async function playWithKeys(browser, address, errors, measured) {
  const page = await openPage(browser, address, '', errors);
  await waitFor(page, () => window.wendle.firstDrawMs() !== null);
  measured.titleShownMs = await page.evaluate(() => window.wendle.firstDrawMs());
  const title = await expectScreen(page, '', 'the title');
  await expectCanvasShows(page, title, 'the title');
  await sleep(500);
  measured.menuCores = await cpuShare(browser, MeasureMs);

  // Every game key is the game's alone: the page neither scrolls nor moves the focus.
  await page.evaluate(() => {
    window.wendleKeysLeftToPage = [];
    window.addEventListener('keydown', (event) => { if (!event.defaultPrevented) window.wendleKeysLeftToPage.push(event.key); });
  });
  await type(page, ['1']);
  await expectScreen(page, '1', 'the character menu');
  await type(page, ['1']);
  await expectScreen(page, '1 1', 'the difficulty question');
  await type(page, ['n', 'p', 'p', 'a']);
  const play = await expectScreen(page, '1 1 n p p a', 'play after moves');
  await expectCanvasShows(page, play, 'play after moves');
  assert.deepStrictEqual(await page.evaluate(() => window.wendleKeysLeftToPage), [], 'game keys reached the page');

  const audio = await page.evaluate(() => window.wendle.audio());
  assert.strictEqual(audio.state, 'running', 'the audio runs after a key');
  assert.ok(audio.samplesRendered > 0 && audio.samplesPlayed > 0, 'the sequencer rendered samples into the audio');
  assert.ok(await page.evaluate(() => document.getElementById('hint').hidden), 'the sound hint stays once the sound runs');

  const first = await page.evaluate(() => ({ frame: window.wendle.state().frame, at: performance.now() }));
  measured.playCores = await cpuShare(browser, MeasureMs);
  const last = await page.evaluate(() => ({ frame: window.wendle.state().frame, at: performance.now() }));
  measured.playFramesPerSecond = (last.frame - first.frame) / ((last.at - first.at) / 1000);

  await type(page, ['Escape']);
  await waitFor(page, () => window.wendle.ended() !== null);
  const state = await page.evaluate(() => window.wendle.state());
  assert.strictEqual(state.ended, 'endProgram', 'Escape ends the program');
  const message = await page.evaluate(() => document.getElementById('message-text').textContent);
  assert.strictEqual(message, 'The game has ended.');
  assert.ok(!(await page.evaluate(() => document.getElementById('again').hidden)), 'the page offers another game');
  await page.close();
}

async function levelDemo(browser, address, errors) {
  const page = await openPage(browser, address, '?demo=demos/level05.demo&warp=5&mute=1', errors);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.events.length > 0; });
  const state = await page.evaluate(() => window.wendle.state());
  assert.deepStrictEqual([state.events[0].level, state.events[0].outcome], [4, 'Completed'], 'the demo completes its level');
  assert.strictEqual(state.ended, null, 'the keyboard takes over when the demo runs out');
  await page.close();
}

// A browser that holds the sound back until the player acts (headless Chromium lets it
// play, so the page's audio is made to start suspended here): the page says so, the
// music runs on the clock meanwhile, and the first key lets the sound out.
async function soundHint(browser, address, errors) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    const Original = window.AudioContext;
    window.AudioContext = function HeldBack() {
      const context = new Original();
      context.suspend();
      return context;
    };
  });
  await page.setViewport(Viewport);
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(address);
  await waitFor(page, () => window.wendle.firstDrawMs() !== null && window.wendle.audio().state === 'suspended');
  await sleep(300);
  const before = await page.evaluate(() => window.wendle.audio());
  assert.ok(!(await page.evaluate(() => document.getElementById('hint').hidden)), 'the page asks for a key or a click');
  assert.ok(before.samplesRendered > 0 && before.samplesPlayed === 0, 'the sequencer runs on the clock meanwhile');
  await type(page, ['x']);
  await waitFor(page, () => window.wendle.audio().state === 'running' && window.wendle.audio().samplesPlayed > 0);
  assert.ok(await page.evaluate(() => document.getElementById('hint').hidden), 'the hint goes once the sound runs');
  await page.close();
}

// The whole game from its demo, unpaced: every screen, wait and tune of it runs through
// the page's suspended stack, and the outcome log is the desktop build's.
async function wholeGame(browser, address, errors) {
  const stateFile = path.join(work, 'whole_game.json');
  execFileSync(native, ['--headless', '--data', path.join(sourceDir, 'data'), '--demo',
                        path.join(sourceDir, 'data', 'demos', 'whole_game.demo'), '--state', stateFile]);
  const expected = JSON.parse(fs.readFileSync(stateFile, 'utf8'));
  const page = await openPage(browser, address, '?demo=demos/whole_game.demo&fps=0&mute=1', errors);
  await page.waitForFunction((count) => { const s = window.wendle.state(); return s && s.events.length >= count; },
                             { timeout: 120000, polling: 200 }, expected.events.length);
  const state = await page.evaluate(() => window.wendle.state());
  assert.deepStrictEqual(state.events, expected.events, 'the whole game ends otherwise in the page');
  await page.close();
}

async function badParameters(browser, address) {
  const cases = [
    ['?warp=99', /--warp/],
    ['?demo=../wendle.PED', /inside the game's data folder/],
    ['?demo=/data/demos/level04.demo', /inside the game's data folder/],
    ['?speed=3', /Unknown parameter "speed"/],
    ['?demo=demos/none.demo', /could not start: .*none\.demo/],
  ];
  for (const [query, expected] of cases) {
    const page = await openPage(browser, address, query, []);
    await waitFor(page, () => !document.getElementById('message').hidden);
    const text = await page.evaluate(() => document.getElementById('message-text').textContent);
    assert.match(text, expected, query);
    await sleep(300);
    assert.strictEqual(await page.evaluate(() => window.wendle.firstDrawMs()), null, query + ' started the game');
    await page.close();
  }
}

(async () => {
  const { server, address } = await serve();
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: 'new',
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--window-size=1024,900'],
  });
  let failed = false;
  try {
    const errors = [];
    const measured = {};
    await playWithKeys(browser, address, errors, measured);
    await levelDemo(browser, address, errors);
    await soundHint(browser, address, errors);
    await wholeGame(browser, address, errors);
    await badParameters(browser, address);
    assert.deepStrictEqual(errors, [], 'the console shows errors');
    console.log('measured: title shown ' + measured.titleShownMs.toFixed(0) + ' ms after loading; menu ' +
                measured.menuCores.toFixed(3) + ' cores; play ' + measured.playCores.toFixed(3) + ' cores at ' +
                measured.playFramesPerSecond.toFixed(1) + ' frames a second');
  } catch (error) {
    console.error(error.stack || String(error));
    failed = true;
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(work, { recursive: true, force: true });
  }
  process.exit(failed ? 1 : 0);
})();
