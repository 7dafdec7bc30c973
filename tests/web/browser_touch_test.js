// The touch controls play a level through: on a phone's window, taps on the on-screen
// controls choose from the menus and walk the first level's route (the keys of its demo,
// one tap a keystroke) until the level is completed. A browser that cannot pass for a
// touch screen shows the controls as a desktop does, when asked.
// Usage: node browser_touch_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, fs, path, sourceDir, engineEmulatesTouch, expectScreen, waitFor, titleShown, watchErrors,
        run } = require('./browser_common');

const PhonePortrait = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const FramesPerTap = 8;  // the demo's keystroke and the polls after it, with a frame to spare

// The keys of a demo after its menu line, as taps: its waits and comments dropped.
function routeOf(demoFile) {
  const lines = fs.readFileSync(demoFile, 'utf8').split('\n').map((line) => line.replace(/#.*/, '').trim());
  const [menus, ...route] = lines.filter((line) => line !== '');
  return { menus: menus.split(/\s+/), route: route.join(' ').split(/\s+/).filter((token) => !token.startsWith('.')) };
}

// Where each control's middle is: the controls stay put in play, and a tap at a point is
// one trip to the browser where a tap on an element is several.
const controlPoints = (page) => page.$$eval('[data-key]', (all) => Object.fromEntries(all.map((control) => {
  const box = control.getBoundingClientRect();
  return [control.dataset.key, { x: box.left + box.width / 2, y: box.top + box.height / 2 }];
})));

// Waits inside the page until the game has run `count` frames past the end of the tap
// numbered `taps` (the page counts them as the fingers lift).
const framesAfterTap = (page, taps, count) => page.evaluate((taps, count) => new Promise((resolve) => {
  const check = () => {
    const ended = window.wendleTapEnds[taps - 1];
    if (ended !== undefined && window.wendle.state().frame >= ended + count) resolve(); else setTimeout(check, 5);
  };
  check();
}), taps, count);

// Taps the keys one by one, each given the frames the game needs to take its keystroke.
async function tapAll(page, keys) {
  const points = await controlPoints(page);
  await page.evaluate(() => {
    window.wendleTapEnds = [];
    window.addEventListener('pointerup', () => window.wendleTapEnds.push(window.wendle.state().frame), true);
  });
  for (let i = 0; i < keys.length; i += 1) {
    assert.ok(points[keys[i]], 'no control for the key "' + keys[i] + '"');
    await page.touchscreen.tap(points[keys[i]].x, points[keys[i]].y);
    await framesAfterTap(page, i + 1, FramesPerTap);
  }
}

run('browser_touch', async ({ browser, address, errors, figures }) => {
  const { menus, route } = routeOf(path.join(sourceDir, 'data', 'demos', 'level01.demo'));
  const page = await browser.newPage();
  watchErrors(page, errors);
  await page.setViewport(PhonePortrait);
  await page.goto(address + '?mute=1');
  await titleShown(page);
  if (!engineEmulatesTouch) await page.click('#touch-toggle');
  assert.ok(await page.evaluate(() => document.body.classList.contains('touch')), 'no touch controls');
  for (let i = 0; i < menus.length; i += 1) {
    await page.tap('[data-key="' + menus[i] + '"]');
    await expectScreen(page, menus.slice(0, i + 1).join(' '), 'after tapping ' + menus.slice(0, i + 1).join(' '));
  }
  await tapAll(page, route);
  await waitFor(page, () => window.wendle.state().events.length > 0);
  const event = (await page.evaluate(() => window.wendle.state().events))[0];
  assert.deepStrictEqual([event.level, event.outcome], [0, 'Completed'], 'the taps did not complete the first level');
  figures.push(route.length + ' taps completed the first level in frame ' + event.frame);
  await page.close();
});
