// Run links in headless Chromium: with ?runlinks=1 a level demo's completed attempt gives
// the page the run link the desktop's --run-links gives and offers to copy it; ?run= says
// above the picture the frame the desktop's --play-run finds; a refused code starts nothing.
// Usage: node run_link_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { execFileSync } = require('child_process');
const common = require('./browser_common');

const { assert, fs, path, native, sourceDir, work, sleep, openPage, run } = common;
const data = path.join(sourceDir, 'data');
const WaitMs = 30000;

const waitFor = (page, fn, arg) => common.waitFor(page, fn, arg, WaitMs);

// The desktop's state after `args`, headless.
function desktopState(args) {
  const state = path.join(work, 'run.json');
  execFileSync(native, ['--headless', '--data', data, '--state', state, '--time-limit', '5', ...args],
               { stdio: ['ignore', 'ignore', 'inherit'] });
  return JSON.parse(fs.readFileSync(state, 'utf8'));
}

async function linkOfADemo(browser, address, errors) {
  const desktop = desktopState(['--demo', path.join(data, 'demos', 'level01.demo'), '--warp', '1', '--run-links']);
  assert.strictEqual(typeof desktop.run_link, 'string', 'the desktop makes a run link');
  const page = await openPage(browser, address, '?demo=demos/level01.demo&warp=1&fps=0&mute=1&runlinks=1', errors);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.run_link; });
  const state = await page.evaluate(() => window.wendle.state());
  const code = (link) => new URL(link).searchParams.get('run');
  assert.strictEqual(code(state.run_link), code(desktop.run_link), 'the page\'s run code is the desktop\'s');
  await waitFor(page, () => !document.getElementById('copy-run-link').hidden);
  await page.close();
  return code(desktop.run_link);
}

async function checkedRun(browser, address, errors, code) {
  const desktop = desktopState(['--play-run', code]);
  const page = await openPage(browser, address, '?run=' + code + '&mute=1', errors);
  await waitFor(page, () => document.getElementById('run-check').textContent.startsWith('level'));
  const text = await page.evaluate(() => document.getElementById('run-check').textContent);
  assert.strictEqual(text, 'level 1: completed in frame ' + desktop.run_check.frame);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.run_check; });
  const state = await page.evaluate(() => window.wendle.state());
  assert.deepStrictEqual(state.run_check, desktop.run_check, 'the page\'s run_check is the desktop\'s');
  await page.close();
}

async function refusedCode(browser, address, code) {
  const changed = code.slice(0, 10) + (code[10] === 'A' ? 'B' : 'A') + code.slice(11);
  const page = await openPage(browser, address, '?run=' + changed, []);
  await waitFor(page, () => !document.getElementById('message').hidden);
  const text = await page.evaluate(() => document.getElementById('message-text').textContent);
  assert.match(text, /run code refused/);
  await waitFor(page, () => document.getElementById('run-line').hidden);
  await sleep(300);
  assert.strictEqual(await page.evaluate(() => window.wendle.firstDrawMs()), null, 'a refused code started the game');
  await page.close();
}

run('run_link_test', async ({ browser, address, errors }) => {
  const code = await linkOfADemo(browser, address, errors);
  await checkedRun(browser, address, errors, code);
  await refusedCode(browser, address, code);
  assert.deepStrictEqual(errors, [], 'the console shows errors');
});
