// The difficulty prompt, which the game prints again before every poll, rests in the page
// like the title menu: at most 0.1 of a core on the page's main thread, in headless
// Chromium. Processor time of the renderer's main thread over a few seconds, not wall
// time, so a loaded machine does not fail it; the better of two tries counts.
// Usage: node quiet_screens_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, openPage, titleShown, type, expectScreen, run } = require('./browser_common');
const { mainThreadCores } = require('./page_cost');

const PromptKeys = ['1', '1'];
const MostCores = 0.1;
const MeasureMs = 3000;

run('quiet_screens_test', async ({ browser, address, errors, figures }) => {
  const page = await openPage(browser, address, '', errors);
  await titleShown(page);
  await type(page, PromptKeys);
  await expectScreen(page, PromptKeys.join(' '), 'the difficulty prompt');
  let best = Infinity;
  for (let attempt = 0; attempt < 2 && best > MostCores; attempt += 1) {
    const cores = await mainThreadCores(page, MeasureMs);
    figures.push('the difficulty prompt ' + cores.cpu.toFixed(3) + ' cores of processor time (DevTools task time ' +
                 cores.tasks.toFixed(3) + ')');
    best = Math.min(best, cores.cpu);
  }
  assert.ok(best <= MostCores,
            'the difficulty prompt costs the main thread ' + best.toFixed(3) + ' of a core, more than ' + MostCores);
  await page.close();
});
