// Run links in the page: ?run=CODE checks a run code by replay, as --play-run does, and
// then plays its level alone; ?runlinks=1 (as --run-links) makes a link of each completed
// attempt, which the "Copy run link" button puts on the clipboard. Both lines stand above
// the play area, told by the glue's wendle:run-checked and wendle:run-link events.
(function (page) {
  'use strict';

  const RunDifficulty = 1;  // a run code's keys are checked, and its best read, at normal difficulty
  let checking = false;
  let linking = false;

  page.parameters.add('run', (value, args) => {
    checking = true;
    args.push('--play-run', value);
    return '';
  });
  page.parameters.addSwitch('runlinks', '--run-links', (on) => { linking = on; });

  function runLine() {
    return page.layout.lineAbove({ line: 'run-line', text: 'run-check', button: 'copy-run-link' },
                                 checking ? 'Run: checking its keys...' : '', 'Copy run link');
  }

  let view = null;
  let check = null;  // the check's line, once the program has told it
  let link = '';
  let ended = false;

  // As the desktop says it: "level N: completed in frame F (par P, your best B)", par
  // and best where there are (a run on other cells than the level's has neither), the
  // best as kept when the run began.
  function checkText(check) {
    const level = 'level ' + (check.level + 1) + ': ';
    if (!check.completed) return level + 'the run does not complete the level';
    const besides = [];
    if (check.par !== null) {
      besides.push('par ' + check.par);
      const best = page.timer.keptBest(check.level + 1, RunDifficulty);
      if (best !== undefined) besides.push('your best ' + best);
    }
    const line = level + 'completed in frame ' + check.frame;
    return besides.length > 0 ? line + ' (' + besides.join(', ') + ')' : line;
  }

  function show() {
    if (!view) return;
    if (check) view.text.textContent = check;
    view.button.hidden = link === '';
    if (ended && !check && !linking && !view.line.hidden) {
      view.line.hidden = true;  // refused: the page's message says why
      page.layout.fit();
    }
  }

  window.addEventListener('wendle:run-checked', (event) => {
    check = checkText(event.detail);
    show();
  });
  window.addEventListener('wendle:run-link', (event) => {
    link = event.detail.link;
    show();
  });
  window.addEventListener('wendle:ended', () => {
    ended = true;
    show();
  });

  // The parameters are read by the page's main, which runs after this part.
  setTimeout(() => {
    if (!checking && !linking) return;
    view = runLine();
    view.button.addEventListener('click', () => {
      navigator.clipboard.writeText(link).then(
        () => { view.button.textContent = 'Run link copied'; },
        () => { view.button.textContent = 'No clipboard: the link is in the state'; });
    });
    show();
  }, 0);
})(window.WendlePage);
