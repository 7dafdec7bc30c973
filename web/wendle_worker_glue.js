// The page's glue inside the program (a pre-js) when the program runs in a worker
// (web/wendle_worker.js starts it there): Module.wendlePage for the C++ side answers from
// what the page's thread last told, draws into the canvas the page handed over, and posts
// the rest to the page (web/page/worker_run.js): the state at every turn the game gives,
// the screen with every picture, the sound's blocks and the program's calls. The page's
// keys and its state come back by message.
(function () {
  'use strict';
  if (typeof WorkerGlobalScope === 'undefined' || typeof document !== 'undefined') return;
  const view = Module.wendleView;
  const start = Module.wendleStart;
  const told = { canvasSize: start.canvasSize, hidden: start.hidden, holds: start.holds, arrowKeysSteer: false };
  const clock = { running: false, time: 0, atMs: 0 };
  const epochMs = () => performance.timeOrigin + performance.now();
  const queue = view.soundQueue(() => (clock.running ? clock.time + (epochMs() - clock.atMs) / 1000 : null));
  const picture = new OffscreenCanvas(1, 1);
  let ready = false;

  const post = (message, transfer) => self.postMessage(message, transfer || []);
  // What the page learns by a call, its hook can already read in the state: the state
  // goes first.
  const call = (name) => (...args) => {
    if (ready) post(figures());
    post({ type: 'call', name, args });
  };
  // A call the hook has nothing to read for (printing, the ghost's strips, many a frame).
  const pass = (name) => (...args) => post({ type: 'call', name, args });

  // What the test hook reports besides the picture, as of now.
  function figures() {
    return { type: 'view', state: view.stateText(), samplesRendered: Module._wendleSamplesRendered(), underruns: queue.underruns };
  }

  function postScreen(message) {
    const screen = view.screen();
    message.screen = screen;
    post(message, screen ? [screen.pixels.buffer] : []);
  }

  function draw(pixels, width, height, factorX, factorY) {
    view.paint(start.canvas, picture, pixels, width, height, factorX, factorY);
    postScreen(Object.assign(figures(), { drawn: [start.canvas.width, start.canvas.height] }));
  }

  function playAudio(samples, count) {
    const block = HEAPF32.slice(samples >> 2, (samples >> 2) + count);
    post({ type: 'sound', samples: block, at: queue.take(count) }, [block.buffer]);
  }

  Module.wendlePage = {
    canvasSize: () => told.canvasSize,
    draw, playAudio,
    toggleFullscreen: call('toggleFullscreen'),
    startAudio(muted, rate) {
      queue.rate = rate;
      call('startAudio')(muted, rate);
    },
    audioWanted: queue.wanted,
    audioUnderruns: () => queue.underruns,
    arrowKeysSteer: () => told.arrowKeysSteer,
    holdsGame: () => told.holds,
    pageHidden: () => told.hidden,
    showMessage: call('showMessage'),
    // The last screen goes first (and the state with the call): the page's hook reports
    // them after the end.
    programEnded(status, reason) {
      postScreen({ type: 'view' });
      call('programEnded')(status, reason);
    },
    sharedLevelChecked: call('sharedLevelChecked'),
    runChecked: call('runChecked'),
    runLinkMade: call('runLinkMade'),
    pausedChanged: call('pausedChanged'),
    timerChanged: call('timerChanged'),
    bestRunsKept: call('bestRunsKept'),
    replayShown: call('replayShown'),
    clearGhost: pass('clearGhost'),
    ghostStrip: pass('ghostStrip'),
    turnGiven: () => post(figures()),
  };

  function keyDown(message) {
    told.arrowKeysSteer = message.arrowKeysSteer;
    told.holds = message.holds;
    const stack = stackSave();
    Module._wendleKeyDown(allocateUTF8OnStack(message.key), allocateUTF8OnStack(message.code), message.flags);
    stackRestore(stack);
    post({ type: 'keystrokes', text: UTF8ToString(Module._wendleKeystrokeLog()) });
  }

  function keyUp(message) {
    const stack = stackSave();
    Module._wendleKeyUp(allocateUTF8OnStack(message.code));
    stackRestore(stack);
  }

  function canvasPixels(message) {
    const canvas = start.canvas;
    const data = view.contextOf(canvas).getImageData(0, 0, canvas.width, canvas.height).data;
    post({ type: 'canvas-pixels', id: message.id, width: canvas.width, height: canvas.height, data }, [data.buffer]);
  }

  // The page's messages; keys and the like before the program runs have no game to reach.
  const received = {
    'key-down': (message) => { if (ready) keyDown(message); },
    'key-up': (message) => { if (ready) keyUp(message); },
    blur: () => { if (ready) Module._wendleBlur(); },
    page(message) {
      const resized = message.canvasSize[0] !== told.canvasSize[0] || message.canvasSize[1] !== told.canvasSize[1];
      Object.assign(told, { canvasSize: message.canvasSize, hidden: message.hidden, holds: message.holds });
      if (resized && ready) Module._wendleResize();
    },
    'audio-clock': (message) => Object.assign(clock, message),
    'canvas-pixels': canvasPixels,
    'replay-seek': (message) => { if (ready) Module._wendleReplaySeek(message.frame); },
    // The mouse and touches over the canvas, for the editor (web_pointer_forwarded.cpp).
    pointer(message) {
      if (ready) Module._wendlePointer(message.kind, message.button, message.buttons, message.x, message.y, message.width, message.height);
    },
  };

  Module.print = pass('print');
  Module.printErr = pass('printErr');
  Module.onRuntimeInitialized = () => {
    ready = true;
    post({ type: 'ready' });
  };
  // A program's own messages besides (the editor's: web/wendle_editor_worker_glue.js).
  Module.wendleReceive((message) => {
    const more = Module.wendleReceived || {};
    if (received[message.type]) received[message.type](message);
    else if (more[message.type]) more[message.type](message);
  });
})();
