// The game in a worker of its own (web/wendle_worker.js) drawing into the canvas, which
// is handed over to it: this thread lays the page out, takes the keys (the touch
// controls' and the pads' too) and plays the sound, and tells the worker what the host
// asks the page; the worker posts back its pictures' sizes, its state and screen for the
// test hook, its sound and its calls. ?worker=0, or a browser without what this needs,
// plays on this thread instead. The level editor's program runs in the same worker, with
// its own messages besides (web/page/editor_worker.js).
(function (page) {
  const WorkerScript = 'wendle_worker.js';
  // A key event's flags as the host's wendleKeyDown reads them (web_host_forwarded.cpp).
  const KeyFlags = { repeat: 1, ctrlKey: 2, metaKey: 4, altKey: 8, shiftKey: 16 };
  const element = (id) => document.getElementById(id);
  const search = new URLSearchParams(window.location.search);

  function wanted() {
    return search.get('worker') !== '0' && typeof Worker === 'function' && typeof OffscreenCanvas === 'function' &&
           typeof HTMLCanvasElement.prototype.transferControlToOffscreen === 'function';
  }

  // What the worker last posted, which the test hook reads at once.
  const last = { ready: false, state: null, screen: null, samplesRendered: 0, underruns: 0,
                 keystrokes: '' };
  const pixelAnswers = new Map();
  let worker = null;
  let running = false;  // the program is there and has not ended
  // What a program other than the game adds: its start's fields, its messages and calls.
  let extra = { start: {}, received: {}, calls: {} };

  const send = (message, transfer) => worker.postMessage(message, transfer || []);

  function pageState() {
    return { type: 'page', canvasSize: page.program.canvasSize(), hidden: document.hidden, holds: page.pause.holds() };
  }

  function audioClock() {
    const time = page.sound.clock();
    send({ type: 'audio-clock', running: time !== null, time: time || 0, atMs: performance.timeOrigin + performance.now() });
  }

  const received = {
    ready: () => { last.ready = true; running = true; },
    view(message) {
      for (const name of ['state', 'screen', 'samplesRendered', 'underruns']) {
        if (name in message) last[name] = message[name];
      }
      if (message.drawn) page.program.drew(message.drawn[0], message.drawn[1]);
    },
    keystrokes: (message) => { last.keystrokes = message.text; },
    sound(message) {
      page.sound.play(message.samples, message.at);
      audioClock();
    },
    call(message) {
      if (message.name === 'programEnded') running = false;
      (extra.calls[message.name] || page.program.calls[message.name])(...message.args);
    },
    'canvas-pixels'(message) {
      pixelAnswers.get(message.id)(message);
      pixelAnswers.delete(message.id);
    },
    failed: (message) => page.program.calls.showMessage('wendle: the game could not start: ' + message.text),
  };

  function forwardKeys(keysByPosition) {
    window.addEventListener('keydown', (event) => {
      if (!running) return;
      const flags = Object.entries(KeyFlags).reduce((sum, [name, bit]) => sum | (event[name] ? bit : 0), 0);
      // The page's holds go with the key: a question that closes as the key comes (its
      // "End it") has not told the worker yet, and the host looks at the holds first.
      send({ type: 'key-down', key: event.key, code: event.code, flags,
             arrowKeysSteer: page.settings.get('arrowKeysSteer'), holds: page.pause.holds() });
      if (page.gameKeys.gameTakes(event, keysByPosition)) event.preventDefault();
    }, true);
    window.addEventListener('keyup', (event) => { if (running) send({ type: 'key-up', code: event.code }); }, true);
    window.addEventListener('blur', () => send({ type: 'blur' }));
  }

  // The host asks at every turn whether the page holds the game, and how large the canvas
  // is: the worker is told whenever either may have changed.
  function followPage() {
    const tell = () => send(pageState());
    window.addEventListener('resize', tell);
    window.addEventListener('focus', tell);
    window.addEventListener('blur', tell);
    document.addEventListener('visibilitychange', tell);
    page.settings.onChange(tell);
    const holders = new MutationObserver(tell);
    for (const id of ['escape-question', 'settings']) {
      if (element(id)) holders.observe(element(id), { attributes: true, attributeFilter: ['hidden'] });
    }
    page.sound.onChange(audioClock);
  }

  // `files` are the promises of the program's script (a blob), its wasm and its data.
  function begin(args, files) {
    const offscreen = element('screen').transferControlToOffscreen();
    Promise.all(files).then(([script, wasm, data]) => {
      const state = pageState();
      send(Object.assign({ type: 'start', args, canvas: offscreen, script, wasm, data, canvasSize: state.canvasSize,
                           hidden: state.hidden, holds: state.holds }, extra.start), [offscreen, wasm, data]);
    }).catch(() => {});  // the loader tells of a failed fetch
    forwardKeys(args.includes('--keys-by-position'));
    followPage();
    page.program.listen();
    page.glue = glue;
  }

  // The worker first says whether it can run the game; where it cannot, `fallBack` starts
  // the game on this thread. `more` is what another program adds (see `extra`).
  function start(args, files, fallBack, more) {
    extra = Object.assign(extra, more);
    worker = new Worker(WorkerScript);
    worker.onmessage = (event) => {
      const message = event.data;
      if (message.type === 'able') {
        begin(args, files);
      } else if (message.type === 'unsupported') {
        worker.terminate();
        fallBack();
      } else {
        (extra.received[message.type] || received[message.type])(message);
      }
    };
    worker.onerror = (event) => {
      console.error('wendle: ' + event.message);
      setTimeout(() => { throw new Error('wendle (in its worker): ' + event.message); });
    };
  }

  let pixelsAsked = 0;
  const glue = {
    ready: () => last.ready,
    state: () => (last.state ? JSON.parse(last.state) : null),
    screen: () => last.screen && Object.assign({}, last.screen, { pixels: last.screen.pixels.slice() }),
    canvasPixels: () => new Promise((resolve) => {
      pixelsAsked += 1;
      pixelAnswers.set(pixelsAsked, resolve);
      send({ type: 'canvas-pixels', id: pixelsAsked });
    }),
    audio: () => Object.assign(page.sound.figures(), { samplesRendered: last.samplesRendered, underruns: last.underruns }),
    ended: page.program.ended,
    firstDrawMs: page.program.firstDrawMs,
    recentDrawsMs: page.program.recentDrawsMs,
    keystrokes: () => last.keystrokes,
    // The replay viewer goes to this frame at its next look at its keys.
    replaySeek: (frame) => send({ type: 'replay-seek', frame }),
  };

  page.workerRun = { wanted, start, send: (message) => send(message) };
})(window.WendlePage);
