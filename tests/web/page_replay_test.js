// The replay viewer in headless Chromium: ?replay= and ?seek= start a run code's replay
// paused at a frame, the page's seek bar (a labelled range) seeks by a drag and by its
// keys, and each frame reached shows the desktop's headless --replay --seek --screen of
// that frame (the page's screen() never holds the bar); bad values start nothing.
// Usage: node page_replay_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { execFileSync } = require('child_process');
const common = require('./browser_common');
const { pictureOf } = require('./indexed_png');

const { assert, fs, path, native, sourceDir, work, openPage, refusedPage, expectPicture, run } = common;
const data = path.join(sourceDir, 'data');
const WaitMs = 30000;
const SecondOfFrames = 200;
const SeekFrame = 220;  // the figure moves in it: its picture is not its neighbours'

const waitFor = (page, fn, arg) => common.waitFor(page, fn, arg, WaitMs);

function desktop(args) {
  const state = path.join(work, 'replay.json');
  const screen = path.join(work, 'replay.png');
  execFileSync(native, ['--headless', '--data', data, '--state', state, '--screen', screen, ...args],
               { stdio: ['ignore', 'ignore', 'inherit'] });
  return { state: JSON.parse(fs.readFileSync(state, 'utf8')), picture: pictureOf(screen) };
}

const desktopFrame = (code, frame) => desktop(['--replay', code, '--seek', String(frame)]).picture;

function runCode() {
  const played = desktop(['--demo', path.join(data, 'demos', 'level03.demo'), '--warp', '3', '--run-links']);
  return new URL(played.state.run_link).searchParams.get('run');
}

const replayOf = (page) => page.evaluate(() => { const s = window.wendle.state(); return s && s.replay; });

async function standsAt(page, frame) {
  await waitFor(page, (f) => { const s = window.wendle.state(); return s && s.replay && s.replay.frame === f; }, frame);
  assert.deepStrictEqual(await replayOf(page), { frame, paused: true, speed: 1 });
}

async function barRange(page) {
  return page.evaluate(() => {
    const bar = document.getElementById('replay-bar');
    const box = bar.getBoundingClientRect();
    const label = document.querySelector('label[for="replay-bar"]');
    return { left: box.left, top: box.top, width: box.width, height: box.height, max: Number(bar.max),
             label: label && label.textContent, valueText: bar.getAttribute('aria-valuetext') };
  });
}

run('page_replay_test', async ({ browser, address, errors }) => {
  const code = runCode();
  const page = await openPage(browser, address, '?replay=' + code + '&seek=' + SeekFrame + '&mute=1', errors);
  await standsAt(page, SeekFrame);
  await expectPicture(page, desktopFrame(code, SeekFrame), '?seek=' + SeekFrame);
  await waitFor(page, () => document.getElementById('replay-bar') !== null);
  const bar = await barRange(page);
  assert.strictEqual(bar.label, 'Frame', 'the bar has its label');
  assert.strictEqual(bar.max, desktop(['--replay', code, '--seek', 'end']).state.replay.frame, 'the bar ends at the last frame');
  await waitFor(page, (f) => (document.getElementById('replay-bar').getAttribute('aria-valuetext') || '')
    .startsWith('frame ' + f + ' /'), SeekFrame);

  // A drag along the bar: the viewer goes to the frame the bar stands at when let go.
  const y = bar.top + bar.height / 2;
  await page.evaluate(() => {
    const range = document.getElementById('replay-bar');
    range.addEventListener('input', () => { window.lastAsked = Number(range.value); });
  });
  await page.mouse.move(bar.left + bar.width * 0.1, y);
  await page.mouse.down();
  await page.mouse.move(bar.left + bar.width * 0.4, y, { steps: 8 });
  await page.mouse.move(bar.left + bar.width * 0.6, y, { steps: 8 });
  await page.mouse.up();
  const dragged = await page.evaluate(() => window.lastAsked);
  assert.ok(dragged > SeekFrame, 'the drag moved the bar on: ' + dragged);
  await standsAt(page, dragged);
  await expectPicture(page, desktopFrame(code, dragged), 'the drag to frame ' + dragged);

  // The bar's keys are the viewer's: Left goes a second back.
  await page.focus('#replay-bar');
  await page.keyboard.press('ArrowLeft');
  await standsAt(page, dragged - SecondOfFrames);
  await expectPicture(page, desktopFrame(code, dragged - SecondOfFrames), 'a second back from the bar');
  await page.close();

  // On a phone and in a small window the bar and its words stay inside the window, above
  // the picture, whose box they leave whole.
  for (const viewport of [{ width: 390, height: 844, isMobile: true, hasTouch: true }, { width: 480, height: 360 },
                          { width: 844, height: 390, isMobile: true, hasTouch: true }]) {
    const small = await openPage(browser, address, '?replay=' + code + '&seek=' + SeekFrame + '&mute=1', errors, viewport);
    await standsAt(small, SeekFrame);
    // The bar is made at the page's first word from the replay, which may come after the state's.
    await waitFor(small, (f) => { const bar = document.getElementById('replay-bar');
                                  return bar && (bar.getAttribute('aria-valuetext') || '').startsWith('frame ' + f + ' /'); },
                  SeekFrame);
    const boxes = await small.evaluate(() => Object.fromEntries(['replay-line', 'replay-bar', 'replay-text', 'stage']
      .map((id) => { const r = document.getElementById(id).getBoundingClientRect(); return [id, [r.left, r.top, r.right, r.bottom]]; })));
    const size = viewport.width + 'x' + viewport.height;
    for (const id of ['replay-line', 'replay-bar', 'replay-text']) {
      const [left, top, right] = boxes[id];
      assert.ok(left >= 0 && top >= 0 && right <= viewport.width, id + ' leaves the ' + size + ' window: ' + boxes[id]);
    }
    assert.ok(boxes.stage[1] >= boxes['replay-line'][3], 'the picture covers the bar at ' + size);
    await small.close();
  }

  for (const [query, words] of [['?replay=demos/level03.demo', /The parameter replay must be a share code or a run code/],
                                ['?replay=' + code + '&seek=0', /The parameter seek must be a frame from 1/],
                                ['?seek=5', /replay/]]) {
    await (await refusedPage(browser, address, query, words, WaitMs)).close();
  }
  assert.deepStrictEqual(errors, [], 'the console shows errors');
  console.log('?replay= and ?seek= stand at the frame; the bar seeks by a drag and by its keys, as the desktop shows');
});
