// The sound's start as a player meets it, in a browser that holds the sound back until the
// player acts (the page's audio is made to start suspended here, as browsers may): the
// page asks for a key, the music runs on the clock meanwhile, the first key lets the sound
// out on the key event itself and the hint goes. Where the sound cannot start (the output
// never answers, or refuses), the hint goes all the same and the console says why.
// Prints how long after the key the audio ran and its first block sounded.
// Usage: node browser_sound_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, sleep, newPage, type, waitFor, run } = require('./browser_common');

// Runs in the page before its scripts: every audio context starts suspended, its resume
// does as `device` says ('starts', 'never' answers, 'refuses') and is noted with the
// event it was called in; the first key and the first block's sounding time are noted too.
function holdSoundBack(device) {
  const noted = window.wendleSound = { keyAt: null, resumes: [], firstBlockAt: null };
  window.addEventListener('keydown', () => { if (noted.keyAt === null) noted.keyAt = performance.now(); }, true);
  const Original = window.AudioContext;
  window.AudioContext = function HeldBack(...options) {
    const context = new Original(...options);
    context.suspend();
    const resume = context.resume.bind(context);
    context.resume = () => {
      noted.resumes.push(window.event ? window.event.type : 'no event');
      if (device === 'never') return new Promise(() => {});
      if (device === 'refuses') return Promise.reject(new DOMException('no output device', 'NotAllowedError'));
      return resume();
    };
    return context;
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function startNoted(when, ...rest) {
    if (noted.firstBlockAt === null) {
      noted.firstBlockAt = performance.now() + Math.max(0, when - this.context.currentTime) * 1000;
    }
    return start.call(this, when, ...rest);
  };
}

const hintShown = (page) => page.evaluate(() => !document.getElementById('hint').hidden);

// A fresh page whose sound is held back, on the title once its sequencer has run a while.
async function heldBackPage(browser, address, errors, device, notes) {
  const page = await newPage(browser, errors);
  page.on('console', (message) => notes.push(message.text()));
  await page.evaluateOnNewDocument(holdSoundBack, device);
  await page.goto(address);
  await waitFor(page, () => window.wendle.firstDrawMs() !== null && window.wendle.audio().state === 'suspended');
  await waitFor(page, () => window.wendle.audio().samplesRendered > 0);
  assert.ok(await hintShown(page), device + ': the page does not ask for a key or a click');
  return page;
}

async function soundStarts(browser, address, errors, figures) {
  const page = await heldBackPage(browser, address, errors, 'starts', []);
  assert.strictEqual((await page.evaluate(() => window.wendle.audio())).samplesPlayed, 0,
                     'the sound played before the key');
  await type(page, ['x']);
  await waitFor(page, () => window.wendle.audio().state === 'running' && window.wendle.audio().samplesPlayed > 0);
  assert.ok(!(await hintShown(page)), 'the hint stays once the sound runs');
  const noted = await page.evaluate(() => window.wendleSound);
  assert.strictEqual(noted.resumes[0], 'keydown', 'the sound was let out after the key event, not on it');
  figures.push('the first block sounds ' + (noted.firstBlockAt - noted.keyAt).toFixed(0) + ' ms after the key');
  await page.close();
}

// The music goes on on the clock all the same; a second key asks again, quietly.
const NoDevice = [
  { device: 'never', note: /no sound: the audio output did not start/ },
  { device: 'refuses', note: /no sound: the audio output refused to start/ },
];

async function soundCannotStart(browser, address, errors, { device, note }) {
  const notes = [];
  const page = await heldBackPage(browser, address, errors, device, notes);
  await type(page, ['x']);
  await waitFor(page, () => document.getElementById('hint').hidden);
  const before = await page.evaluate(() => window.wendle.audio());
  assert.strictEqual(before.state, 'suspended', device + ': the sound ran');
  assert.ok(notes.some((text) => note.test(text)), device + ': the console does not say why: ' + notes.join(' | '));
  await type(page, ['x']);
  await sleep(200);
  assert.ok(!(await hintShown(page)), device + ': the hint came back');
  assert.ok((await page.evaluate(() => window.wendle.audio())).samplesRendered > before.samplesRendered,
            device + ': the music stopped');
  await page.close();
}

run('browser_sound', async ({ browser, address, errors, figures }) => {
  await soundStarts(browser, address, errors, figures);
  for (const each of NoDevice) await soundCannotStart(browser, address, errors, each);
});
