// Prints what each wait of the game costs the page's main thread, in headless Chromium.
// Usage: node screen_costs_page.js SITE_DIR SOURCE_DIR DRIVER_DIR
'use strict';
const path = require('path');

const [site, sourceDir, driverDir] = process.argv.slice(2);
const lib = path.resolve(sourceDir, 'tests', 'web');
const { run } = require(path.join(lib, 'browser_common'));
const { openGame, mainThreadCores } = require(path.join(lib, 'page_cost'));
const { Screens } = require(path.join(lib, 'page_screens'));

// The pages' console errors are not this benchmark's business: they go nowhere.
run('screen_costs_page', async ({ browser, address }) => {
  console.log('page, main thread (cores: processor time / DevTools task time):');
  for (const screen of Screens) {
    const page = await openGame(browser, address, screen.query, []);
    await screen.reach(page);
    const cores = await mainThreadCores(page, screen.ms);
    console.log('  ' + screen.name.padEnd(24) + cores.cpu.toFixed(3) + ' / ' + cores.tasks.toFixed(3));
    await page.close();
  }
}, { site: path.resolve(site), sourceDir, driverDir });
