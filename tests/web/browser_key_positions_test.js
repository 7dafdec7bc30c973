// Keys by position in the page: with ?keys=position (or the Settings panel's choice, from
// the next start) an AZERTY keyboard's events play as QWERTY's keys in the same places:
// the key marked "&" (Digit1) chooses 1, the one marked "q" (KeyA) steers down as a,
// Shift keeps a letter upper case; by default the same events read as the layout types.
// Usage: node browser_key_positions_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, sleep, openPage, expectScreen, titleShown, figureOf, run } = require('./browser_common');

const GapMs = 120;
const HoldMs = 800;

// KeyboardEvents as an AZERTY keyboard sends them: what it prints, and the physical key.
const Azerty = {
  one: { key: '&', code: 'Digit1' },
  n: { key: 'n', code: 'KeyN' },
  down: { key: 'q', code: 'KeyA' },
  shiftedDown: { key: 'Q', code: 'KeyA', shiftKey: true },
  up: { key: 'a', code: 'KeyQ' },
  comma: { key: ',', code: 'KeyM' },
};

const send = (page, type, event) => page.evaluate((type, event) => {
  window.dispatchEvent(new KeyboardEvent(type, Object.assign({ bubbles: true, cancelable: true }, event)));
}, type, event);

async function tap(page, event) {
  await send(page, 'keydown', event);
  await send(page, 'keyup', event);
  await sleep(GapMs);
}

// The keystrokes (hex) the events gave the game.
async function keystrokesOf(page, events) {
  const before = await page.evaluate(() => window.wendle.keystrokes());
  for (const event of events) await tap(page, event);
  return (await page.evaluate(() => window.wendle.keystrokes())).slice(before.length).trim();
}

async function playedByPosition(page) {
  await titleShown(page);
  assert.strictEqual(await keystrokesOf(page, [Azerty.one, Azerty.one, Azerty.n]), '31 31 6e', 'the menus');
  await expectScreen(page, '1 1 n', 'play after "&", "&", "n"');
  assert.strictEqual(await keystrokesOf(page, [Azerty.shiftedDown, Azerty.up, Azerty.comma]), '41 71 6d',
                     'Shift+q, a and "," by position');
  const start = await figureOf(page);
  await send(page, 'keydown', Azerty.down);
  await sleep(HoldMs);
  await send(page, 'keyup', Azerty.down);
  const end = await figureOf(page);
  assert.ok(end[1] > start[1], 'holding the key marked q did not steer down: ' + start + ' to ' + end);
}

run('browser_key_positions', async ({ browser, address, errors, figures }) => {
  let page = await openPage(browser, address, '?mute=1&keys=position', errors);
  await playedByPosition(page);
  await page.close();
  page = await openPage(browser, address, '?mute=1', errors);
  await titleShown(page);
  assert.strictEqual(await keystrokesOf(page, [Azerty.one, Azerty.down]), '26 71', 'by default the layout counts');
  await page.click('#settings-open');
  await page.click('#set-positions');
  await page.click('#settings-close');
  await page.reload();
  await playedByPosition(page);
  await page.evaluate(() => localStorage.clear());
  await page.close();
  figures.push('AZERTY "&", "&", "n" start a game; its "q" key steers down');
});
