// The waits of the game as a player reaches them in the page, each with how long to
// weigh it: the screen-cost benchmark weighs them all, the quiet-screens test some.
'use strict';
const { sleep, type, modeIs } = require('./page_cost');

const Steady = 3000;  // ms weighed on a screen that waits for the player
const Pause = 700;    // ms weighed inside a pause of about one second
const PauseStart = 150;

// Each `reach` starts on the title of a fresh page and returns once the screen shows.
const Screens = [
  { name: 'title menu', reach: async () => sleep(1000), ms: Steady },
  { name: 'information page', reach: async (page) => { await type(page, ['2']); await modeIs(page, '640x350x16'); await sleep(500); }, ms: Steady },
  { name: 'character choice', reach: async (page) => { await type(page, ['1']); await modeIs(page, '640x350x16'); await sleep(500); }, ms: Steady },
  { name: 'difficulty prompt', reach: async (page) => { await type(page, ['1', '1']); await sleep(500); }, ms: Steady },
  { name: 'level pause', reach: async (page) => { await type(page, ['1', '1']); await page.keyboard.press('n'); await sleep(PauseStart); }, ms: Pause },
  { name: 'standing still in play', reach: async (page) => { await type(page, ['1', '1', 'n']); await sleep(2000); }, ms: Steady },
  // Facing left, then two steps into the wall at the start of the first level.
  { name: 'death pause', reach: async (page) => { await type(page, ['1', '1', 'n']); await sleep(2000); for (const key of 'ooo') { await page.keyboard.press(key); await sleep(40); } await sleep(PauseStart); }, ms: Pause },
  { name: 'ending', query: '?demo=demos/level22.demo&warp=22', reach: async (page) => { await modeIs(page, '640x480x16'); await sleep(500); }, ms: Steady },
];

module.exports = { Screens };
