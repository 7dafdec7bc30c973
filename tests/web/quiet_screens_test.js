// The difficulty prompt, which the game prints again before every poll, rests in the page
// like the title menu: at most 0.1 of a core on the page's main thread, in headless
// Chromium. Processor time of the renderer's main thread over a few seconds, not wall
// time, so a loaded machine does not fail it; the better of two tries counts.
// Usage: node quiet_screens_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pictureOf } = require('./indexed_png');
const { serve, launch, openGame, mainThreadCores, type, waitFor } = require('./page_cost');

const [site, native, sourceDir, driverDir] = process.argv.slice(2);
const PromptKeys = ['1', '1'];
const MostCores = 0.1;
const MeasureMs = 3000;

// The desktop build's screen after the same keys, headless: proof the page is at the prompt.
function nativeScreen(keys) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'wendle-quiet-'));
  try {
    fs.writeFileSync(path.join(work, 'keys.demo'), keys.join(' ') + '\n');
    execFileSync(native, ['--headless', '--data', path.join(sourceDir, 'data'), '--demo', path.join(work, 'keys.demo'),
                          '--screen', path.join(work, 'screen.png')]);
    return pictureOf(path.join(work, 'screen.png')).pixels;
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

(async () => {
  const { server, address } = await serve(sourceDir, path.resolve(site));
  const browser = await launch(driverDir);
  let failed = false;
  try {
    const errors = [];
    const page = await openGame(browser, address, '', errors);
    await type(page, PromptKeys);
    await waitFor(page, (expected) => {
      const screen = window.wendle.screen();
      return screen !== null && Array.from(screen.pixels, (v) => v.toString(16).padStart(2, '0')).join('') === expected;
    }, nativeScreen(PromptKeys));
    let best = Infinity;
    for (let attempt = 0; attempt < 2 && best > MostCores; attempt += 1) {
      const cores = await mainThreadCores(page, MeasureMs);
      console.log('quiet_screens_test: the difficulty prompt costs the main thread ' + cores.cpu.toFixed(3) +
                  ' of a core (DevTools task time ' + cores.tasks.toFixed(3) + ')');
      best = Math.min(best, cores.cpu);
    }
    assert.ok(best <= MostCores, 'the difficulty prompt costs the main thread ' + best.toFixed(3) + ' of a core, more than ' + MostCores);
    assert.deepStrictEqual(errors, [], 'the console shows errors');
    await page.close();
  } catch (error) {
    console.error(error.stack || String(error));
    failed = true;
  } finally {
    await browser.close();
    server.kill();
  }
  process.exit(failed ? 1 : 0);
})();
