// The page as assistive technology reads it: axe-core finds nothing wrong on the title, in
// play and with the Settings panel open, on a desktop and on a phone; the panel is a
// modal dialog: Tab and Shift+Tab stay inside it, Escape closes it; and it names the
// gamepad's buttons as people do.
// Usage: node browser_access_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, path, openPage, expectScreen, type, waitFor, titleShown, run } = require('./browser_common');

const driverDir = process.argv[5];
const axeScript = path.resolve(driverDir, 'node_modules', 'axe-core', 'axe.min.js');
const Sizes = [
  { name: 'desktop 1280x800', viewport: { width: 1280, height: 800 } },
  { name: 'phone 390x844', viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } },
];
// Every rule of the standards' levels and of good practice, the experimental ones too
// (a label that reads other than the control's name is one).
const Rules = { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice',
                                                'experimental'] } };
// More presses than the panel has controls, so a way out would be met.
const TabPresses = 40;

// Each violation axe-core reports, as "rule: the elements it names".
async function violations(page) {
  if (!(await page.evaluate(() => Boolean(window.axe)))) await page.addScriptTag({ path: axeScript });
  const found = await page.evaluate(async (rules) => {
    const result = await window.axe.run(document, rules);
    return result.violations.map((v) => v.id + ': ' + v.nodes.map((node) => node.target.join(' ')).join(', '));
  }, Rules);
  return found;
}

async function expectClean(page, what) {
  assert.deepStrictEqual(await violations(page), [], what + ': axe-core finds violations');
}

const focusInPanel = (page) => page.evaluate(() => document.getElementById('settings').contains(document.activeElement));

async function expectModal(page, what) {
  const panel = await page.evaluate(() => {
    const element = document.getElementById('settings');
    return { role: element.getAttribute('role'), modal: element.getAttribute('aria-modal') };
  });
  assert.deepStrictEqual(panel, { role: 'dialog', modal: 'true' }, what + ': the panel is no modal dialog');
  assert.ok(await focusInPanel(page), what + ': opening the panel left the focus outside it');
  for (const keys of [['Tab'], ['Shift', 'Tab']]) {
    const visited = new Set();
    for (let press = 0; press < TabPresses; press += 1) {
      if (keys.length > 1) await page.keyboard.down(keys[0]);
      await page.keyboard.press('Tab');
      if (keys.length > 1) await page.keyboard.up(keys[0]);
      assert.ok(await focusInPanel(page), what + ': ' + keys.join('+') + ' left the panel after ' + (press + 1));
      visited.add(await page.evaluate(() => document.activeElement.id || document.activeElement.outerHTML));
    }
    assert.ok(visited.size > 3, what + ': ' + keys.join('+') + ' visits only ' + [...visited].join(', '));
  }
}

// Some of the gamepad's buttons by the name a settings file gives them and the one the
// panel must show.
const PadNames = [['a', 'A (bottom)'], ['y', 'Y (top)'], ['leftshoulder', 'Left shoulder'], ['dpup', 'D-pad up'],
                  ['righttrigger', 'Right trigger']];

async function expectPadNames(page, what) {
  const shown = await page.$$eval('.pad-row', (rows) => rows.map((row) => [row.querySelector('select').dataset.button,
                                                                            row.firstChild.textContent.trim()]));
  for (const [button, name] of PadNames) {
    assert.deepStrictEqual(shown.find(([b]) => b === button), [button, name], what + ': the pad\'s ' + button);
  }
  const raw = shown.filter(([button, name]) => name === button);
  assert.deepStrictEqual(raw, [], what + ': buttons shown by their file names');
}

async function oneSize(browser, address, errors, size) {
  const page = await openPage(browser, address, '?mute=1', errors, size.viewport);
  await titleShown(page);
  await expectClean(page, size.name + ' title');
  const touch = Boolean(size.viewport.hasTouch);
  for (const key of ['1', '1', 'n']) {
    if (touch) await page.tap('[data-key="' + key + '"]'); else await type(page, [key]);
  }
  await expectScreen(page, '1 1 n', size.name + ' play');
  await expectClean(page, size.name + ' play');
  if (touch) await page.tap('#settings-open'); else await page.click('#settings-open');
  await waitFor(page, () => !document.getElementById('settings').hidden);
  await expectClean(page, size.name + ' settings');
  await expectModal(page, size.name + ' settings');
  await expectPadNames(page, size.name + ' settings');
  await page.keyboard.press('Escape');
  await waitFor(page, () => document.getElementById('settings').hidden);
  assert.strictEqual(await page.evaluate(() => window.wendle.ended()), null, size.name + ': Escape in the panel ended the game');
  await page.close();
}

run('browser_access', async ({ browser, address, errors }) => {
  for (const size of Sizes) await oneSize(browser, address, errors, size);
});
