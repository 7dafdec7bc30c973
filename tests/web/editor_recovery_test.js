// The page editor keeps unsaved work, in headless Chromium: while edits are unsaved the
// title carries a `*` and leaving asks first; after a reload or a closed tab the next
// open offers them back, as the desktop editor offers its recovery file; a save or an
// undo back to the saved grid forgets the copy, and one turned down stays until a save.
// Usage: node editor_recovery_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, newPage, run } = require('./browser_common');
const { stateOf, until, editorOpen } = require('./editor_page_state');

const Query = '?edit=3';
const CopyPrefix = 'wendle.file:recovery/';
const Offer = /^Restore the unsaved edits of \d{4}-\d\d-\d\d \d\d:\d\d UTC\? Y\/N$/;

const keptCopies = (page) => page.evaluate((prefix) => Object.keys(window.localStorage).filter((key) => key.startsWith(prefix)), CopyPrefix);
const titleOf = (page) => page.evaluate(() => document.title);

// A tab whose leave prompts are counted, each answered "leave".
async function countingTab({ browser, address, errors }, prompts) {
  const page = await newPage(browser, errors);
  page.on('dialog', (dialog) => {
    prompts.push(dialog.type());
    dialog.accept();
  });
  await page.goto(address + Query);
  return page;
}

// The cursor's cell (the grid's first at the start) becomes a tile it is not.
async function editCell(page) {
  const before = (await stateOf(page)).editor.cells;
  const tile = before[0] === '5' ? '4' : '5';
  await page.keyboard.press(tile);
  const state = await until(page, 'the edit', (s) => s.editor.cells[0] === tile && !s.editor.saved, 5000);
  assert.ok((await titleOf(page)).endsWith(' *'), 'no * in the title while unsaved: ' + (await titleOf(page)));
  assert.strictEqual((await keptCopies(page)).length, 1, 'no copy kept of the unsaved edit');
  return state.editor.cells;
}

async function answer(page, key, what, test) {
  await page.keyboard.press(key);
  return until(page, what, test, 5000);
}

// Unsaved edits, a reload: the leave prompt, then the offer, then the edits back.
async function survivesReload(tab, shipped) {
  const { page, prompts } = tab;
  const edited = await editCell(page);
  await page.reload();
  assert.deepStrictEqual(prompts, ['beforeunload'], 'leaving with unsaved edits did not ask');
  const offered = await editorOpen(page);
  assert.match(offered.editor.message, Offer);
  assert.deepStrictEqual(offered.editor.cells, shipped, 'the offer came after the edits were already back');
  const restored = await answer(page, 'y', 'the restored edits', (s) => s.editor.message.startsWith('Restored'));
  assert.deepStrictEqual(restored.editor.cells, edited, 'the restored grid is not the edited one');
  assert.strictEqual(restored.editor.saved, false);
  assert.ok((await titleOf(page)).endsWith(' *'), 'restored edits are unsaved');
  return edited;
}

// A save forgets the copy: no mark, no prompt, no offer after the next reload.
async function saveForgets(tab, edited) {
  const { page, prompts } = tab;
  await answer(page, 's', 'the save', (s) => s.editor.saved);
  assert.deepStrictEqual(await keptCopies(page), [], 'the copy outlived the save');
  assert.ok(!(await titleOf(page)).endsWith(' *'), 'a * after the save');
  await page.reload();
  const state = await editorOpen(page);
  assert.deepStrictEqual(prompts, ['beforeunload'], 'leaving a saved level asked');
  assert.doesNotMatch(state.editor.message, Offer);
  assert.deepStrictEqual(state.editor.cells, edited, 'the saved edits are gone');
}

// A closed tab asks too; the next tab's offer turned down keeps the saved grid, and the
// copy stays until the grid is back to the saved one.
async function survivesClosedTab(context, tab, saved) {
  await editCell(tab.page);
  await tab.page.close({ runBeforeUnload: true });
  const prompts = [];
  const page = await countingTab(context, prompts);
  const offered = await editorOpen(page);
  assert.deepStrictEqual(tab.prompts, ['beforeunload', 'beforeunload'], 'closing with unsaved edits did not ask');
  assert.match(offered.editor.message, Offer);
  const declined = await answer(page, 'n', 'the declined offer', (s) => !Offer.test(s.editor.message));
  assert.strictEqual(declined.editor.message, 'The recovery file stays until the next save.');
  assert.deepStrictEqual(declined.editor.cells, saved, 'turning the offer down changed the grid');
  assert.strictEqual((await keptCopies(page)).length, 1, 'the declined copy was dropped');
  await editCell(page);
  await answer(page, 'u', 'the undo', (s) => s.editor.saved);
  assert.deepStrictEqual(await keptCopies(page), [], 'the copy outlived the undo back to the saved grid');
  assert.ok(!(await titleOf(page)).endsWith(' *'), 'a * on the saved grid');
  await page.close();
}

run('editor_recovery_test', async (context) => {
  const prompts = [];
  const page = await countingTab(context, prompts);
  await editorOpen(page);
  await page.evaluate(() => window.localStorage.clear());
  await page.reload();
  const opened = await editorOpen(page);
  assert.ok(/^wendle: .+\(LVl\w+\.LVL\)$/.test(await titleOf(page)), 'the title: ' + (await titleOf(page)));
  const tab = { page, prompts };
  const edited = await survivesReload(tab, opened.editor.cells);
  await saveForgets(tab, edited);
  await survivesClosedTab(context, tab, edited);
});
