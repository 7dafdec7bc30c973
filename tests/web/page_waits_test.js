// Every kind of wait the game reaches, run through the page's suspended stack in headless
// Chromium: the menus, play, a death and the level pauses from the keyboard, every level
// demo and the whole game unpaced, the editor's test-play, shared levels, and watching
// the proofs of a shipped level and of one whose proof has empty polls after the menu
// keys (as the editor records them). Nothing may trap or write a console error, and every
// replay ends as the desktop's. Prints the whole game's time in the page and natively.
// Usage: node page_waits_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { execFileSync } = require('child_process');
const common = require('./browser_common');

const { assert, fs, path, native, sourceDir, work, openPage, type, titleShown, run } = common;
const data = path.join(sourceDir, 'data');
const demos = path.join(data, 'demos');
const WaitMs = 60000;
// The game's clock starts with its host, a little before the run's wall clock does.
const ClockSlackSeconds = 0.25;
const waitFor = (page, fn, arg) => common.waitFor(page, fn, arg, WaitMs);

// The desktop's headless state after a demo of a data folder, with more options.
function desktopState(demo, options = [], dataFolder = data) {
  const state = path.join(work, 'state.json');
  execFileSync(native, ['--headless', '--data', dataFolder, '--demo', demo, ...options, '--state', state]);
  return JSON.parse(fs.readFileSync(state, 'utf8'));
}

function shareCode(level, dataFolder) {
  const link = execFileSync(native, ['--share', String(level), '--data', dataFolder],
                            { env: { ...process.env, XDG_CONFIG_HOME: work }, stdio: ['ignore', 'pipe', 'ignore'] });
  return new URL(link.toString().trim()).searchParams.get('level');
}

// The page's outcomes once it has as many as `expected`, which they must equal.
async function expectEvents(page, expected, what) {
  await waitFor(page, (count) => { const s = window.wendle.state(); return s && s.events.length >= count; },
                expected.length);
  const state = await page.evaluate(() => window.wendle.state());
  assert.deepStrictEqual(state.events, expected, what + ': the outcomes differ from the desktop\'s');
  return state;
}

// The menus, a level pause, play and a death pause, as a player types them: two steps
// left into the wall at the start of the first level.
async function keyboardPlay(browser, address, errors) {
  const page = await openPage(browser, address, '?mute=1', errors);
  await titleShown(page, WaitMs);
  await type(page, ['2'], 300);  // the information page, then back to the title
  await type(page, ['Escape', '1', '1', 'n'], 300);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.frame > 0; });
  await type(page, ['o', 'o', 'o'], 200);
  const state = await waitFor(page, () => { const s = window.wendle.state(); return s && s.events.length > 0; })
    .then(() => page.evaluate(() => window.wendle.state()));
  assert.notStrictEqual(state.events[0].outcome, 'Completed', 'the steps into the wall did not end the attempt');
  await page.close();
}

async function levelDemos(browser, address, errors) {
  const files = fs.readdirSync(demos).filter((name) => /^level\d+\.demo$/.test(name)).sort();
  assert.ok(files.length > 0, 'no level demos');
  for (const name of files) {
    const level = Number(/\d+/.exec(name)[0]);
    const expected = desktopState(path.join(demos, name), ['--warp', String(level)]).events;
    const page = await openPage(browser, address, '?demo=demos/' + name + '&warp=' + level + '&fps=0&mute=1', errors);
    await expectEvents(page, expected, name);
    await page.close();
  }
}

async function wholeGame(browser, address, errors, figures) {
  const expected = desktopState(path.join(demos, 'whole_game.demo'));
  const page = await openPage(browser, address, '?demo=demos/whole_game.demo&fps=0&mute=1', errors);
  const state = await expectEvents(page, expected.events, 'the whole game');
  figures.push('the whole game unpaced ' + state.wallSeconds.toFixed(3) + ' s in the page, ' +
               expected.wallSeconds.toFixed(3) + ' s natively');
  await page.close();
}

// A copy of the data folder whose first level's demo waits through empty polls after the
// menu keys before it plays, as a proof made in the editor does.
function dataWithIdleProof() {
  const folder = path.join(work, 'idle-proof');
  fs.cpSync(data, folder, { recursive: true });
  const demo = path.join(folder, 'demos', 'level01.demo');
  fs.writeFileSync(demo, fs.readFileSync(demo, 'utf8').replace(/^1 1 n /m, '1 1 n .40 '));
  return folder;
}

// The proof checked before play, then watched at the game's pace, which sleeps in every
// wait the proof reaches: both complete the level.
async function sharedLevels(browser, address, errors) {
  for (const [what, folder] of [['a shipped level', data], ['a proof with empty polls', dataWithIdleProof()]]) {
    const code = shareCode(1, folder);
    const checked = await openPage(browser, address, '?level=' + code + '&mute=1', errors);
    await waitFor(checked, () => { const s = window.wendle.state(); return s && s.shared; });
    const shared = (await checked.evaluate(() => window.wendle.state())).shared;
    assert.strictEqual(shared.proven, true, what + ': not proven in the page');
    await checked.close();
    const watched = await openPage(browser, address, '?level=' + code + '&watch=1&mute=1', errors);
    const state = await waitFor(watched, () => { const s = window.wendle.state(); return s && s.events.length > 0; })
      .then(() => watched.evaluate(() => window.wendle.state()));
    assert.deepStrictEqual([state.events[0].outcome, state.events[0].frame], ['Completed', shared.frame],
                           what + ': the watched proof');
    // Paced, every wait takes its time: the game's clock never runs ahead of the wall's.
    assert.ok(state.virtualSeconds <= state.wallSeconds + ClockSlackSeconds,
              what + ': the game\'s clock ran ahead, ' + state.virtualSeconds + ' s in ' + state.wallSeconds + ' s');
    await watched.close();
  }
}

// The editor's test-play runs its frames (its own program, its own waits).
async function editorTestPlay(browser, address, errors) {
  const page = await openPage(browser, address, '?edit=' + encodeURIComponent(shareCode(1, data)), errors);
  await waitFor(page, () => window.wendle.firstDrawMs() !== null && window.wendle.state() &&
                            window.wendle.state().editor);
  await page.keyboard.press('t');
  await waitFor(page, () => window.wendle.state().frame > 0);
  await type(page, ['p', 'p'], 200);
  await waitFor(page, (frame) => window.wendle.state().frame > frame, (await page.evaluate(() => window.wendle.state().frame)));
  await page.close();
}

run('page_waits_test', async ({ browser, address, errors, figures }) => {
  await keyboardPlay(browser, address, errors);
  await levelDemos(browser, address, errors);
  await wholeGame(browser, address, errors, figures);
  await sharedLevels(browser, address, errors);
  await editorTestPlay(browser, address, errors);
});
