// The page meets odd input calmly, in headless Chromium: stored settings of any shape
// (null, wrong types, garbage) are set aside with a console note and the page starts
// with what is good in them; an address whose path looks like another host ("//host/")
// keeps the error page's way back on the page's own origin.
// Usage: node page_odd_input_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, fs, path, site, openPage, watchErrors, titleShown, waitFor, run } = require('./browser_common');

const Defaults = { muted: false, volume: 1, touch: 'auto', arrowKeysSteer: false, keysByPosition: false,
                   colourAssist: false, pauseOnFocusLoss: true,
                   gamepad: { a: ' ', b: 'n', y: 'y', back: 'Escape', start: '1', dpup: 'q', dpdown: 'a', dpleft: 'o',
                              dpright: 'p' } };
// What a map kept before the pad's buttons answered the prompts gains.
const PadAnswers = { y: 'y', b: 'n', back: 'Escape' };
const Names = Object.keys(Defaults);
const withDefaults = (changes) => Object.assign({}, Defaults, changes);

// What is kept, the settings the page then uses, and how many notes it writes.
const StoredCases = [
  ['null', Defaults, 1],
  ['42', Defaults, 1],
  ['"muted"', Defaults, 1],
  ['[true, 0.5]', Defaults, 1],
  ['{"muted": tru', Defaults, 1],
  ['\u0000\u00ff garbage', Defaults, 1],
  ['{}', Defaults, 0],
  ['{"muted": "yes", "volume": 2, "touch": "sideways", "arrowKeysSteer": 1, "gamepad": []}', Defaults, 5],
  ['{"muted": null, "volume": -0.1, "touch": null, "gamepad": "a"}', Defaults, 4],
  ['{"muted": true, "volume": 0.5, "touch": "off", "gamepad": {"a": "x", "b": 7, "start": ""}}',
   withDefaults({ muted: true, volume: 0.5, touch: 'off', gamepad: Object.assign({ a: 'x' }, PadAnswers) }), 2],
  ['{"arrowKeysSteer": true, "gamepad": {"dpup": "w", "nothing": 3}, "unknown": {}}',
   withDefaults({ arrowKeysSteer: true, gamepad: Object.assign({ dpup: 'w' }, PadAnswers) }), 0],
  ['{"keysByPosition": false, "gamepad": {"a": " "}}', withDefaults({ gamepad: { a: ' ' } }), 0],
  ['{"__proto__": {"muted": true}, "constructor": 1}', Defaults, 0],
];

async function storedSettingsOfAnyShape(browser, address, errors) {
  const page = await openPage(browser, address, '?mute=1', errors);
  let notes = [];
  page.on('console', (message) => {
    if (/^warn/.test(message.type())) notes.push(message.text());
  });
  await titleShown(page);
  for (const [text, expected, noteCount] of StoredCases) {
    await page.evaluate((text) => window.localStorage.setItem('wendle.settings', text), text);
    notes = [];
    await page.reload();
    await titleShown(page);
    const used = await page.evaluate((names) => Object.fromEntries(names.map((name) => [name, window.WendlePage.settings.get(name)])), Names);
    assert.deepStrictEqual(used, expected, 'the settings used for ' + JSON.stringify(text));
    assert.strictEqual(notes.length, noteCount, JSON.stringify(text) + ' gave the notes ' + JSON.stringify(notes));
    for (const note of notes) assert.match(note, /^wendle: set aside .*, the defaults stand in$/);
  }
  await page.evaluate(() => window.localStorage.removeItem('wendle.settings'));
  await page.close();
}

// The site's files at a path under "//evil.example/", as a server that took such a path
// for its own would send them.
async function underForeignLookingPath(page, origin) {
  const Prefix = '//evil.example/';
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.origin !== origin || !url.pathname.startsWith(Prefix)) {
      request.continue();
      return;
    }
    const name = url.pathname.slice(Prefix.length) || 'index.html';
    const file = path.join(site, name);
    if (!fs.existsSync(file)) {
      request.respond({ status: 404, body: '' });
      return;
    }
    const type = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css' };
    request.respond({ status: 200, contentType: type[path.extname(name)] || 'application/octet-stream',
                      body: fs.readFileSync(file) });
  });
  return origin + Prefix;
}

// In a context of its own: the offline copy's worker of the first visit would answer the
// requests before they could be looked at. The worker's own script is fetched past the
// requests' interception, and our server refuses its address, as it should.
async function wayBackStaysOnTheOrigin(browser, address, errors) {
  const origin = new URL(address).origin;
  const context = await browser.createBrowserContext();
  const seen = [];
  try {
    const page = await context.newPage();
    watchErrors(page, seen);
    const foreign = await underForeignLookingPath(page, origin);
    await page.goto(foreign + '?fps=fast');
    await waitFor(page, () => !document.getElementById('message').hidden);
    const href = await page.$eval('#restart', (link) => link.href);
    assert.strictEqual(new URL(href).origin, origin, 'the way back leads to ' + href);
  } finally {
    await context.close();
    errors.push(...seen.filter((error) => !/bad HTTP response code \(400\) was received when fetching the script/.test(error)));
  }
}

run('page_odd_input', async ({ browser, address, errors }) => {
  await storedSettingsOfAnyShape(browser, address, errors);
  await wayBackStaysOnTheOrigin(browser, address, errors);
});
