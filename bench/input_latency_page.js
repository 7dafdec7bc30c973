// Times keys during play in the page, in headless Chromium: from the key event (its
// timeStamp) to the first canvas update after it. Each key is pressed once the canvas has
// not changed for a while, so the next update is the key's effect.
// Usage: node input_latency_page.js SITE_DIR SOURCE_DIR DRIVER_DIR [WENDLE_BINARY [KEYS_COUNT]]
'use strict';
const path = require('path');

const [site, sourceDir, driverDir, , count] = process.argv.slice(2);
const lib = path.resolve(sourceDir, 'tests', 'web');
const { run, openPage, sleep, type, titleShown } = require(path.join(lib, 'browser_common'));

const Keys = Number(count || 60);
const QuietMs = 250;    // no canvas update for this long: the figure stands still
const EffectMs = 1000;  // a key whose picture comes later than this counts as lost
// Six steps right along the first level's top road and back; the first press against
// the way the figure faces only turns it, which shows nothing, and is not timed.
const Steps = 6;
const Round = [...Array(Steps).fill(['p', true]), ['o', false], ...Array(Steps).fill(['o', true]), ['p', false]];


async function waitQuiet(page) {
  for (;;) {
    const [last, now] = await page.evaluate(() => [window.wendle.recentDrawsMs().slice(-1)[0] || 0, performance.now()]);
    if (now - last >= QuietMs) return;
    await sleep(20);
  }
}

const percentile = (values, share) => {
  const ordered = values.slice().sort((a, b) => a - b);
  return ordered[Math.min(ordered.length - 1, Math.round(share * (ordered.length - 1)))];
};

run('input_latency_page', async ({ browser, address }) => {
  const page = await openPage(browser, address, '?mute=1', []);
  await page.evaluate(() => {
    window.addEventListener('keydown', (event) => { window.latencyKeyAt = event.timeStamp; }, true);
  });
  await titleShown(page);
  await type(page, ['1', '1', 'n'], 300);
  await sleep(3000);
  const latencies = [];
  let lost = 0;
  for (let press = 0; latencies.length + lost < Keys; press += 1) {
    const [key, timed] = Round[press % Round.length];
    await waitQuiet(page);
    await page.keyboard.press(key);
    if (!timed) continue;
    const keyAt = await page.evaluate(() => window.latencyKeyAt);
    let shown = null;
    for (let waited = 0; shown === null && waited < EffectMs; waited += 10) {
      shown = await page.evaluate((at) => window.wendle.recentDrawsMs().find((ms) => ms >= at) || null, keyAt);
      if (shown === null) await sleep(10);
    }
    if (shown === null) lost += 1; else latencies.push(shown - keyAt);
  }
  if (latencies.length === 0) throw new Error('no key was ever shown');
  const note = lost ? ' (' + lost + ' of ' + Keys + ' keys never shown)' : '';
  console.log('input latency page: p50 ' + percentile(latencies, 0.5).toFixed(1) + ' ms, p95 ' +
              percentile(latencies, 0.95).toFixed(1) + ' ms' + note);
}, { site: path.resolve(site), sourceDir, driverDir });
