// The page's glue inside the program (a pre-js) when the program runs on the page's own
// thread: the canvas, the sound and the page's parts (web/page/program.js, sound.js) for
// the C++ side (src/host/web/web_page.cpp) as Module.wendlePage, and the test hook's
// figures as page.glue. The page around it (web/page/) has already started. In a worker
// web/wendle_worker_glue.js stands in for it.
(function () {
  'use strict';
  if (typeof document === 'undefined') return;
  const page = window.WendlePage;
  const view = Module.wendleView;
  const canvas = document.getElementById('screen');
  const picture = document.createElement('canvas');
  const queue = view.soundQueue(page.sound.clock);
  let ready = false;

  function draw(pixels, width, height, factorX, factorY) {
    view.paint(canvas, picture, pixels, width, height, factorX, factorY);
    page.program.drew(canvas.width, canvas.height);
  }

  function startAudio(muted, rate) {
    queue.rate = rate;
    page.program.calls.startAudio(muted, rate);
  }

  function playAudio(samples, count) {
    page.sound.play(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), queue.take(count));
  }

  Module.wendlePage = Object.assign({}, page.program.calls, {
    canvasSize: page.program.canvasSize, draw, startAudio, playAudio,
    clearGhost: page.program.calls.clearGhost,
    ghostStrip: page.program.calls.ghostStrip,
    audioWanted: queue.wanted,
    audioUnderruns: () => queue.underruns,
    arrowKeysSteer: () => page.settings.get('arrowKeysSteer'),
    holdsGame: () => page.pause.holds(),
    pageHidden: () => document.hidden,
    turnGiven: () => {},
  });

  Module.print = page.program.calls.print;
  Module.printErr = page.program.calls.printErr;
  Module.onRuntimeInitialized = () => { ready = true; };
  page.program.listen();

  // The test hook's figures (web/page/hook.js): the state file's object, the screen's
  // palette indices and the colours they are shown in.
  page.glue = {
    ready: () => ready,
    state() {
      const text = view.stateText();
      return text ? JSON.parse(text) : null;
    },
    screen: view.screen,
    canvasPixels() {
      const data = view.contextOf(canvas).getImageData(0, 0, canvas.width, canvas.height).data;
      return Promise.resolve({ width: canvas.width, height: canvas.height, data });
    },
    audio() {
      return Object.assign(page.sound.figures(), {
        samplesRendered: ready && Module._wendleSamplesRendered ? Module._wendleSamplesRendered() : 0,
        underruns: queue.underruns,
      });
    },
    ended: page.program.ended,
    firstDrawMs: page.program.firstDrawMs,
    recentDrawsMs: page.program.recentDrawsMs,
    keystrokes: () => UTF8ToString(Module._wendleKeystrokeLog()),
    // The replay viewer goes to this frame at its next look at its keys.
    replaySeek: (frame) => Module._wendleReplaySeek(frame),
    // The replay viewer goes to this frame at its next look at its keys.
    replaySeek: (frame) => Module._wendleReplaySeek(frame),
  };
})();
