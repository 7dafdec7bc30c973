// The keys of each best's attempt, kept in localStorage beside the bests (timer.js) as
// { "level/difficulty": run code }, as the desktop keeps bests.runs beside its bests file.
// With ?timer=1 or ?ghost=1 the page hands both to the program at its start, as text of
// the desktop's files, which the program reads as strictly as it reads those; the program
// tells the page when a beaten best kept its attempt's code (wendle:best-runs), which it
// does only with the timer on, while the page keeps the bests. The ghost races them.
(function (page) {
  'use strict';

  const RunsKey = 'wendle.bestRuns';
  // A level as the screen counts it (1 to 22) and a difficulty (1 normal, 2 ultra hard).
  const KeyShape = /^([1-9]|1[0-9]|2[0-2])\/[12]$/;
  // A run code is one word of printable ASCII: a line of the desktop's file holds it whole.
  const CodeShape = /^[!-~]+$/;
  // The desktop's cap on its bests.runs file, which the program holds the text to as well.
  const MaxRunsText = 2 * 1024 * 1024;
  const { isRecord, shown } = page.keptRecord;
  const setAside = (what) => console.warn('wendle: set aside ' + what + ', no best is raced there');

  // The kept runs, each entry the page cannot use set aside with a note.
  function storedRuns() {
    const raw = page.keptRecord.read(RunsKey, { what: 'the kept best runs', setAside, unreadable: 'none is raced',
                                                maxLength: MaxRunsText });
    const runs = {};
    for (const [key, code] of Object.entries(raw)) {
      if (KeyShape.test(key) && typeof code === 'string' && CodeShape.test(code)) runs[key] = code;
      else setAside('the kept best run ' + shown(key) + ': ' + shown(code));
    }
    return runs;
  }

  // Lines "level difficulty value", as the desktop's files hold them; what does not fit
  // is left out (the bests' own values are timer.js's to judge).
  function linesOf(kept, fits) {
    return Object.entries(kept).filter(([key, value]) => KeyShape.test(key) && fits(value))
      .map(([key, value]) => key.replace('/', ' ') + ' ' + value + '\n').join('');
  }

  // The level editor's program keeps no bests and takes no such arguments.
  page.parameters.addFinish((args) => {
    if (page.editor.wanted() || (!args.includes('--timer') && !args.includes('--ghost'))) return;
    const bests = page.timer.keptBests();
    args.push('--kept-bests', linesOf(isRecord(bests) ? bests : {}, Number.isSafeInteger),
              '--kept-best-runs', linesOf(storedRuns(), () => true));
  });

  window.addEventListener('wendle:best-runs', (event) => {
    try {
      window.localStorage.setItem(RunsKey, JSON.stringify(event.detail));
    } catch (error) {
      // Storage full or refused: the ghost races what was kept before.
    }
  });
})(window.WendlePage);
