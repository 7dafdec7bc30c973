// ?rewind=1 in headless Chromium: in play, Backspace goes back a second, to the picture the
// desktop build shows there (byte for byte), and the state says the run is assisted; without
// the parameter Backspace changes nothing; ?rewind= takes 0 or 1 only.
// Usage: node page_rewind_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const common = require('./browser_common');

const { assert, openPage, nativeScreen, expectPicture, type, waitFor, titleShown, figureOf, run } = common;

const StartKeys = ['1', '1', 'n'];  // play, the first character, normal mode
// At 50 frames a second a second of play is four of the clock: the three steps and the
// press that follows them fall well inside one second of play.
const Query = '?mute=1&warp=1&fps=50';

// Level 1 with the figure where it starts, and three steps right of it: each stands still
// on a picture of its own.
const Standing = nativeScreen('1 1 n .100');
const Stepped = nativeScreen('1 1 n p p p .100');

async function stepThenBackspace(browser, address, errors, query) {
  const page = await openPage(browser, address, query, errors);
  await titleShown(page);
  await type(page, StartKeys);
  await waitFor(page, () => { const s = window.wendle.state(); return s && s.frame > 0; });
  await expectPicture(page, Standing, query + ': the level\'s start');
  await type(page, ['p', 'p', 'p']);
  await expectPicture(page, Stepped, query + ': three steps');
  await type(page, ['Backspace']);
  return page;
}

run('page_rewind_test', async ({ browser, address, errors }) => {
  const rewound = await stepThenBackspace(browser, address, errors, Query + '&rewind=1');
  await expectPicture(rewound, Standing, '?rewind=1: a second back');
  const state = await rewound.evaluate(() => window.wendle.state());
  assert.strictEqual(state.assisted, true, 'a rewound run is not assisted');
  assert.deepStrictEqual(await figureOf(rewound), [100, 52], 'the figure is not back at its start');
  assert.ok(state.frame >= 1 && state.events.length === 0, 'the rewind left the attempt: ' + JSON.stringify(state));
  await rewound.close();

  // Without the parameter Backspace is a key the play loop ignores: a step after it starts
  // from where the three left the figure.
  const plain = await stepThenBackspace(browser, address, errors, Query);
  await type(plain, ['p']);
  await waitFor(plain, () => window.wendle.state().run.figureX === 112);
  assert.ok(!('assisted' in (await plain.evaluate(() => window.wendle.state()))), 'a plain run is assisted');
  await plain.close();

  for (const value of ['2', 'yes', '']) {
    const page = await openPage(browser, address, '?rewind=' + value, errors);
    await waitFor(page, () => !document.getElementById('message').hidden);
    const text = await page.evaluate(() => document.getElementById('message-text').textContent);
    assert.match(text, /rewind must be 0 or 1/, '?rewind=' + value);
    await page.close();
  }
  console.log('?rewind=1: Backspace goes back a second to the desktop\'s picture; without it nothing');
});
