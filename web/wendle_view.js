// The program's side of the page that either thread can use (a pre-js of wendle.js, read
// by web/wendle_page.js on the page's thread and web/wendle_worker_glue.js in a worker):
// the state and the screen the test hook reports, the picture drawn into a canvas, and
// the queue of sound blocks on the audio clock.
(function () {
  'use strict';

  const ModeNames = ['640x480x16', '640x350x16', '320x200x256'];
  const AudioLead = 0.12;        // seconds of sound queued ahead of the audio clock
  const AudioStartDelay = 0.02;  // the first block after a gap starts this much later

  // The state file's object as JSON text, or null before the program is there.
  function stateText() {
    const text = Module._wendleState();
    return text ? UTF8ToString(text) : null;
  }

  // The screen's palette indices and the colours they are shown in, copied out of the heap.
  function screen() {
    const pixels = Module._wendleScreen();
    if (!pixels) return null;
    const shape = Module._wendleScreenShape() >> 2;
    const width = HEAP32[shape + 1];
    const height = HEAP32[shape + 2];
    const colours = Module._wendleScreenPalette();
    const palette = HEAPU8.slice(colours, colours + 3 * Module._wendleScreenPaletteSize());
    return { mode: ModeNames[HEAP32[shape]] || null, width: width, height: height,
             pixels: HEAPU8.slice(pixels, pixels + width * height),
             palette: Array.from(palette, (v) => v.toString(16).padStart(2, '0')).join('') };
  }

  // A canvas's 2D context, asked for once: a worker's canvas handed over from the page may
  // refuse to be asked again (Firefox).
  const contexts = new Map();
  function contextOf(canvas) {
    if (!contexts.has(canvas)) contexts.set(canvas, canvas.getContext('2d'));
    return contexts.get(canvas);
  }

  // The picture enlarged by whole factors without smoothing into the canvas (a page's or
  // a worker's); `picture` is a canvas of the program's own to put the pixels in first.
  function paint(canvas, picture, pixels, width, height, factorX, factorY) {
    if (picture.width !== width || picture.height !== height) {
      picture.width = width;
      picture.height = height;
    }
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    contextOf(picture).putImageData(new ImageData(bytes, width, height), 0, 0);
    if (canvas.width !== width * factorX || canvas.height !== height * factorY) {
      canvas.width = width * factorX;
      canvas.height = height * factorY;
    }
    const context = contextOf(canvas);
    context.imageSmoothingEnabled = false;
    context.drawImage(picture, 0, 0, canvas.width, canvas.height);
  }

  // Blocks of samples back to back on an audio clock (`now`: its seconds, or null while
  // the output does not run): how many samples it wants, and when the next block starts.
  function soundQueue(now) {
    const queue = { rate: 0, queuedUntil: 0, queued: 0, underruns: 0 };
    queue.wanted = () => {
      const time = now();
      if (time === null) return -1;
      if (queue.queuedUntil < time) {
        if (queue.queued > 0) queue.underruns += 1;
        queue.queuedUntil = time + AudioStartDelay;
      }
      return Math.max(0, Math.round((time + AudioLead - queue.queuedUntil) * queue.rate));
    };
    // The start of a block of `count` samples, which is queued after it.
    queue.take = (count) => {
      const at = queue.queuedUntil;
      queue.queuedUntil += count / queue.rate;
      queue.queued += count;
      return at;
    };
    return queue;
  }

  Module.wendleView = { stateText, screen, contextOf, paint, soundQueue };
})();
