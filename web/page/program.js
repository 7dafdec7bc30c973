// What the program tells the page, from this thread or from its worker: its pictures'
// size and times, its messages and its end, and what its parts learn as it runs.
(function (page) {
  const ModifierKeys = ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock'];
  const RecentDraws = 32;  // draw times kept for the latency benchmark
  const Endings = {
    endProgram: 'The game has ended.',
    demo: 'The demo has ended.',
    limit: 'The game has ended.',
    fatalError: 'The game stopped after an error.',
  };
  const element = (id) => document.getElementById(id);
  let lastError = '';
  let ended = null;  // how the program ended, once it has
  let firstDrawMs = null;
  const recentDrawsMs = [];

  // The canvas's size on the page in device pixels.
  function canvasSize() {
    const canvas = element('screen');
    const ratio = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(canvas.clientWidth * ratio)), Math.max(1, Math.round(canvas.clientHeight * ratio))];
  }

  // The page then scales the canvas (`width` x `height` now) to its 4:3 place (CSS, in the
  // compositor), crisp when that is a whole factor again.
  function drew(width, height) {
    const [shownWidth, shownHeight] = canvasSize();
    const whole = shownWidth % width === 0 && shownHeight % height === 0;
    element('screen').style.imageRendering = whole ? 'pixelated' : 'auto';
    recentDrawsMs.push(performance.now());
    if (recentDrawsMs.length > RecentDraws) recentDrawsMs.shift();
    if (firstDrawMs === null) {
      firstDrawMs = performance.now();
      page.messages.loadingDone();
    }
  }

  // The ghost's outline, on a canvas of its own laid over the picture's at the picture's
  // own size: the game's canvas never holds it (and a worker's canvas cannot be drawn on here).
  let ghostLayer = null;
  function clearGhost(width, height) {
    if (!ghostLayer) {
      ghostLayer = document.createElement('canvas');
      ghostLayer.id = 'ghost';
      ghostLayer.setAttribute('aria-hidden', 'true');
      ghostLayer.style.cssText =
          'position: absolute; left: 0; top: 0; width: 100%; height: 100%; pointer-events: none; image-rendering: pixelated';
      element('screen').parentNode.appendChild(ghostLayer);
    }
    if (ghostLayer.width !== width || ghostLayer.height !== height) {
      ghostLayer.width = width;
      ghostLayer.height = height;
    }
    ghostLayer.getContext('2d').clearRect(0, 0, width, height);
  }
  function ghostStrip(left, top, width, height, red, green, blue) {
    const context = ghostLayer.getContext('2d');
    context.fillStyle = 'rgb(' + red + ', ' + green + ', ' + blue + ')';
    context.fillRect(left, top, width, height);
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  // Another game: any key (not a shortcut or a lone modifier) or "Play again".
  function restartOnKey(event) {
    if (event.ctrlKey || event.metaKey || event.altKey || ModifierKeys.includes(event.key)) return;
    event.preventDefault();
    window.location.reload();
  }

  // The command line's words as the page's: its options are the address's parameters.
  function inPageWords(text) {
    return text.replace(/\n+$/, '').replace(/^wendle: /, '').replace(/ \(see --help\)/, '')
      .replace(/--(\w+)/g, 'the parameter $1').replace(/^./, (first) => first.toUpperCase());
  }

  // What the program tells the page's parts as it runs, as events on the window:
  // wendle:shared-level (a shared level's proof replayed: { proven, frame }),
  // wendle:run-checked (a run code's keys replayed: { level, completed, frame, par }),
  // wendle:run-link (the latest run link: { link }, "" for none yet),
  // wendle:paused (the game stands paused or goes on: { paused }),
  // wendle:timer (the run timer's state object with its splits' levels, while it is on),
  // wendle:replay (the replay viewer's bar: { frame, end, paused, speed, keys }),
  // wendle:best-runs (a beaten best's attempt kept: every best run, { "level/difficulty": code }) and
  // wendle:ended ({ status, reason }).
  function tell(name, detail) {
    window.dispatchEvent(new CustomEvent('wendle:' + name, { detail }));
  }

  function programEnded(status, reason) {
    ended = { status, reason };
    if (Endings[reason]) {
      page.messages.show(Endings[reason], reason === 'fatalError' ? 'error' : 'ended');
      element('again').hidden = false;
    } else {
      page.messages.show('The game could not start: ' + (lastError || 'exit status ' + status), 'error');
    }
    page.sound.close();
    window.addEventListener('keydown', restartOnKey, true);
    tell('ended', ended);
  }

  // The calls the program makes on the page, by name (a worker's come by message).
  const calls = {
    toggleFullscreen,
    startAudio: (muted, rate) => page.sound.start(muted, rate),
    showMessage: (text) => { console.error(text); page.messages.show(inPageWords(text), 'error'); },
    programEnded,
    sharedLevelChecked: (proven, frame) => tell('shared-level', { proven, frame }),
    runChecked: (level, completed, frame, par) => tell('run-checked', { level, completed, frame, par }),
    runLinkMade: (link) => tell('run-link', { link }),
    pausedChanged: (paused) => tell('paused', { paused }),
    timerChanged: (state) => tell('timer', JSON.parse(state)),
    bestRunsKept: (runs) => tell('best-runs', JSON.parse(runs)),
    replayShown: (frame, end, paused, speed, keys) => tell('replay', { frame, end, paused, speed, keys }),
    clearGhost,
    ghostStrip,
    print: (text) => console.log(text),
    printErr: (text) => { lastError = text; console.error(text); },
  };

  let listening = false;
  function listen() {
    if (listening) return;
    listening = true;
    element('fullscreen').addEventListener('click', toggleFullscreen);
    element('again').addEventListener('click', () => window.location.reload());
    page.sound.listen();
  }

  page.program = {
    listen, calls, canvasSize, drew,
    ended: () => ended,
    firstDrawMs: () => firstDrawMs,
    recentDrawsMs: () => recentDrawsMs.slice(),
  };
})(window.WendlePage);
