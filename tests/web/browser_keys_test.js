// Every key of the page's key table typed into headless Chromium gives the keystrokes the
// window gives for the same key (the window's own answer, from window_key_table on SDL's
// dummy driver): the arrows, F1-F10, Enter, Backspace, Tab, Escape, characters with and
// without Shift, and keys that give none. Keys the game reads are the game's alone; keys
// it never reads (F1-F10, Tab, Ctrl shortcuts) keep their meaning in the browser.
// Usage: node browser_keys_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR WINDOW_KEY_TABLE
'use strict';
const { execFileSync } = require('child_process');
const { assert, windowKeyTable, sleep, openPage, titleShown, run } = require('./browser_common');

// Each key as the browser's physical key (KeyboardEvent.code), the window's (SDL's
// scancode name), the modifier held and the text a US layout types with it.
const Keys = [
  { code: 'ArrowUp', sdl: 'Up' }, { code: 'ArrowDown', sdl: 'Down' },
  { code: 'ArrowLeft', sdl: 'Left' }, { code: 'ArrowRight', sdl: 'Right' },
  ...Array.from({ length: 10 }, (_, i) => ({ code: 'F' + (i + 1), sdl: 'F' + (i + 1), browser: true })),
  { code: 'Enter', sdl: 'Return' }, { code: 'NumpadEnter', sdl: 'Keypad Enter' },
  { code: 'Backspace', sdl: 'Backspace' }, { code: 'Escape', sdl: 'Escape' },
  { code: 'Tab', sdl: 'Tab', browser: true },
  { code: 'KeyA', sdl: 'A', text: 'a' }, { code: 'KeyA', sdl: 'A', shift: true, text: 'A' },
  { code: 'KeyP', sdl: 'P', text: 'p' }, { code: 'KeyQ', sdl: 'Q', shift: true, text: 'Q' },
  { code: 'Digit1', sdl: '1', text: '1' }, { code: 'Digit1', sdl: '1', shift: true, text: '!' },
  { code: 'Digit2', sdl: '2', shift: true, text: '@' }, { code: 'Space', sdl: 'Space', text: ' ' },
  { code: 'Slash', sdl: '/', shift: true, text: '?' }, { code: 'Minus', sdl: '-', shift: true, text: '_' },
  { code: 'Equal', sdl: '=', shift: true, text: '+' }, { code: 'Quote', sdl: '\'', shift: true, text: '"' },
  { code: 'Backquote', sdl: '`', shift: true, text: '~' }, { code: 'Semicolon', sdl: ';', shift: true, text: ':' },
  { code: 'BracketLeft', sdl: '[', text: '[' },
  // Keys that give nothing in either.
  { code: 'Home', sdl: 'Home', browser: true }, { code: 'F12', sdl: 'F12', browser: true },
  { code: 'ShiftLeft', sdl: 'Left Shift', browser: true },
  { code: 'KeyR', sdl: 'R', ctrl: true, browser: true },
];

// The window's keystrokes for each key, a line each.
function windowKeystrokes() {
  const input = Keys.map((key) => [key.sdl].concat(key.shift ? ['shift'] : [], key.ctrl ? ['ctrl'] : [],
                                                     key.text ? [key.text] : []).join('\t')).join('\n') + '\n';
  const lines = execFileSync(windowKeyTable, { input }).toString().trim().split('\n');
  assert.strictEqual(lines.length, Keys.length, 'the window answered for every key');
  return lines.map((line) => (line === '-' ? '' : line));
}

async function pageKeystrokes(page, key) {
  const before = await page.evaluate(() => window.wendle.keystrokes());
  await page.evaluate((code) => { window.keptByBrowser = null; window.typedCode = code; }, key.code);
  const modifier = key.shift ? 'Shift' : key.ctrl ? 'Control' : null;
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key.code);
  if (modifier) await page.keyboard.up(modifier);
  await sleep(60);
  // Tab moves the focus, as it should; the next keys must not press a focused button.
  const after = await page.evaluate(() => { document.activeElement.blur(); return window.wendle.keystrokes(); });
  return { given: after.slice(before.length).trim(), kept: await page.evaluate(() => window.keptByBrowser) };
}

run('browser_keys', async ({ browser, address, errors, figures }) => {
  const expected = windowKeystrokes();
  // A demo plays meanwhile: it alone steers the game, so no key ends or changes it.
  const page = await openPage(browser, address, '?demo=demos/whole_game.demo&mute=1', errors);
  await titleShown(page);
  await page.evaluate(() => {
    window.addEventListener('keydown', (event) => {
      if (event.code === window.typedCode) window.keptByBrowser = !event.defaultPrevented;
    });
  });
  const wrong = [];
  for (let i = 0; i < Keys.length; i += 1) {
    const key = Keys[i];
    const name = (key.shift ? 'Shift+' : key.ctrl ? 'Ctrl+' : '') + key.code;
    const { given, kept } = await pageKeystrokes(page, key);
    if (given !== expected[i]) wrong.push(name + ' gives "' + given + '" in the page, "' + expected[i] + '" in the window');
    if (kept !== Boolean(key.browser)) {
      wrong.push(name + (key.browser ? ' is taken from the browser' : ' is left to the browser as well'));
    }
  }
  assert.deepStrictEqual(wrong, [], 'the page\'s keys');
  assert.strictEqual(await page.evaluate(() => window.wendle.ended()), null, 'a key ended the demo');
  figures.push(Keys.length + ' keys as the window gives them');
  await page.close();
});
