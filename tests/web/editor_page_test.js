// The level editor in the page, in headless Chromium as a level maker meets it: ?edit=N
// loads the editor's own program (and the play page never does), shows the level as the
// desktop editor shows it; a click and a drag of the mouse and a tap and a drag of a finger
// paint; a test-play typed on the keyboard completes the level and proves it; `s` keeps
// the level in the page so that it opens again after a reload; "Share" gives a link whose
// ?level= plays the new level, proven. Bad levels start nothing. (The play wasm's size:
// play_wasm_size_check.js.)
// Usage: node editor_page_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR OUT_DIR
'use strict';
const { execFileSync } = require('child_process');
const { assert, fs, path, site, native, sourceDir, work, sleep, newPage, screenBecomes, run } = require('./browser_common');
const { stateOf, until, editorOpen } = require('./editor_page_state');
const { pictureOf } = require('./indexed_png');

const outDir = process.argv[6];  // after the four folders every browser test is given
const Viewport = { width: 1024, height: 900, hasTouch: true };

// Where the editor's screen puts things, in the picture's pixels (src/editor/screen.cpp):
// palette swatches 10 pixels square from x = 3, one every two text rows from row 6; the
// grid's 10-pixel cells from (100, 50).
const Swatch = { grass: 6, lava: 8, road: 10, border: 12, water: 14, empty: 16 };
const swatchPoint = (name) => ({ x: 8, y: (Swatch[name] - 1) * 8 + 3 });
const cellPoint = (column, row) => ({ x: 100 + 10 * column + 5, y: 50 + 10 * row + 5 });
const cellIndex = (column, row) => row * 12 + column;

// The desktop editor on the same level, headless: its state and its screen.
function nativeEditor(editOption) {
  const state = path.join(work, 'editor.json');
  const screen = path.join(work, 'editor.png');
  const demo = path.join(work, 'none.demo');
  fs.writeFileSync(demo, '.\n');
  execFileSync(native, ['--headless', '--data', path.join(sourceDir, 'data'), '--edit', String(editOption),
                        '--demo', demo, '--state', state, '--screen', screen]);
  return { editor: JSON.parse(fs.readFileSync(state, 'utf8')).editor, screen: pictureOf(screen) };
}

// A page with a touch screen, and the names of the site's files it asks for.
async function openPage(browser, address, query, errors) {
  const page = await newPage(browser, errors, Viewport);
  page.on('dialog', (dialog) => dialog.accept());  // leaving unsaved edits asks first
  const requests = [];
  // A blob: address is a file the page already holds, handed to its worker.
  page.on('request', (request) => {
    if (!request.url().startsWith('blob:')) requests.push(new URL(request.url()).pathname.replace(/^\//, ''));
  });
  await page.goto(address + query);
  return { page, requests };
}

// A point of the picture as a point of the page, through the canvas's place on it.
async function pagePoint(page, point) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: rect.left + (point.x + 0.5) * rect.width / 320, y: rect.top + (point.y + 0.5) * rect.height / 200 };
}

async function click(page, point, button = 'left') {
  const at = await pagePoint(page, point);
  await page.mouse.click(at.x, at.y, { button });
}

async function mouseDrag(page, from, to) {
  const start = await pagePoint(page, from);
  const end = await pagePoint(page, to);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move(end.x, end.y, { steps: 12 });
  await page.mouse.up();
}

async function tap(page, point) {
  const at = await pagePoint(page, point);
  await page.touchscreen.tap(at.x, at.y);
}

async function touchDrag(page, from, to) {
  const start = await pagePoint(page, from);
  const end = await pagePoint(page, to);
  await page.touchscreen.touchStart(start.x, start.y);
  for (let step = 1; step <= 12; step += 1) {
    await page.touchscreen.touchMove(start.x + (end.x - start.x) * step / 12, start.y + (end.y - start.y) * step / 12);
  }
  await page.touchscreen.touchEnd();
}

// Holds a key (the game's own typematic repeats it) until the run's state passes `done`.
// One key at a time, each seen to take effect (a step of 3 pixels, or the turn a new
// direction costs) before the next: a held key's repeats would carry the figure on past
// the mark while a busy machine takes its time to look.
async function stepUntil(page, key, what, done) {
  const MostSteps = 100;
  for (let step = 0; step < MostSteps; step += 1) {
    const before = await stateOf(page);
    if (done(before)) return before;
    if (before.editor.outcome !== null) throw new Error('the test-play ended on the way to ' + what + ': ' + before.editor.message);
    await page.keyboard.press(key);
    const moved = (s) => s.run.figureX !== before.run.figureX || s.run.figureY !== before.run.figureY ||
                         s.run.direction !== before.run.direction || s.editor.outcome !== null;
    await until(page, 'a step towards ' + what, moved, 5000);
  }
  throw new Error(MostSteps + ' keys did not reach ' + what);
}

async function loading(browser, address, errors) {
  const play = await openPage(browser, address, '', errors);
  await play.page.waitForFunction(() => window.wendle.firstDrawMs() !== null, { timeout: 20000 });
  assert.ok(!play.requests.some((name) => name.startsWith('wendle_editor')),
            'the play page loaded the editor: ' + play.requests.join(' '));
  await play.page.close();
}

// ?edit=1 is the desktop's editor on level 1 (--edit 1): the same cells, the same screen.
async function opensAsTheDesktopEditor(browser, address, errors) {
  const { page, requests } = await openPage(browser, address, '?edit=1', errors);
  const state = await editorOpen(page);
  assert.ok(requests.includes('wendle_editor.wasm'), 'the editor program was not loaded');
  const desktop = nativeEditor(1);
  assert.deepStrictEqual(state.editor.cells, desktop.editor.cells, 'the cells differ from the desktop editor\'s');
  assert.strictEqual(state.editor.level, 0);
  assert.strictEqual(state.editor.proven, true, 'the shipped level\'s demo proves it in the page');
  const screen = await screenBecomes(page, desktop.screen.pixels);
  assert.ok(screen && screen.pixels === desktop.screen.pixels, 'the editor\'s screen differs from the desktop editor\'s');
  return { page, requests };
}

// Nothing leaves the page: its only requests are for the site's own files.
function onlyTheSitesFiles(requests) {
  const files = new Set(fs.readdirSync(site).concat(['']));
  const foreign = requests.filter((name) => !files.has(name));
  assert.deepStrictEqual(foreign, [], 'the editor asked for more than the site\'s files');
}

// Paints off the route of level 1 with each kind of pointer, then checks the cells.
async function paints(page, shipped) {
  await click(page, swatchPoint('lava'));
  await click(page, cellPoint(11, 0));                   // a mouse click
  await mouseDrag(page, cellPoint(0, 9), cellPoint(4, 9)); // a mouse drag, in lava
  await click(page, cellPoint(11, 1), 'right');          // the right button empties
  await tap(page, swatchPoint('border'));                 // a finger chooses a tile ...
  await tap(page, cellPoint(0, 5));                       // ... taps a cell ...
  await touchDrag(page, cellPoint(0, 8), cellPoint(3, 8)); // ... and drags along a row
  const expected = shipped.slice();
  expected[cellIndex(11, 0)] = '2';
  for (let column = 0; column <= 4; column += 1) expected[cellIndex(column, 9)] = '2';
  expected[cellIndex(11, 1)] = '0';
  expected[cellIndex(0, 5)] = '4';
  for (let column = 0; column <= 3; column += 1) expected[cellIndex(column, 8)] = '4';
  const state = await until(page, 'the painted cells',
                            (s) => JSON.stringify(s.editor.cells) === JSON.stringify(expected), 5000);
  assert.strictEqual(state.editor.saved, false);
  assert.strictEqual(state.editor.proven, false, 'a changed grid is not proven by the old demo');
  return expected;
}

// Level 1's road, key by key: right along the top, down the first bend, right along the
// middle, down beside the pellet, then face it.
async function testPlayCompletes(page) {
  await page.keyboard.press('t');
  await until(page, 'the test-play', (state) => state.frame > 0);
  await stepUntil(page, 'p', 'the first bend', (state) => state.run.figureX >= 151);
  await stepUntil(page, 'a', 'the middle', (state) => state.run.figureY >= 94);
  await stepUntil(page, 'p', 'the right-hand side', (state) => state.run.figureX >= 205);
  await stepUntil(page, 'a', 'the pellet\'s row', (state) => state.run.figureY >= 142);
  await page.keyboard.press('p');  // face the pellet
  const state = await until(page, 'the end of the test-play', (s) => s.editor.outcome !== null);
  assert.strictEqual(state.editor.outcome, 'Completed', 'the test-play: ' + state.editor.message);
  const proven = await until(page, 'the proof', (s) => s.editor.proven, 20000);
  console.log('test-play: ' + proven.editor.message);
}

// "Save" (the editor's `s`) keeps the level in the page: a reload opens it again, with
// its proof.
async function keptAfterReload(page, cells) {
  await page.click('#save');
  await until(page, 'the save', (state) => state.editor.saved, 5000);
  const kept = await page.evaluate(() => Object.keys(window.localStorage).filter((key) => key.startsWith('wendle.')));
  assert.ok(kept.includes('wendle.file:old/LVl1.LVL'), 'localStorage holds ' + kept.join(' '));
  await page.reload();
  const state = await editorOpen(page);
  assert.deepStrictEqual(state.editor.cells, cells, 'the reloaded editor lost the saved cells');
  assert.strictEqual(state.editor.saved, true);
  assert.strictEqual(state.editor.proven, true, 'the proof was not kept with the level');
  await page.screenshot({ path: path.join(outDir, 'editor_page.png') });
}

// "Share" is the editor's `l`: the link in the state, in the page's field, with the proof.
async function shares(page, screenshot) {
  const before = await stateOf(page);
  assert.strictEqual(before.editor.link, null, 'a link before Share');
  await page.click('#share');
  const state = await until(page, 'the link', (s) => s.editor.link !== null, 10000);
  const link = state.editor.link;
  assert.ok(link.startsWith(page.url().split('?')[0] + '?level='), 'the link points elsewhere: ' + link);
  assert.strictEqual(await page.$eval('#share-link', (field) => field.value), link, 'the page shows another link');
  if (screenshot) await page.screenshot({ path: path.join(outDir, screenshot) });
  await page.keyboard.press('Escape');  // back from the link's page to the grid
  console.log('share link: ' + link.length + ' characters');
  return link;
}

// The desktop plays the link alone and replays its proof: the new level, proven.
function provenOnTheDesktop(link, cells) {
  const state = path.join(work, 'shared.json');
  const demo = path.join(work, 'none.demo');
  fs.writeFileSync(demo, '.\n');
  execFileSync(native, ['--headless', '--data', path.join(sourceDir, 'data'), '--play-shared', link, '--demo', demo,
                        '--state', state]);
  const shared = JSON.parse(fs.readFileSync(state, 'utf8')).shared;
  assert.strictEqual(shared.level, 0, 'the link\'s level');
  assert.strictEqual(shared.proven, true, 'the desktop does not find the link proven');
  void cells;
}

// The link itself in the page: the play page (never the editor) plays the new level alone
// and finds it proven; its "Edit" button opens the editor on the same code.
async function playsProvenInThePage(browser, address, link, errors) {
  const query = new URL(link).search;
  const { page, requests } = await openPage(browser, address, query, errors);
  const state = await until(page, 'the shared level\'s proof', (s) => s.shared && s.shared.proven !== undefined);
  assert.strictEqual(state.shared.level, 0);
  assert.strictEqual(state.shared.proven, true, 'the page does not find the shared level proven');
  await page.waitForFunction(() => /proven: completed in frame/.test(document.getElementById('shared-proof').textContent),
                             { timeout: 20000 });
  assert.ok(!requests.some((name) => name.startsWith('wendle_editor')), 'the shared level loaded the editor');
  await page.screenshot({ path: path.join(outDir, 'shared_level.png') });
  await Promise.all([page.waitForNavigation(), page.click('#edit')]);
  assert.strictEqual(new URL(page.url()).searchParams.get('edit'), new URL(link).searchParams.get('level'),
                     'the Edit button opens another level');
  await page.close();
}

// ?edit=CODE opens the code's level with its cells as an unsaved change, proven by its
// own proof, and shares the same link again.
async function editsTheLink(browser, address, link, cells, errors) {
  const code = new URL(link).searchParams.get('level');
  const { page } = await openPage(browser, address, '?edit=' + encodeURIComponent(code), errors);
  const state = await editorOpen(page);
  assert.deepStrictEqual(state.editor.cells, cells, '?edit=CODE shows other cells');
  assert.strictEqual(state.editor.level, 0);
  assert.strictEqual(state.editor.saved, false, 'the code\'s cells are an unsaved change');
  assert.strictEqual(state.editor.proven, true, 'the code\'s proof does not prove it in the editor');
  assert.strictEqual(await shares(page), link, 'the same level shares another link');
  await page.close();
}

const levelText = (cells) => cells.join('\r\n') + '\r\n6\r\n';

// A page closed half-way through a save has flushed the new level under its temporary
// name only: the kept level is the old one, whole, and the leftover is dropped. A kept
// name that points outside the data folder is dropped too, and nothing is written there.
async function interruptedSave(browser, address, errors) {
  const { page } = await openPage(browser, address, '?edit=1', errors);
  const shipped = (await editorOpen(page)).editor.cells;
  const kept = shipped.map((cell, index) => (index === cellIndex(11, 0) ? '5' : cell));
  const unfinished = shipped.map(() => '2');
  await page.evaluate((kept, unfinished) => {
    window.localStorage.clear();
    window.localStorage.setItem('wendle.file:old/LVl1.LVL', kept);
    window.localStorage.setItem('wendle.file:old/LVl1.LVL.tmp', unfinished);
    window.localStorage.setItem('wendle.file:../outside.LVL', unfinished);
  }, levelText(kept), levelText(unfinished));
  await page.reload();
  const state = await editorOpen(page);
  assert.deepStrictEqual(state.editor.cells, kept, 'the interrupted save replaced the kept level');
  const left = await page.evaluate(() => Object.keys(window.localStorage).sort());
  assert.deepStrictEqual(left, ['wendle.file:old/LVl1.LVL'], 'leftovers kept');
  await page.evaluate(() => window.localStorage.clear());
  await page.close();
}

// A browser that refuses to keep anything (storage full or off): the save says so and the
// level stays unsaved, never "saved" while nothing was kept.
async function refusedStorage(browser, address, errors) {
  const { page } = await openPage(browser, address, '?edit=1', errors);
  const shipped = (await editorOpen(page)).editor.cells;
  await page.evaluate(() => {
    window.localStorage.clear();
    Storage.prototype.setItem = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  });
  await click(page, swatchPoint('water'));
  await click(page, cellPoint(11, 0));
  await until(page, 'the painted cell', (s) => s.editor.cells[cellIndex(11, 0)] === '5', 5000);
  await page.click('#save');
  const state = await until(page, 'the refused save', (s) => /^Not saved/.test(s.editor.message), 5000);
  assert.strictEqual(state.editor.saved, false, 'a refused save counts as saved');
  await page.reload();
  assert.deepStrictEqual((await editorOpen(page)).editor.cells, shipped, 'a refused save left something behind');
  await page.close();
}

async function badLevels(browser, address, errors) {
  const cases = [['?edit=0', /1 to 22/], ['?edit=23', /1 to 22/], ['?edit=', /level number/],
                 ['?edit=AAAA', /code/i]];
  for (const [query, expected] of cases) {
    const { page } = await openPage(browser, address, query, []);
    await page.waitForFunction(() => !document.getElementById('message').hidden, { timeout: 20000 });
    const text = await page.$eval('#message-text', (node) => node.textContent);
    assert.match(text, expected, query);
    await sleep(300);
    assert.strictEqual(await stateOf(page), null, query + ' started the editor');
    await page.close();
  }
  void errors;
}

run('editor_page_test', async ({ browser, address, errors }) => {
  fs.mkdirSync(outDir, { recursive: true });
  await loading(browser, address, errors);
  const { page, requests } = await opensAsTheDesktopEditor(browser, address, errors);
  await page.evaluate(() => window.localStorage.clear());
  const shipped = (await stateOf(page)).editor.cells;
  const cells = await paints(page, shipped);
  await testPlayCompletes(page);
  await keptAfterReload(page, cells);
  const link = await shares(page, 'editor_share.png');
  onlyTheSitesFiles(requests);
  await page.evaluate(() => window.localStorage.clear());
  await page.close();
  provenOnTheDesktop(link, cells);
  await playsProvenInThePage(browser, address, link, errors);
  await editsTheLink(browser, address, link, cells, errors);
  await interruptedSave(browser, address, errors);
  await refusedStorage(browser, address, errors);
  await badLevels(browser, address, errors);
  assert.deepStrictEqual(errors, [], 'the console shows errors');
});
