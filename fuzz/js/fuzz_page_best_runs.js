// The kept best runs (web/page/best_runs.js): whatever localStorage holds beside the
// bests, the page hands the program only lines it can read as the desktop's files, a
// level, a difficulty and a run code (or a whole number of frames for a best), within the
// cap the program holds the text to, and stores what the program tells it.
'use strict';
const { MemoryStorage, run, textOf } = require('./page_sandbox');

const RunsKey = 'wendle.bestRuns';
const RunLine = /^([1-9]|1[0-9]|2[0-2]) [12] [!-~]+$/;
const BestLine = /^([1-9]|1[0-9]|2[0-2]) [12] -?[0-9]+$/;
const MaxRunsText = 2 * 1024 * 1024;

// The input's first line is what the bests hold (as timer.js gives them, parsed or not),
// the rest what the kept runs hold.
function split(text) {
  const end = text.indexOf('\n');
  const bestsText = end < 0 ? '' : text.slice(0, end);
  let bests = bestsText;
  try {
    bests = JSON.parse(bestsText);
  } catch (error) {
    // Left as text: the page's own reader of the bests sets such aside, this one must too.
  }
  return { bests, runs: end < 0 ? text : text.slice(end + 1) };
}

function linesAfter(args, option, shape) {
  const at = args.indexOf(option);
  if (at < 0 || typeof args[at + 1] !== 'string') throw new Error('no ' + option + ' in ' + JSON.stringify(args));
  const text = args[at + 1];
  if (text !== '' && !text.endsWith('\n')) throw new Error(option + ' does not end its last line');
  for (const line of text.split('\n').slice(0, -1)) {
    if (!shape.test(line)) throw new Error(option + ' holds the line ' + JSON.stringify(line));
  }
  return text;
}

module.exports.fuzz = (data) => {
  const { bests, runs } = split(textOf(data));
  const storage = new MemoryStorage([[RunsKey, runs]], data.length > 0 && data[data.length - 1] === 0xff);
  let finish = null;
  const listeners = [];
  const window = {
    localStorage: storage,
    addEventListener: (name, listener) => listeners.push([name, listener]),
    WendlePage: {
      parameters: { addFinish: (step) => { finish = step; } },
      editor: { wanted: () => false },
      timer: { keptBests: () => bests },
    },
  };
  run(['web/page/kept_record.js', 'web/page/best_runs.js'], { storage, globals: { window } });
  const args = ['--ghost'];
  finish(args);
  if (linesAfter(args, '--kept-best-runs', RunLine).length > MaxRunsText) throw new Error('the runs pass the cap');
  linesAfter(args, '--kept-bests', BestLine);
  // What the program tells the page is kept as it was told, when the storage takes it.
  const told = { '3/1': 'code' };
  for (const [name, listener] of listeners) if (name === 'wendle:best-runs') listener({ detail: told });
  if (!storage.refusing && storage.items.get(RunsKey) !== JSON.stringify(told)) throw new Error('the told runs were not kept');
};
