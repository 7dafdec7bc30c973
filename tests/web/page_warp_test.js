// ?warp= in headless Chromium counts levels as the screen does, as --warp does: ?warp=1
// starts the run at the first level, ?warp=22 at the last (the state file's 0 and 21),
// and ?warp=0 or ?warp=23 start nothing and say why.
// Usage: node page_warp_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, type, waitFor, titleShown, sleep, run } = require('./browser_common');

const StartKeys = ['1', '1', 'n'];  // play, the first character, normal mode

// Each case opens a plain tab: the browser's default size, its console not watched.
async function levelAfterChoosing(browser, address, warp) {
  const page = await browser.newPage();
  await page.goto(address + '?mute=1&warp=' + warp);
  await titleShown(page);
  await type(page, StartKeys);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.frame > 0; });
  const level = await page.evaluate(() => window.wendle.state().run.level);
  await page.close();
  return level;
}

async function refused(browser, address, warp) {
  const page = await browser.newPage();
  await page.goto(address + '?warp=' + warp);
  await waitFor(page, () => !document.getElementById('message').hidden);
  const text = await page.evaluate(() => document.getElementById('message-text').textContent);
  await sleep(300);
  const started = await page.evaluate(() => window.wendle.firstDrawMs() !== null);
  await page.close();
  return { text, started };
}

run('page_warp_test', async ({ browser, address }) => {
  for (const [warp, level] of [['1', 0], ['22', 21]]) {
    assert.strictEqual(await levelAfterChoosing(browser, address, warp), level, '?warp=' + warp);
  }
  for (const warp of ['0', '23']) {
    const { text, started } = await refused(browser, address, warp);
    assert.match(text, /levels are numbered 1 to 22/, '?warp=' + warp);
    assert.ok(!started, '?warp=' + warp + ' started the game');
  }
  console.log('?warp= 1 and 22 start the first and the last level; 0 and 23 are refused');
});
