// The touch controls follow the thumb, with real touches (puppeteer's touchscreen, one
// handle a finger): a finger sliding over the d-pad lets go of one direction and holds
// the next; with a direction held, a tap on a second control hands the repeat back to
// the direction; and in play the figure keeps going right through a tap on Jump.
// Usage: node touch_follow_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, sleep, openPage, expectScreen, titleShown, figureOf, rectOf, recordKeys, takeSeen,
        run } = require('./browser_common');

const Phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const SlideSteps = 6;  // touch moves between two points, as a thumb reports them
const MinSteps = 20;  // how far right the figure must go once Jump is let go (it goes 3 a frame)
const HoldMs = 800;

// Where the control showing `face` is, or with face 'centre', the d-pad's middle; `beyond`
// names a point past the pad's right edge.
async function pointOf(page, face) {
  const box = face === 'centre' || face === 'beyond' ? await rectOf(page, '#dpad') : await page.evaluate((face) => {
    const button = [...document.querySelectorAll('#dpad button, #buttons button')].find((b) => b.textContent === face);
    const box = button.getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height };
  }, face);
  const x = face === 'beyond' ? box.left + box.width + 30 : box.left + box.width / 2;
  return { x, y: box.top + box.height / 2 };
}

// A finger down at the first of `faces`, sliding through the others: its handle.
async function slideOver(page, faces) {
  let at = await pointOf(page, faces[0]);
  const finger = await page.touchscreen.touchStart(at.x, at.y);
  for (const face of faces.slice(1)) {
    const to = await pointOf(page, face);
    for (let step = 1; step <= SlideSteps; step += 1) {
      await finger.move(at.x + (to.x - at.x) * step / SlideSteps, at.y + (to.y - at.y) * step / SlideSteps);
      await sleep(20);
    }
    at = to;
  }
  return finger;
}

const slide = async (page, faces) => (await slideOver(page, faces)).end();

const Slides = [
  { what: 'from right onto down', path: ['\u25b6', '\u25bc'], keys: ['down:p', 'up:p', 'down:a', 'up:a'] },
  { what: 'from up through the centre onto left', path: ['\u25b2', 'centre', '\u25c0'],
    keys: ['down:q', 'up:q', 'down:o', 'up:o'] },
  { what: 'round the pad', path: ['\u25c0', '\u25b2', '\u25b6', '\u25bc'],
    keys: ['down:o', 'up:o', 'down:q', 'up:q', 'down:p', 'up:p', 'down:a', 'up:a'] },
  { what: 'from the centre onto down', path: ['centre', '\u25bc'], keys: ['down:a', 'up:a'] },
  { what: 'right and on past the pad', path: ['\u25b6', 'beyond'], keys: ['down:p', 'up:p'] },
  { what: 'a tap in the centre', path: ['centre'], keys: [] },
];

// Two fingers: one on `first`, then one sliding over `second` (a face, or the faces it
// slides through); `lift` says which lifts first.
const TwoFingers = [
  { what: 'right held, Jump tapped', first: '\u25b6', second: 'Jump', lift: 'second',
    keys: ['down:p', 'down: ', 'up: ', 'down:p', 'up:p'] },
  { what: 'right held, 2 tapped', first: '\u25b6', second: '2', lift: 'second',
    keys: ['down:p', 'down:2', 'up:2', 'down:p', 'up:p'] },
  { what: 'down held, N held, down lifted first', first: '\u25bc', second: 'N', lift: 'first',
    keys: ['down:a', 'down:n', 'up:a', 'up:n'] },
  { what: 'Jump held, right tapped', first: 'Jump', second: '\u25b6', lift: 'second',
    keys: ['down: ', 'down:p', 'up:p', 'down: ', 'up: '] },
  { what: 'Jump held, a slide from right onto down', first: 'Jump', second: ['\u25b6', '\u25bc'], lift: 'second',
    keys: ['down: ', 'down:p', 'up:p', 'down:a', 'up:a', 'down: ', 'up: '] },
];

async function twoFingers(page, { first, second, lift }) {
  const fingers = [await slideOver(page, [first])];
  await sleep(50);
  fingers.push(await slideOver(page, [].concat(second)));
  await sleep(50);
  const order = lift === 'first' ? [0, 1] : [1, 0];
  for (const index of order) {
    await fingers[index].end();
    await sleep(50);
  }
}

// In play: right held by one finger, Jump tapped by another, and right still repeats.
async function keepsGoing(page, figures) {
  const right = await pointOf(page, '\u25b6');
  const jump = await pointOf(page, 'Jump');
  const thumb = await page.touchscreen.touchStart(right.x, right.y);
  await sleep(400);
  const tap = await page.touchscreen.touchStart(jump.x, jump.y);
  await sleep(80);
  await tap.end();
  await sleep(100);
  const after = (await figureOf(page))[0];
  let furthest = after;
  for (let held = 0; held < HoldMs; held += 100) {
    await sleep(100);
    furthest = Math.max(furthest, (await figureOf(page))[0]);
  }
  await thumb.end();
  assert.ok(furthest - after >= MinSteps, 'right stopped repeating after the tap on Jump: ' + after + ' to ' + furthest);
  figures.push('after the tap on Jump right went ' + (furthest - after) + ' steps');
}

run('touch_follow_test', async ({ browser, address, errors, figures }) => {
  const page = await openPage(browser, address, '?mute=1', errors, Phone);
  await titleShown(page);
  await recordKeys(page);
  for (const { what, path, keys } of Slides) {
    await slide(page, path);
    assert.deepStrictEqual(await takeSeen(page), keys, 'a slide ' + what);
  }
  for (const fingers of TwoFingers) {
    await twoFingers(page, fingers);
    assert.deepStrictEqual(await takeSeen(page), fingers.keys, fingers.what);
  }
  // The keys above were typed on the title: start again and play.
  await page.reload();
  await titleShown(page);
  for (const key of ['1', '1', 'n']) await page.tap('[data-key="' + key + '"]');
  await expectScreen(page, '1 1 n', 'play');
  await keepsGoing(page, figures);
});
