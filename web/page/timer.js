// The run timer in the page: ?timer=1 runs the program with --timer and shows the
// timer's state, which the program tells as it changes (wendle:timer), as text above the
// picture, never in the canvas's game pixels: the run's and the level's time as m:ss.cc
// at 200 frames a second, and after a completion the level's time, its par and the
// difference, and the best for that level and difficulty, which the page keeps in
// localStorage.
(function (page) {
  'use strict';

  const FramesPerSecond = 200;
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

  // Each completed level's time, offered to the bests as it appears (at its difficulty),
  // but for an assisted one's (slow play, or a rewind in one of the level's attempts).
  // The kept bests are read once, at the first look, and written only when one is beaten.
  function takeCompletions(timer) {
    if (!view.bests) view.bests = storedBests();
    const bests = view.bests;
    let changed = false;
    // A new game after a game over starts the splits again.
    if (timer.levels.length < view.seen) view.seen = 0;
    for (let i = view.seen; i < timer.levels.length; ++i) {
      if (timer.splitLevels[i].assisted) continue;
      const key = bestKey(timer.splitLevels[i]);
      if (!(bests[key] <= timer.levels[i])) {
        bests[key] = timer.levels[i];
        changed = true;
      }
    }
    view.seen = timer.levels.length;
    if (changed) keepBests(bests);
    return bests;
  }

  // A level's best is kept by its number as the screen shows it and the difficulty.
  const bestKey = (split) => (split.level + 1) + '/' + split.difficulty;

  function show(timer) {
    if (!view.line) {
      view.line = makeLine();
      view.seen = 0;
    }
    const bests = takeCompletions(timer);
    const done = timer.levels.reduce((sum, frames) => sum + frames, 0);
    const lines = ['Run ' + clock(timer.run) + '  Level ' + clock(timer.run - done)];
    if (timer.levels.length > 0) {
      const last = timer.levels[timer.levels.length - 1];
      const split = timer.splitLevels[timer.splitLevels.length - 1];
      let text = 'Level ' + (split.level + 1) + ' ' + clock(last);
      if (timer.par !== null) text += ' par ' + clock(timer.par) + ' ' + difference(last - timer.par);
      const best = bests[bestKey(split)];
      if (best !== undefined) text += '  best ' + clock(best);
      lines.push(text);
    }
    const text = lines.join('\n');
    if (view.line.textContent !== text) view.line.textContent = text;
  }

  window.addEventListener('wendle:timer', (event) => {
    if (view) show(event.detail);
  });
  // The best kept for a level (1 to 22, as the screen numbers them) at a difficulty.
  const keptBest = (level, difficulty) => storedBests()[bestKey({ level: level - 1, difficulty })];

  page.timer = { clock, keptBest, keptBests: storedBests };
})(window.WendlePage);
