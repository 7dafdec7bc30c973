// Prints how long the page (headless Chromium) takes from its start to a shared level's
// verdict: for the shipped level 1's code and for each hostile code (the proofs that spin
// the most work a check allows), with how much longer each takes than level 1's, and the
// longest main-thread task up to each verdict. Each figure is the median of a few loads.
// Usage: node proof_check_page.js SITE_DIR SOURCE_DIR DRIVER_DIR WENDLE_BINARY
// (the hostile codes come from tests/web/hostile_share_codes beside WENDLE_BINARY's build)
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const [site, sourceDir, driverDir, native] = process.argv.slice(2);
const lib = path.resolve(sourceDir, 'tests', 'web');
const { run, newPage, work } = require(path.join(lib, 'browser_common'));
const { watchChecks, checkFigures } = require(path.join(lib, 'proof_check_watch'));
const data = path.join(sourceDir, 'data');
const hostileProgram = path.join(path.dirname(native), 'tests', 'web', 'hostile_share_codes');
const Loads = 5;
const WaitMs = 60000;

function shippedCode(level) {
  const link = execFileSync(native, ['--share', String(level), '--data', data],
                            { env: { ...process.env, XDG_CONFIG_HOME: work }, stdio: ['ignore', 'pipe', 'ignore'] });
  return new URL(link.toString().trim()).searchParams.get('level');
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(browser, address, errors, code) {
  const verdicts = [];
  const tasks = [];
  for (let load = 0; load < Loads; load++) {
    const page = await newPage(browser, errors);
    await watchChecks(page);
    await page.goto(address + '?level=' + code + '&mute=1', { waitUntil: 'domcontentloaded' });
    const figures = await checkFigures(page, WaitMs);
    verdicts.push(figures.verdictAt);
    tasks.push(figures.longestTaskMs);
    await page.close();
  }
  return { verdictMs: median(verdicts), longestTaskMs: Math.max(...tasks) };
}

if (!fs.existsSync(hostileProgram)) {
  console.log('proof check page: no ' + hostileProgram + ' (make test builds it), the page is not weighed');
} else {
  run('proof_check_page', async ({ browser, address, errors }) => {
    const lines = execFileSync(hostileProgram, [data]).toString().trim().split('\n');
    const shipped = await measure(browser, address, errors, shippedCode(1));
    const parts = ['shipped level 1 ' + shipped.verdictMs.toFixed(0) + ' ms'];
    let longestTask = shipped.longestTaskMs;
    for (const line of lines) {
      const [code, name] = line.split('\t');
      const hostile = await measure(browser, address, errors, code);
      const longer = hostile.verdictMs - shipped.verdictMs;
      parts.push(name + ' ' + hostile.verdictMs.toFixed(0) + ' ms (' + (longer < 0 ? '' : '+') + longer.toFixed(0) + ')');
      longestTask = Math.max(longestTask, hostile.longestTaskMs);
    }
    // The browser reports a task as long from 50 ms on.
    const task = longestTask > 0 ? longestTask.toFixed(0) + ' ms' : 'none of 50 ms or more';
    console.log('proof check page, start to verdict: ' + parts.join(', ') + '; longest main-thread task: ' + task);
    errors.length = 0;  // the program notes every refused proof on the console
  }, { site: path.resolve(site), sourceDir, driverDir });
}
