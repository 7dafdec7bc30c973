// Hostile share codes in headless Chromium: ?level=CODE for each code whose proof spins
// the most work a check allows (hostile_share_codes) gives the desktop's verdict, the
// page keeps answering the Settings button and its Escape key while it checks, and no
// main-thread task of the check runs 100 ms or more.
// Usage: node proof_check_page_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR HOSTILE_CODES_BINARY
'use strict';
const { execFileSync } = require('child_process');
const common = require('./browser_common');
const { watchChecks, checkFigures } = require('./proof_check_watch');

const { assert, fs, path, native, sourceDir, work, newPage, run } = common;
const hostileCodes = process.argv[6];
const data = path.join(sourceDir, 'data');
const WaitMs = 60000;
const LongestTaskMs = 100;
// What the program writes to the console for every refused proof: expected here.
const RefusalNote = /proof is refused unchecked/;

function codes() {
  const lines = execFileSync(hostileCodes, [data]).toString().trim().split('\n');
  return lines.map((line) => { const [code, name] = line.split('\t'); return { code, name }; });
}

// The desktop's --play-shared verdict: the state's shared object.
function desktopVerdict(code) {
  const demo = path.join(work, 'none.demo');
  const state = path.join(work, 'shared.json');
  fs.writeFileSync(demo, '\n');
  execFileSync(native, ['--headless', '--data', data, '--play-shared', code, '--demo', demo, '--state', state],
               { stdio: ['ignore', 'ignore', 'pipe'] });
  return JSON.parse(fs.readFileSync(state, 'utf8')).shared;
}

// Opens and closes the settings panel as soon as the check gives the page its first turn:
// the button's place is taken before, so that the click costs no more of the page's turns.
async function askDuringCheck(page) {
  const [x, y] = await page.$eval('#settings-open', (button) => {
    const box = button.getBoundingClientRect();
    return [box.x + box.width / 2, box.y + box.height / 2];
  });
  while (!(await page.evaluate(() => window.proofCheckWatch.from !== null))) await common.sleep(1);
  await page.mouse.click(x, y);
  await page.keyboard.press('Escape');
}

async function checkOne(browser, address, errors, { code, name }) {
  const expected = desktopVerdict(code);
  assert.strictEqual(expected.proven, false, name + ': the desktop refuses it');
  const page = await newPage(browser, errors);
  await watchChecks(page);
  await page.goto(address + '?level=' + code + '&mute=1', { waitUntil: 'domcontentloaded' });
  await askDuringCheck(page);
  const figures = await checkFigures(page, WaitMs);
  assert.deepStrictEqual(figures.verdict, { proven: expected.proven, frame: expected.frame },
                         name + ': the page\'s verdict is not the desktop\'s');
  const state = await page.evaluate(() => window.wendle.state());
  assert.deepStrictEqual(state.shared, expected, name + ': the page\'s shared object is not the desktop\'s');
  assert.ok(figures.longestTaskMs < LongestTaskMs,
            name + ': a main-thread task ran ' + figures.longestTaskMs.toFixed(0) + ' ms of the check');
  await page.waitForFunction(() => window.proofCheckWatch.panel.length >= 2, { timeout: WaitMs });
  const panel = await page.evaluate(() => window.proofCheckWatch.panel);
  assert.deepStrictEqual(panel.map((change) => change.open), [true, false], name + ': the panel did not open and close');
  await page.close();
  // Whether the page answered the button and the key while the check still ran.
  return panel.every((change) => change.at > figures.from && change.at < figures.verdictAt);
}

run('proof_check_page', async ({ browser, address, errors }) => {
  const answeredDuring = [];
  for (const hostile of codes()) answeredDuring.push(await checkOne(browser, address, errors, hostile));
  // The quickest of them may be checked before a click arrives; the others take longer.
  assert.ok(answeredDuring.some(Boolean), 'no click or key was answered while a check ran');
  const unexpected = errors.filter((text) => !RefusalNote.test(text));
  errors.splice(0, errors.length, ...unexpected);
});
