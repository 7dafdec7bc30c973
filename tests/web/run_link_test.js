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

// The line the desktop's --play-run prints, keeping its bests in `bests` (a file's text) when given.
function desktopCheckLine(code, bests) {
  const args = ['--headless', '--data', data, '--time-limit', '5', '--play-run', code];
  if (bests !== undefined) {
    const file = path.join(work, 'bests');
    fs.writeFileSync(file, bests);
    args.push('--bests', file);
  }
  const output = execFileSync(native, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] });
  return output.split('\n').find((line) => line.startsWith('wendle: level ')).slice('wendle: '.length);
}

async function checkLineOf(browser, address, errors, code) {
  const page = await openPage(browser, address, '?run=' + code + '&mute=1', errors);
  await waitFor(page, () => document.getElementById('run-check').textContent.startsWith('level'));
  const text = await page.evaluate(() => document.getElementById('run-check').textContent);
  return { page, text };
}

// The check's line as the desktop prints it: the level's par, and the player's best where
// one is kept (the page's storage, the desktop's bests file).
async function checkedRun(browser, address, errors, code) {
  const desktop = desktopState(['--play-run', code]);
  const { page, text } = await checkLineOf(browser, address, errors, code);
  assert.strictEqual(text, desktopCheckLine(code));
  assert.match(text, new RegExp('^level 1: completed in frame ' + desktop.run_check.frame + ' \\(par \\d+\\)$'));
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.run_check; });
  const state = await page.evaluate(() => window.wendle.state());
  assert.deepStrictEqual(state.run_check, desktop.run_check, 'the page\'s run_check is the desktop\'s');
  await page.evaluate(() => window.localStorage.setItem('wendle.bests', JSON.stringify({ '1/1': 400, '2/1': 300 })));
  await page.close();

  const best = await checkLineOf(browser, address, errors, code);
  assert.strictEqual(best.text, desktopCheckLine(code, '1 1 400\n2 1 300\n'));
  assert.match(best.text, /\(par \d+, your best 400\)$/);
  await best.page.evaluate(() => window.localStorage.removeItem('wendle.bests'));
  await best.page.close();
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
