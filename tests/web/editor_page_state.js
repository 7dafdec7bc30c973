// The page editor's state as the browser tests read it, and waits on it.
'use strict';
const { sleep } = require('./browser_common');

// The state, once the program runs (the hook exists before its wasm is ready).
const stateOf = (page) => page.evaluate(() => (window.wendle && window.wendle.firstDrawMs() !== null ? window.wendle.state() : null));

async function until(page, what, test, timeoutMs = 20000) {
  const started = Date.now();
  for (;;) {
    const state = await stateOf(page);
    if (state && test(state)) return state;
    if (Date.now() - started > timeoutMs) {
      throw new Error('timed out waiting for ' + what + '; last state: ' + JSON.stringify(state && (state.editor || state)));
    }
    await sleep(40);
  }
}

const editorOpen = (page) => until(page, 'the editor', (state) => state.editor && state.ended === null);

module.exports = { stateOf, until, editorOpen };
