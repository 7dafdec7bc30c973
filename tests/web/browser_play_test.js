// The page in headless Chromium, as a player meets it: it shows the title picture, typed
// keys reach the game and the canvas shows what the desktop build shows after the same
// keys, a level's demo completes its level and ends on the desktop's screen, the sound runs
// after a key, Escape ends the program and the page says so, bad parameters start nothing
// but offer a way back, unknown ones are ignored, and the console stays free of errors.
// Prints the load time, the pace and the processor time it sees.
// Usage: node browser_play_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, fs, path, native, sourceDir, work, engine, sleep, nativeScreenOf, expectScreen, expectPicture,
        expectShape, type, waitFor, titleShown, openPage, refusedPage, launch, run } = require('./browser_common');
const { execFileSync } = require('child_process');

const MeasureMs = 4000;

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

// The canvas shows those palette indices: it holds the picture enlarged by whole factors,
// every pixel a block of the palette's colour for its index.
async function expectCanvasShows(page, picture, what) {
  const result = await page.evaluate(async (picture) => {
    const canvas = await window.wendle.canvasPixels();
    const image = canvas.data;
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

async function playWithKeys(browser, address, errors, measured) {
  const page = await openPage(browser, address, '', errors);
  await titleShown(page);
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

// The last level's demo ends on the ending, which waits for the player: the page holds
// the desktop's last screen there while the keyboard takes over.
async function levelDemo(browser, address, errors) {
  const expected = nativeScreenOf(path.join(sourceDir, 'data', 'demos', 'level22.demo'), ['--warp', '22']);
  const page = await openPage(browser, address, '?demo=demos/level22.demo&warp=22&mute=1', errors);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.events.length > 0; });
  const state = await page.evaluate(() => window.wendle.state());
  assert.deepStrictEqual([state.events[0].level, state.events[0].outcome], [21, 'Completed'], 'the demo completes its level');
  await expectPicture(page, expected, 'the end of the level demo');
  assert.strictEqual(await page.evaluate(() => window.wendle.state().ended), null,
                     'the keyboard takes over when the demo runs out');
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
  // The ending's 640 x 480 mode is 4:3 too, whole in the window.
  await waitFor(page, () => { const s = window.wendle.screen(); return s && s.mode === '640x480x16'; }, null, 60000);
  await expectShape(page, 'the ending');
  await page.close();
}

// A bad parameter starts nothing and says what is wrong in plain words, with a link that
// starts the game normally; a parameter the page does not know is ignored.
async function parameters(browser, address, errors) {
  const cases = [
    ['?warp=99', /^The parameter warp: levels are numbered 1 to 22$/],
    ['?warp=0x5', /^The parameter warp: levels are numbered 1 to 22$/],
    ['?demo=demos/level05.demo%00x', /inside the game's data folder.*level05\.demo\\x00x/],
    ['?demo=../wendle.PED', /inside the game's data folder/],
    ['?demo=/data/demos/level04.demo', /inside the game's data folder/],
    ['?fps=100000', /fps must be a whole number of frames a second from 1 to 1000, or 0/],
    ['?fps=-1', /fps must be/],
    ['?mute=yes', /mute must be 0 or 1/],
    ['?keys=qwerty', /keys must be position, not "qwerty"/],
    ['?colours=bright', /colours must be assist, not "bright"/],
    ['?demo=demos/none.demo', /could not start: .*none\.demo/],
  ];
  for (const [query, expected] of cases) {
    const page = await refusedPage(browser, address, query, expected);
    const link = await page.$('#restart:not([hidden])');
    assert.ok(link, query + ': no way back');
    await Promise.all([page.waitForNavigation(), link.click()]);
    assert.strictEqual(new URL(page.url()).search, '', query + ': the link keeps the parameters');
    await titleShown(page);
    await page.close();
  }
  // Sites add their own parameters to shared links: the page starts as without them.
  const notes = [];
  const page = await openPage(browser, address, '?utm_source=x&fps=1000', errors);
  page.on('console', (message) => notes.push(message.text()));
  await titleShown(page);
  await expectScreen(page, '', 'the title with an unknown parameter');
  await page.reload();
  await titleShown(page);
  assert.ok(notes.some((note) => /ignoring the parameter "utm_source"/.test(note)), 'the console notes the parameter');
  await page.close();
}

// The hook answers null, never an exception, before the program is ready (its script has
// run, its wasm has not come).
async function hookBeforeReady(browser, address) {
  const page = await browser.newPage();
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().endsWith('/wendle.wasm')) return;  // held back: the program never gets ready
    request.continue();
  });
  await page.goto(address, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.WendlePage.glue !== undefined, { timeout: 20000, polling: 50 });
  const answers = await page.evaluate(() => [window.wendle.state(), window.wendle.screen(), window.wendle.ended(),
                                             window.wendle.firstDrawMs()]);
  assert.deepStrictEqual(answers, [null, null, null, null], 'the hook before the program is ready');
  await page.close();
}

run('browser_play', async ({ browser, address, errors, figures }) => {
  // Another engine runs the level demo alone: the rest tries the page's own code, the same
  // in any browser, and the wasm's speed, which Chromium measures.
  if (engine !== 'chromium') return levelDemo(browser, address, errors);
  const measured = {};
  await hookBeforeReady(browser, address);
  await playWithKeys(browser, address, errors, measured);
  await levelDemo(browser, address, errors);
  await wholeGame(browser, address, errors);
  await parameters(browser, address, errors);
  figures.push('title shown ' + measured.titleShownMs.toFixed(0) + ' ms after loading', 'menu ' +
               measured.menuCores.toFixed(3) + ' cores', 'play ' + measured.playCores.toFixed(3) + ' cores at ' +
               measured.playFramesPerSecond.toFixed(1) + ' frames a second');
});
