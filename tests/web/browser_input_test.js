// The page's other inputs and its memory: a gamepad (a stub of navigator.getGamepads)
// chooses from the menus with Start and moves the figure with its d-pad, stick and a
// button mapped in the settings, and plays alone from the title to the end (north
// answers y, east n, Back asks first in the page's question); the settings survive a reload, and "arrow keys steer"
// (off by default) makes the arrows the letters; a hidden tab stands still (no frames,
// no music, the sound suspended) and goes on where it was without catching up.
// Usage: node browser_input_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, sleep, expectScreen, type, titleShown, watchErrors, furthestRightWhileHeld, waitFor, figureOf,
        run } = require('./browser_common');

const Button = { a: 0, b: 1, y: 3, back: 8, start: 9, dpright: 15 };
const MinSteps = 20;  // how far right a held button must take the figure
const HiddenMs = 2600;

// A gamepad the page finds through navigator.getGamepads, set by the test.
function installGamepad() {
  const pad = { index: 0, id: 'stub gamepad', connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
                buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
  window.stubGamepad = pad;
  navigator.getGamepads = () => [pad];
}

const setButton = (page, index, pressed) => page.evaluate((index, pressed) => {
  window.stubGamepad.buttons[index] = { pressed, value: pressed ? 1 : 0 };
}, index, pressed);
const setStick = (page, x) => page.evaluate((x) => { window.stubGamepad.axes[0] = x; }, x);

async function pressButton(page, index) {
  await setButton(page, index, true);
  await sleep(100);
  await setButton(page, index, false);
  await sleep(100);
}

const questionShown = (page) => page.evaluate(() => !document.getElementById('escape-question').hidden);

// The pad alone, through every screen: Start, Start, north (y) to play; Start pauses and
// goes on; Back asks, east (n) keeps playing, Back and Back again end the game.
async function padAlone(browser, address, errors) {
  const page = await browser.newPage();
  watchErrors(page, errors);
  await page.evaluateOnNewDocument(installGamepad);
  await page.goto(address + '?mute=1');
  await titleShown(page);
  await expectScreen(page, '', 'the title');
  const steps = [[Button.start, '1'], [Button.start, '1 1'], [Button.y, '1 1 y']];
  for (const [button, keys] of steps) {
    await pressButton(page, button);
    await expectScreen(page, keys, 'after the pad gave ' + keys);
  }
  // One step right: with one life the figure must not be steered into lava.
  const start = await figureOf(page);
  await pressButton(page, Button.dpright);
  assert.ok((await figureOf(page))[0] > start[0], 'the d-pad did not steer');
  // Start during play pauses, and Start again goes on.
  await pressButton(page, Button.start);
  await waitFor(page, () => window.wendle.state().paused === true);
  await pressButton(page, Button.start);
  await waitFor(page, () => window.wendle.state().paused !== true);
  await pressButton(page, Button.back);
  assert.ok(await questionShown(page), 'Back did not ask first');
  assert.strictEqual(await page.evaluate(() => window.wendle.ended()), null, 'Back ended the game at once');
  await pressButton(page, Button.b);
  assert.ok(!(await questionShown(page)), 'east (n) did not keep playing');
  await pressButton(page, Button.back);
  await pressButton(page, Button.back);
  await waitFor(page, () => window.wendle.ended() !== null);
  assert.strictEqual((await page.evaluate(() => window.wendle.state())).ended, 'endProgram', 'Back twice');
  await page.close();
}

async function held(page, press, release, what) {
  const { start, furthest } = await furthestRightWhileHeld(page, press, release);
  assert.ok(furthest - start[0] >= MinSteps, what + ' moved the figure from ' + start + ' to ' + furthest);
}

async function newGame(page, address) {
  await page.goto(address + '?mute=1');
  await titleShown(page);
  await expectScreen(page, '', 'the title');
  for (const step of ['1', '1 1']) {  // Start chooses the menus' first entry
    await setButton(page, Button.start, true);
    await sleep(100);
    await setButton(page, Button.start, false);
    await expectScreen(page, step, 'after Start');
  }
  await type(page, ['n']);
  await expectScreen(page, '1 1 n', 'play');
}

// Each way to go right, in a game of its own (the figure may meet a wall or lava).
async function gamepad(browser, address, errors) {
  const page = await browser.newPage();
  watchErrors(page, errors);
  await page.evaluateOnNewDocument(installGamepad);
  await newGame(page, address);
  await held(page, () => setButton(page, Button.dpright, true), () => setButton(page, Button.dpright, false),
             'holding the d-pad right');
  await newGame(page, address);
  await held(page, () => setStick(page, 0.9), () => setStick(page, 0), 'leaning the stick right');
  // The settings map the south button to "p" instead of the jump.
  await page.click('#settings-open');
  await page.select('select[data-button="a"]', 'p');
  await page.click('#settings-close');
  await newGame(page, address);
  await held(page, () => setButton(page, Button.a, true), () => setButton(page, Button.a, false),
             'holding the south button mapped to p');
  await page.evaluate(() => localStorage.clear());
  await page.close();
}

async function settingsKept(browser, address, errors) {
  const page = await browser.newPage();
  watchErrors(page, errors);
  await page.goto(address);
  await titleShown(page);
  const arrowRight = async () => {
    const before = await page.evaluate(() => window.wendle.keystrokes());
    await type(page, ['ArrowRight']);
    return (await page.evaluate(() => window.wendle.keystrokes())).slice(before.length).trim();
  };
  assert.strictEqual(await arrowRight(), '004d', 'the arrow gives its own keystroke by default');
  await page.click('#settings-open');
  await page.click('#set-arrows');
  await page.click('#set-mute');
  await page.$eval('#set-volume', (slider) => { slider.value = '0.4'; slider.dispatchEvent(new Event('input')); });
  await page.select('#set-touch', 'on');
  await page.select('select[data-button="start"]', '2');
  await page.click('#settings-close');
  await page.reload();
  await titleShown(page);
  const kept = await page.evaluate(() => ({
    arrows: document.getElementById('set-arrows').checked, mute: document.getElementById('set-mute').checked,
    volume: document.getElementById('set-volume').value, touch: document.body.classList.contains('touch'),
    start: document.querySelector('select[data-button="start"]').value, muted: window.wendle.audio().muted,
    button: document.getElementById('mute').textContent }));
  assert.deepStrictEqual(kept, { arrows: true, mute: true, volume: '0.4', touch: true, start: '2', muted: true,
                                 button: 'Sound: off' }, 'the settings after a reload');
  assert.strictEqual(await arrowRight(), '70', 'the arrow steers as p');
  // Keys typed into the open panel are the panel's.
  await page.click('#settings-open');
  const before = await page.evaluate(() => window.wendle.keystrokes());
  await type(page, ['1']);
  assert.strictEqual(await page.evaluate(() => window.wendle.keystrokes()), before, 'a key reached the game under the panel');
  await type(page, ['Escape']);
  assert.ok(await page.evaluate(() => document.getElementById('settings').hidden), 'Escape closes the panel');
  await page.evaluate(() => localStorage.clear());
  await page.close();
}

const progress = (page) => page.evaluate(() => ({ frame: window.wendle.state().frame,
                                                  samples: window.wendle.audio().samplesRendered,
                                                  sound: window.wendle.audio().state }));

async function hiddenTab(browser, address, errors, figures) {
  const page = await browser.newPage();
  watchErrors(page, errors);
  await page.goto(address);
  await titleShown(page);
  await type(page, ['1', '1', 'n']);
  await expectScreen(page, '1 1 n', 'play');
  const start = await progress(page);
  const startedAt = Date.now();
  await sleep(1000);
  const paced = await progress(page);
  const pace = (paced.frame - start.frame) / ((Date.now() - startedAt) / 1000);
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(600);  // the page sees it is hidden within a wait
  const hidden = await progress(page);
  assert.strictEqual(await page.evaluate(() => document.visibilityState), 'hidden');
  await sleep(HiddenMs - 600);
  const stillHidden = await progress(page);
  assert.strictEqual(stillHidden.frame, hidden.frame, 'frames ran in the hidden tab');
  assert.strictEqual(stillHidden.samples, hidden.samples, 'the music went on in the hidden tab');
  assert.strictEqual(stillHidden.sound, 'suspended', 'the sound in the hidden tab');
  await page.bringToFront();
  await other.close();
  const shownAt = Date.now();
  await sleep(1000);
  const shown = await progress(page);
  const seconds = (Date.now() - shownAt) / 1000;
  assert.ok(shown.frame > hidden.frame, 'the game did not go on');
  // Catching up would add the hidden time's frames; half of them is the bound.
  assert.ok(shown.frame - hidden.frame < pace * (seconds + HiddenMs / 1000 / 2),
            (shown.frame - hidden.frame) + ' frames in ' + seconds + ' s after showing at ' + pace.toFixed(0) +
            ' a second before: a burst of catching up');
  assert.strictEqual(shown.sound, 'running', 'the sound after showing');
  figures.push('play at ' + pace.toFixed(0) + ' frames a second; hidden 2.6 s: 0 frames; shown again ' +
               seconds.toFixed(1) + ' s: ' + (shown.frame - hidden.frame) + ' frames');
  await page.close();
}

run('browser_input', async ({ browser, address, errors, figures }) => {
  await gamepad(browser, address, errors);
  await padAlone(browser, address, errors);
  await settingsKept(browser, address, errors);
  await hiddenTab(browser, address, errors, figures);
});
