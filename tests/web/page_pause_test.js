// The page's pause and slow play in headless Chromium: the "Pause" button and the Pause
// key stand the game still (state().paused, keys dropped, frames and clock still) and go
// on; the Escape question, the settings panel and a lost focus hold it while they last
// (a key that comes as the question closes is the game's), the focus only while the
// panel's choice says so; ?speed=P marks the run assisted and a speed out of 25 to 100
// starts nothing and says why.
// Usage: node page_pause_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, expectScreen, openPage, sleep, titleShown, type, waitFor, run } = require('./browser_common');

const StillMs = 400;  // how long a paused game is watched for standing still
const pausedIs = (page, paused) => waitFor(page, (want) => {
  const state = window.wendle.state();
  return state && (state.paused === true) === want;
}, paused);
const figures = (page) => page.evaluate(() => {
  const state = window.wendle.state();
  return { frame: state.frame, clock: state.virtualSeconds, paused: state.paused };
});
// The Pause button follows every pause, told by the program, whatever began or ended it.
const buttonShows = (page, paused) => waitFor(page, (want) => {
  const button = document.getElementById('pause');
  return button.getAttribute('aria-pressed') === String(want) && button.textContent === (want ? 'Go on' : 'Pause');
}, paused);
const click = (page, id) => page.evaluate((id) => document.getElementById(id).click(), id);

// In the menu a key pressed while paused never arrives: after going on, "2" shows the
// instructions, which "1" (Play) would have left behind.
async function pausedMenu(page) {
  await click(page, 'pause');
  await pausedIs(page, true);
  await buttonShows(page, true);
  await type(page, ['1']);
  await page.keyboard.press('Pause');  // the key goes on as the button does
  await pausedIs(page, false);
  await buttonShows(page, false);
  await type(page, ['2']);
  await expectScreen(page, '2', 'the menu after a pause');
}

// In play, paused: no frame passes and the host's clock stands (the poll under way when
// the key came waits in the host); then the game goes on.
async function pausedPlay(page, context) {
  await type(page, ['Escape']);  // the instructions page's key goes back to the menu
  await type(page, ['1', '1', 'n']);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.frame > 20; });
  await page.keyboard.press('Pause');
  await pausedIs(page, true);
  const before = await figures(page);
  await sleep(StillMs);
  const after = await figures(page);
  assert.deepStrictEqual(after, before, 'the game went on while paused');
  await click(page, 'pause');
  await waitFor(page, (frame) => window.wendle.state().frame > frame, before.frame);
  context.figures.push('paused at frame ' + before.frame);
}

// The page's own holds: each stands the game still while it lasts.
async function pageHolds(page) {
  await page.evaluate(() => { document.getElementById('escape-question').hidden = false; });
  await pausedIs(page, true);
  await buttonShows(page, true);
  await click(page, 'escape-no');
  await pausedIs(page, false);
  await buttonShows(page, false);
  await click(page, 'settings-open');
  await pausedIs(page, true);
  const choice = await page.evaluate(() => document.getElementById('set-pause-focus').checked);
  assert.strictEqual(choice, true, 'pausing when the page loses the focus is on by default');
  await click(page, 'settings-close');
  await pausedIs(page, false);
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await pausedIs(page, true);
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  await pausedIs(page, false);
  await page.evaluate(() => document.getElementById('set-pause-focus').click());
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await sleep(StillMs);
  assert.strictEqual((await figures(page)).paused, undefined, 'paused on a lost focus the player let play on');
}

async function speed(browser, address, errors, value) {
  const page = await openPage(browser, address, '?mute=1&speed=' + value, errors);
  await waitFor(page, () => window.wendle.state() !== null || !document.getElementById('message').hidden);
  const result = await page.evaluate(() => ({
    assisted: window.wendle.state() ? window.wendle.state().assisted : null,
    message: document.getElementById('message').hidden ? '' : document.getElementById('message-text').textContent,
  }));
  await page.close();
  return result;
}

run('page_pause_test', async (context) => {
  const { browser, address, errors } = context;
  const page = await openPage(browser, address, '?mute=1', errors);
  await titleShown(page);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.polls > 0; });
  const start = await page.evaluate(() => window.wendle.state());
  assert.ok(!('paused' in start) && !('assisted' in start), 'a plain run says paused or assisted');
  await pausedMenu(page);
  await pageHolds(page);
  await pausedPlay(page, context);
  // "End it" closes the question and presses Escape at once: the game, held until then,
  // takes the key.
  await page.evaluate(() => { document.getElementById('escape-question').hidden = false; });
  await pausedIs(page, true);
  await click(page, 'escape-yes');
  await waitFor(page, () => window.wendle.ended() !== null);
  await page.close();

  for (const [value, assisted] of [['50', true], ['100', undefined], ['25', true]]) {
    const result = await speed(browser, address, errors, value);
    assert.strictEqual(result.message, '', '?speed=' + value + ' refused');
    assert.strictEqual(result.assisted, assisted, '?speed=' + value);
  }
  for (const value of ['24', '101', '5e1', '+50', 'half']) {
    const result = await speed(browser, address, errors, value);
    assert.match(result.message, /speed must be a whole number of per cent from 25 to 100/, '?speed=' + value);
  }
});
