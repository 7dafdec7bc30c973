// The run timer in the page: ?timer=1 runs the program with --timer and shows the
// timer's object of the state (the test hook's state()) as text above the picture, never
// in the canvas's game pixels: the run's and the level's time as m:ss.cc at 200 frames a
// second, and after a completion the level's time, its par and the difference, and the
// best for that level and difficulty, which the page keeps in localStorage.
(function (page) {
  'use strict';

  const FramesPerSecond = 200;
  const LookMs = 100;
  const BestsKey = 'wendle.bests';
  let view = null;

  page.parameters.addSwitch('timer', '--timer', (on) => {
    if (on) view = {};
  });

  // Frames as m:ss.cc, rounded down, as the window shows them.
  function clock(frames) {
    const hundredths = Math.floor(Math.abs(frames) / (FramesPerSecond / 100));
    const seconds = Math.floor(hundredths / 100);
    const two = (n) => String(n).padStart(2, '0');
    return (frames < 0 ? '-' : '') + Math.floor(seconds / 60) + ':' + two(seconds % 60) + '.' + two(hundredths % 100);
  }
  const difference = (frames) => (frames < 0 ? '' : '+') + clock(frames);

  function storedBests() {
    try {
      return JSON.parse(window.localStorage.getItem(BestsKey) || '{}') || {};
    } catch (error) {
      return {};  // storage refused or a value the page did not write: no bests
    }
  }
  function keepBests(bests) {
    try {
      window.localStorage.setItem(BestsKey, JSON.stringify(bests));
    } catch (error) {
      // Storage full or refused: the times still show, they are not kept.
    }
  }

  function makeLine() {
    const line = document.createElement('p');
    line.id = 'run-timer';
    line.setAttribute('aria-live', 'off');
    line.style.margin = '0 0 6px';
    line.style.flex = 'none';
    line.style.fontFamily = 'monospace';
    line.style.whiteSpace = 'pre';
    const stage = document.getElementById('stage');
    stage.parentNode.insertBefore(line, stage);
    page.layout.fit();
    return line;
  }

  // Each completed level's time, offered to the bests as it appears (at the run's difficulty).
  // The kept bests are read once, at the first look, and written only when one is beaten.
  // completed: how many levels the log has seen completed, in every game so far.
  function takeCompletions(timer, difficulty, completed) {
    if (!view.bests) view.bests = storedBests();
    const bests = view.bests;
    let changed = false;
    const fresh = completed - view.seen;  // the latest of the game in play's splits
    for (let i = Math.max(0, timer.levels.length - fresh); i < timer.levels.length; ++i) {
      const key = view.levels[i] + '/' + difficulty;
      if (!(bests[key] <= timer.levels[i])) {
        bests[key] = timer.levels[i];
        changed = true;
      }
    }
    view.seen = completed;
    if (changed) keepBests(bests);
    return bests;
  }

  function show() {
    const state = window.wendle && window.wendle.state();
    if (!state || !state.timer) return;
    if (!view.line) {
      view.line = makeLine();
      view.seen = 0;
    }
    const timer = state.timer;
    // The levels the log completed, in order: the timer's splits are the last of them (a
    // new game after a game over starts the splits again; the log keeps every game's).
    const completed = state.events.filter((e) => e.outcome === 'Completed').map((e) => e.level + 1);
    view.levels = completed.slice(completed.length - timer.levels.length);
    const bests = takeCompletions(timer, state.run.difficulty, completed.length);
    const done = timer.levels.reduce((sum, frames) => sum + frames, 0);
    const lines = ['Run ' + clock(timer.run) + '  Level ' + clock(timer.run - done)];
    if (timer.levels.length > 0) {
      const last = timer.levels[timer.levels.length - 1];
      const level = view.levels[view.levels.length - 1];
      let split = 'Level ' + level + ' ' + clock(last);
      if (timer.par !== null) split += ' par ' + clock(timer.par) + ' ' + difference(last - timer.par);
      const best = bests[level + '/' + state.run.difficulty];
      if (best !== undefined) split += '  best ' + clock(best);
      lines.push(split);
    }
    const text = lines.join('\n');
    if (view.line.textContent !== text) view.line.textContent = text;
  }

  window.addEventListener('load', () => {
    if (view) window.setInterval(show, LookMs);
  });
  page.timer = { clock };
})(window.WendlePage);
