// The page's shape as players meet it, at desktop and phone window sizes: on the title, a
// text page and play the picture is 4:3, whole inside the window, and the page does not
// scroll (not even with PageDown or End); the end message after Escape is inside the
// window. On phones and tablets the touch controls play the game (taps choose 1, 1, n and
// a held right moves the figure several steps), lie inside the window from 320 px wide
// up and never cover the picture, every target a finger meets is 44 x 44 px or more, the
// Settings panel leaves the controls in sight, and a tablet in landscape gives the
// picture 45 % of the screen; a desktop shows them only when asked. The full screen
// button says what it does. Firefox plays the sizes marked for every engine, its touch
// controls asked for (it cannot pass for a touch screen). Writes a screenshot of play at
// each size into the folder WENDLE_SCREENSHOTS names, if any (docs/phone_*.png come from
// there).
// Usage: node browser_layout_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, path, work, engine, engineEmulatesTouch, sleep, expectScreen, expectShape, rectOf, type, waitFor,
        titleShown, figureOf, watchErrors, furthestRightWhileHeld, run } = require('./browser_common');

const MinSteps = 20;  // how far right a held control must take the figure (it goes 3 a frame)
const Phone = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const Tablet = { isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
const MinTarget = 44;  // CSS px, a fingertip
const Sizes = [
  { name: 'desktop 1280x800', viewport: { width: 1280, height: 800 }, everyEngine: true },
  { name: 'desktop 800x600', viewport: { width: 800, height: 600 } },
  { name: 'desktop 1920x1080', viewport: { width: 1920, height: 1080 } },
  { name: 'small 320x240', viewport: { width: 320, height: 240 } },
  { name: '4K 3840x2160', viewport: { width: 3840, height: 2160 } },
  { name: 'phone portrait 390x844', viewport: Object.assign({ width: 390, height: 844 }, Phone), shot: 'phone_portrait',
    everyEngine: true },
  { name: 'phone landscape 844x390', viewport: Object.assign({ width: 844, height: 390 }, Phone), shot: 'phone_landscape',
    everyEngine: true },
  { name: 'narrow phone 320x568', viewport: Object.assign({ width: 320, height: 568 }, Phone) },
  { name: 'phone 360x640', viewport: Object.assign({ width: 360, height: 640 }, Phone) },
  { name: 'narrow phone landscape 568x320', viewport: Object.assign({ width: 568, height: 320 }, Phone) },
  { name: 'tablet landscape 1024x768', viewport: Object.assign({ width: 1024, height: 768 }, Tablet), minShare: 0.45 },
];

const inside = (box, view) => box.left >= 0 && box.top >= 0 && box.right <= view.width + 0.5 &&
                               box.bottom <= view.height + 0.5 && box.width > 0;
const overlaps = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 &&
                           b.top < a.bottom - 0.5;

// The controls lie beside or below the picture, never on it.
async function expectControlsClear(page, what) {
  const picture = await rectOf(page, '#screen');
  const controls = await page.$$eval('[data-key]', (all) => all.map((c) => {
    const box = c.getBoundingClientRect();
    return { key: c.dataset.key, left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width };
  }));
  const view = await page.evaluate(() => ({ width: window.innerWidth, height: window.innerHeight }));
  assert.ok(controls.length >= 11, what + ': the controls are missing');
  for (const control of controls) {
    assert.ok(inside(control, view), what + ': the control "' + control.key + '" is outside the window');
    assert.ok(!overlaps(control, picture), what + ': the control "' + control.key + '" covers the picture');
  }
}

// Every button, choice, link and settings label shown is at least a fingertip's size.
async function expectTargets(page, what) {
  const small = await page.evaluate((min) => [...document.querySelectorAll('button, select, a, #settings label')]
    .filter((target) => target.getClientRects().length > 0)
    .map((target) => {
      const box = target.getBoundingClientRect();
      return { target: target.id || target.textContent.trim().slice(0, 24), width: box.width, height: box.height };
    })
    .filter((target) => target.width < min - 0.5 || target.height < min - 0.5), MinTarget);
  assert.deepStrictEqual(small, [], what + ': targets smaller than a fingertip');
}

// The Settings panel on a touch screen: big enough to hit, and clear of the controls.
async function expectPanelBesideControls(page, what) {
  await page.tap('#settings-open');
  await waitFor(page, () => !document.getElementById('settings').hidden);
  await expectTargets(page, what + ' settings');
  const panel = await rectOf(page, '#settings');
  const covered = await page.$$eval('[data-key]', (all) => all.map((c) => {
    const box = c.getBoundingClientRect();
    return { key: c.dataset.key, left: box.left, top: box.top, right: box.right, bottom: box.bottom };
  }));
  for (const control of covered) {
    assert.ok(!overlaps(control, panel), what + ': the Settings panel covers the control "' + control.key + '"');
  }
  await page.tap('#settings-close');
  await waitFor(page, () => document.getElementById('settings').hidden);
}

async function tap(page, key) {
  await page.tap('[data-key="' + key + '"]');
  await sleep(150);
}

// A held control repeats with the game's typematic: the figure goes several steps.
async function holdRight(page, what) {
  const box = await rectOf(page, '[data-key="p"]');
  const { start, furthest } = await furthestRightWhileHeld(page,
    () => page.touchscreen.touchStart(box.left + box.width / 2, box.top + box.height / 2),
    () => page.touchscreen.touchEnd());
  assert.ok(furthest - start[0] >= MinSteps, what + ': holding right moved the figure from ' + start + ' to ' + furthest);
  return furthest - start[0];
}

// Each size in a browser context of its own, so a touch setting asked for stays there.
async function oneSize(browser, address, errors, size, figures) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  watchErrors(page, errors);
  await page.setViewport(size.viewport);
  await page.goto(address);
  await titleShown(page);
  if (size.viewport.hasTouch && !engineEmulatesTouch) await page.click('#touch-toggle');
  await expectScreen(page, '', size.name + ' title');
  const title = await expectShape(page, size.name + ' title');
  const touch = Boolean(size.viewport.hasTouch);
  assert.strictEqual(await page.evaluate(() => document.body.classList.contains('touch')), touch,
                     size.name + ': the touch controls are ' + (touch ? 'missing' : 'shown unasked'));
  const press = touch ? (key) => tap(page, key) : (key) => type(page, [key]);
  await press('1');
  await expectScreen(page, '1', size.name + ' text page');
  await expectShape(page, size.name + ' text page');
  await type(page, ['PageDown', 'End']);
  await expectShape(page, size.name + ' text page after PageDown and End');
  await press('1');
  await press('n');
  await expectScreen(page, '1 1 n', size.name + ' play');
  await expectShape(page, size.name + ' play');
  const shots = process.env.WENDLE_SCREENSHOTS || work;
  await page.screenshot({ path: path.join(shots, (size.shot || size.name.replace(/\W+/g, '_')) + '.png') });
  if (touch) {
    await expectControlsClear(page, size.name);
    await expectTargets(page, size.name + ' play');
    await expectPanelBesideControls(page, size.name);
    const steps = await holdRight(page, size.name);
    figures.push(size.name + ' held right ' + steps + ' steps');
  }
  if (touch) {
    await tap(page, 'Escape');
    assert.ok(await page.evaluate(() => !document.getElementById('escape-question').hidden), 'Escape asks first');
    await expectTargets(page, size.name + ' Escape\'s question');
    assert.strictEqual(await page.evaluate(() => window.wendle.ended()), null, 'Escape ended the game unasked');
    await page.tap('#escape-yes');
  } else {
    await type(page, ['Escape']);
  }
  await waitFor(page, () => window.wendle.ended() !== null);
  const view = await page.evaluate(() => ({ width: window.innerWidth, height: window.innerHeight }));
  for (const selector of ['#message-text', '#again']) {
    assert.ok(inside(await rectOf(page, selector), view), size.name + ': ' + selector + ' is outside the window');
  }
  await expectShape(page, size.name + ' the end');
  if (touch) await expectTargets(page, size.name + ' the end');
  const share = title.width * title.height / (size.viewport.width * size.viewport.height);
  assert.ok(share >= (size.minShare || 0), size.name + ': the picture takes ' + share.toFixed(3) + ' of the screen');
  figures.push(size.name + ' ' + title.width + ' x ' + title.height + ' (' + Math.round(share * 100) + ' %)');
  // Any key, or a tap on "Play again", starts again.
  await Promise.all([page.waitForNavigation(), touch ? page.tap('#again') : page.keyboard.press('x')]);
  await titleShown(page);
  await context.close();
}

// A desktop shows the touch controls when asked, and keeps that choice over a reload.
async function touchOnDesktop(browser, address, errors) {
  const page = await browser.newPage();
  watchErrors(page, errors);
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(address);
  await titleShown(page);
  assert.ok(!(await page.evaluate(() => document.body.classList.contains('touch'))), 'touch controls unasked');
  await page.click('#touch-toggle');
  await page.reload();
  await titleShown(page);
  assert.ok(await page.evaluate(() => document.body.classList.contains('touch')), 'the touch controls after asking');
  await expectShape(page, 'desktop with touch controls');
  await expectControlsClear(page, 'desktop with touch controls');
  await page.click('#touch-toggle');
  await page.close();
}

// The full screen button's label follows the screen mode, however it was entered or left.
async function fullScreenLabel(browser, address, errors) {
  const page = await browser.newPage();
  watchErrors(page, errors);
  await page.goto(address + '?mute=1');
  await titleShown(page);
  const labelBecomes = (text, what) => waitFor(page, (text) => document.getElementById('fullscreen').textContent === text,
                                               text, 5000).catch(() => assert.fail('the full screen button ' + what));
  await labelBecomes('Full screen', 'in a window');
  await page.click('#fullscreen');
  await waitFor(page, () => document.fullscreenElement !== null);
  await labelBecomes('Exit full screen', 'in full screen');
  await page.evaluate(() => document.exitFullscreen());
  await labelBecomes('Full screen', 'back in a window');
  await page.close();
}

run('browser_layout', async ({ browser, address, errors, figures }) => {
  for (const size of Sizes.filter((each) => engine === 'chromium' || each.everyEngine)) {
    await oneSize(browser, address, errors, size, figures);
  }
  await touchOnDesktop(browser, address, errors);
  await fullScreenLabel(browser, address, errors);
});
