// Shared levels in the page: ?level=CODE plays a share code's level alone, as
// --play-shared does, and ?watch=1 beside it replays the code's proof (--watch-proof).
// Above the picture the page says whether the proof holds: the program replays it itself
// on the level's cells before play and tells the outcome (the glue's wendle:shared-level
// event); a code it refuses ends the program (wendle:ended) without one.
// Its parameters join the page's (parameters.js); its line stands above the play area.
(function (page) {
  'use strict';

  let shared = false;
  let watching = false;

  page.parameters.add('level', (value, args) => {
    shared = true;
    args.push('--play-shared', value);
    return '';
  });
  page.parameters.addSwitch('watch', '--watch-proof', (on) => { watching = on; });

  // The same page with the proof watched, or played by the player.
  function reloadWatching(watch) {
    const search = new URLSearchParams(window.location.search);
    if (watch) search.set('watch', '1');
    else search.delete('watch');
    window.location.search = search.toString();
  }

  // Above the picture, in the play area, which leaves it the room (layout.js).
  function proofLine() {
    const view = page.layout.lineAbove({ line: 'shared-level', text: 'shared-proof', button: 'watch-proof' },
                                       'Shared level: checking its proof...',
                                       watching ? 'Play it yourself' : 'Watch the proof');
    view.button.addEventListener('click', () => reloadWatching(!watching));
    return view;
  }

  let view = null;      // the proof's line, once the parameters asked for a shared level
  let verdict = null;   // { proven, frame }, once the program has told it
  let ended = false;

  function showProof() {
    if (!view) return;
    if (verdict) {
      view.text.textContent = verdict.proven ? 'proven: completed in frame ' + verdict.frame : 'not proven';
      view.button.hidden = !verdict.proven;
    } else if (ended && !view.line.hidden) {
      view.line.hidden = true;  // refused: the page's message says why
      page.layout.fit();
    }
  }

  window.addEventListener('wendle:shared-level', (event) => {
    verdict = event.detail;
    showProof();
  });
  window.addEventListener('wendle:ended', () => {
    ended = true;
    showProof();
  });

  // The parameters are read by the page's main, which runs after this part.
  setTimeout(() => {
    if (!shared) return;
    view = proofLine();
    showProof();
  }, 0);
})(window.WendlePage);
