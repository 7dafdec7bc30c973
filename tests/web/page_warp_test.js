// ?warp= in headless Chromium counts levels as the screen does, as --warp does: ?warp=1
// starts the run at the first level, ?warp=22 at the last (the state file's 0 and 21),
// and ?warp=0 or ?warp=23 start nothing and say why.
// Usage: node page_warp_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const assert = require('assert');
const { spawn } = require('child_process');
const path = require('path');

const [site, , sourceDir, driverDir] = process.argv.slice(2);
const puppeteer = require(path.join(driverDir, 'node_modules', 'puppeteer-core'));
const StartKeys = ['1', '1', 'n'];  // play, the first character, normal mode

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const waitFor = (page, fn) => page.waitForFunction(fn, { timeout: 20000, polling: 50 });

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('node', [path.join(sourceDir, 'web', 'serve.js'), site, '0']);
    server.stdout.on('data', (text) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(text));
      if (found) resolve({ server, address: found[0] });
    });
    server.on('error', reject);
  });
}

async function levelAfterChoosing(browser, address, warp) {
  const page = await browser.newPage();
  await page.goto(address + '?mute=1&warp=' + warp);
  await waitFor(page, () => window.wendle.firstDrawMs() !== null);
  for (const key of StartKeys) {
    await page.keyboard.press(key);
    await sleep(120);
  }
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

(async () => {
  const { server, address } = await serve();
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: 'new', args: ['--no-sandbox'] });
  let failed = false;
  try {
    for (const [warp, level] of [['1', 0], ['22', 21]]) {
      assert.strictEqual(await levelAfterChoosing(browser, address, warp), level, '?warp=' + warp);
    }
    for (const warp of ['0', '23']) {
      const { text, started } = await refused(browser, address, warp);
      assert.match(text, /levels are numbered 1 to 22/, '?warp=' + warp);
      assert.ok(!started, '?warp=' + warp + ' started the game');
    }
    console.log('?warp= 1 and 22 start the first and the last level; 0 and 23 are refused');
  } catch (error) {
    console.error(error.stack || String(error));
    failed = true;
  } finally {
    await browser.close();
    server.kill();
  }
  process.exit(failed ? 1 : 0);
})();
