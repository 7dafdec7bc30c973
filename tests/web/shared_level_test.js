// A shared level in headless Chromium, as its receiver meets it: ?level=CODE says above
// the picture that the page replayed the proof to completion, and after the game's start
// keys shows the playfield the desktop's --play-shared shows; ?watch=1 replays the proof
// through the page; a code without a proof is "not proven"; a refused code starts nothing
// and takes the proof's line away.
// Usage: node shared_level_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
// (SHARED_LEVEL_SCREENSHOT=FILE also saves the page of the shared level as a PNG.)
'use strict';
const { execFileSync } = require('child_process');
const common = require('./browser_common');
const { pictureOf } = require('./indexed_png');

const { assert, fs, path, native, sourceDir, work, sleep, openPage, screenBecomes, type, titleShown, run } = common;
const data = path.join(sourceDir, 'data');
const StartKeys = ['1', '1', 'n'];  // play, first character, normal mode
const KeyGapMs = 150;
const ProvenLevel = 1;               // as the screen counts it
const WaitMs = 30000;                // how long each of this test's waits may take

const waitFor = (page, fn, arg) => common.waitFor(page, fn, arg, WaitMs);

// The code --share prints for a level of a data folder (the link's level parameter).
function shareCode(level, dataFolder) {
  const link = execFileSync(native, ['--share', String(level), '--data', dataFolder],
                            { env: { ...process.env, XDG_CONFIG_HOME: work } }).toString().trim();
  return new URL(link).searchParams.get('level');
}

// The desktop's --play-shared after the game's start keys: its screen and state.
function desktopStart(code) {
  const demo = path.join(work, 'start.demo');
  fs.writeFileSync(demo, StartKeys.join(' ') + '\n');
  const screen = path.join(work, 'start.png');
  const state = path.join(work, 'start.json');
  execFileSync(native, ['--headless', '--data', data, '--play-shared', code, '--demo', demo, '--screen', screen,
                        '--state', state]);
  return { picture: pictureOf(screen), state: JSON.parse(fs.readFileSync(state, 'utf8')) };
}

const proofText = (page) => page.evaluate(() => document.getElementById('shared-proof').textContent);

async function provenLevel(browser, address, errors) {
  const code = shareCode(ProvenLevel, data);
  const desktop = desktopStart(code);
  assert.strictEqual(desktop.state.shared.proven, true, 'the desktop finds the level proven');
  const page = await openPage(browser, address, '?level=' + code + '&mute=1', errors);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.shared; });
  const state = await page.evaluate(() => window.wendle.state());
  assert.deepStrictEqual(state.shared, desktop.state.shared, 'the page\'s shared object is the desktop\'s');
  await waitFor(page, () => document.getElementById('shared-proof').textContent.startsWith('proven'));
  assert.strictEqual(await proofText(page), 'proven: completed in frame ' + desktop.state.shared.frame);
  assert.ok(!(await page.evaluate(() => document.getElementById('watch-proof').hidden)), 'the page offers to watch');
  await titleShown(page, WaitMs);
  await type(page, StartKeys, KeyGapMs);
  const screen = await screenBecomes(page, desktop.picture.pixels);
  assert.ok(screen && screen.pixels === desktop.picture.pixels, 'the playfield differs from the desktop\'s --play-shared start');
  if (process.env.SHARED_LEVEL_SCREENSHOT) await page.screenshot({ path: process.env.SHARED_LEVEL_SCREENSHOT });
  await page.close();
  return code;
}

async function watchedProof(browser, address, errors, code) {
  const page = await openPage(browser, address, '?level=' + code + '&watch=1&fps=0&mute=1', errors);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.events.length > 0; });
  const state = await page.evaluate(() => window.wendle.state());
  assert.deepStrictEqual([state.events[0].level, state.events[0].outcome, state.events[0].frame],
                         [ProvenLevel - 1, 'Completed', state.shared.frame], 'the watched proof completes the level');
  await page.close();
}

async function unprovenLevel(browser, address, errors) {
  const changed = path.join(work, 'data');
  fs.cpSync(data, changed, { recursive: true });
  const level = path.join(changed, 'old', 'LVl1.LVL');
  const lines = fs.readFileSync(level, 'latin1').split('\r\n');
  lines[1] = '2';  // lava on the road the level's demo walks: the demo no longer proves it
  fs.writeFileSync(level, lines.join('\r\n'), 'latin1');
  const page = await openPage(browser, address, '?level=' + shareCode(ProvenLevel, changed) + '&mute=1', errors);
  await waitFor(page, () => document.getElementById('shared-proof').textContent === 'not proven');
  assert.ok(await page.evaluate(() => document.getElementById('watch-proof').hidden), 'nothing to watch');
  assert.strictEqual((await page.evaluate(() => window.wendle.state())).shared.proven, false);
  await page.close();
}

async function refusedCodes(browser, address, code) {
  const changed = code.slice(0, 10) + (code[10] === 'A' ? 'B' : 'A') + code.slice(11);
  for (const bad of [changed, code.slice(0, code.length - 4), 'not-a-code']) {
    const page = await openPage(browser, address, '?level=' + bad, []);
    await waitFor(page, () => !document.getElementById('message').hidden);
    const text = await page.evaluate(() => document.getElementById('message-text').textContent);
    assert.match(text, /share code refused/, bad);
    await waitFor(page, () => document.getElementById('shared-level').hidden);
    await sleep(300);
    assert.strictEqual(await page.evaluate(() => window.wendle.firstDrawMs()), null, bad + ' started the game');
    await page.close();
  }
}

run('shared_level_test', async ({ browser, address, errors }) => {
  const code = await provenLevel(browser, address, errors);
  await watchedProof(browser, address, errors, code);
  await unprovenLevel(browser, address, errors);
  await refusedCodes(browser, address, code);
  assert.deepStrictEqual(errors, [], 'the console shows errors');
  console.log('shared level ' + ProvenLevel + ': a ' + code.length + '-character code, proven in the page');
});
