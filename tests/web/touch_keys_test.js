// Each touch control presses the key the game reads for what its face shows (the keys
// of the README's table: q up, a down, o left, p right, space jumps, the menus' digits and
// answers), found by what a person sees, not by the key the page gave it; and the Escape
// control presses Escape only once its question is answered yes.
// Usage: node touch_keys_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, openPage, titleShown, waitFor, recordKeys, takeSeen, run } = require('./browser_common');

const Phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const GameKeys = [
  ['\u25b2', 'q'], ['\u25bc', 'a'], ['\u25c0', 'o'], ['\u25b6', 'p'], ['Jump', ' '],
  ['1', '1'], ['2', '2'], ['3', '3'], ['4', '4'], ['Y', 'y'], ['N', 'n'],
];

async function tapFace(page, face) {
  const handle = await page.evaluateHandle((face) => [...document.querySelectorAll('#dpad button, #buttons button')]
    .find((button) => button.textContent === face && button.getBoundingClientRect().width > 0), face);
  assert.ok(await handle.evaluate((button) => Boolean(button)), 'no visible control shows ' + face);
  await handle.tap();
}

run('touch_keys_test', async ({ browser, address, errors }) => {
  const page = await openPage(browser, address, '?mute=1', errors, Phone);
  await titleShown(page);
  await recordKeys(page);
  for (const [face, key] of GameKeys) {
    await tapFace(page, face);
    assert.deepStrictEqual(await takeSeen(page), ['down:' + key, 'up:' + key], 'the control ' + face);
  }
  await tapFace(page, 'Esc');
  await waitFor(page, () => !document.getElementById('escape-question').hidden);
  assert.deepStrictEqual(await takeSeen(page), [], 'Esc pressed a key before its question was answered');
  await page.tap('#escape-no');
  assert.deepStrictEqual(await takeSeen(page), [], 'answering no pressed a key');
  await tapFace(page, 'Esc');
  await waitFor(page, () => !document.getElementById('escape-question').hidden);
  await page.tap('#escape-yes');
  assert.deepStrictEqual(await takeSeen(page), ['down:Escape', 'up:Escape'], 'answering yes');
});
