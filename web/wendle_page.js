// The page's glue inside the program (its pre-js): the canvas, the sound, the end of the
// program and the test hook's figures, for the C++ side (src/host/web/web_page.cpp) as
// Module.wendlePage. The page around it (web/page/) has already started.
(function (page) {
  'use strict';

  const AudioLead = 0.12;        // seconds of sound queued ahead of the audio clock
  const AudioStartDelay = 0.02;  // the first block after a gap starts this much later
  const AudioStartWaitMs = 500;  // a context still held back this long after a key has no device to start
  const ModeNames = ['640x480x16', '640x350x16', '320x200x256'];
  const ModifierKeys = ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock'];

  const element = (id) => document.getElementById(id);
  const canvas = element('screen');
  const hint = element('hint');
  const muteButton = element('mute');
  let lastError = '';
  let ready = false;
  let ended = null;  // how the program ended, once it has

  // Drawing: the picture enlarged by whole factors without smoothing into the canvas;
  // the page then scales the canvas to its 4:3 place (CSS, in the compositor), crisp
  // when that is a whole factor again.
  const picture = document.createElement('canvas');
  let firstDrawMs = null;
  // The times of the last canvas updates (performance.now()), for the latency benchmark.
  const RecentDraws = 32;
  const recentDrawsMs = [];

  // The ghost's outline, on a canvas of its own laid over the picture's at the picture's
  // own size: the game's canvas never holds it.
  let ghostLayer = null;
  function clearGhost(width, height) {
    if (!ghostLayer) {
      ghostLayer = document.createElement('canvas');
      ghostLayer.id = 'ghost';
      ghostLayer.setAttribute('aria-hidden', 'true');
      ghostLayer.style.cssText =
          'position: absolute; left: 0; top: 0; width: 100%; height: 100%; pointer-events: none; image-rendering: pixelated';
      canvas.parentNode.appendChild(ghostLayer);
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

  // The canvas's size on the page in device pixels.
  function canvasSize() {
    const ratio = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(canvas.clientWidth * ratio)), Math.max(1, Math.round(canvas.clientHeight * ratio))];
  }

  function sharpness() {
    const [width, height] = canvasSize();
    const whole = width % canvas.width === 0 && height % canvas.height === 0;
    canvas.style.imageRendering = whole ? 'pixelated' : 'auto';
  }

  function draw(pixels, width, height, factorX, factorY) {
    if (picture.width !== width || picture.height !== height) {
      picture.width = width;
      picture.height = height;
    }
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    picture.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
    if (canvas.width !== width * factorX || canvas.height !== height * factorY) {
      canvas.width = width * factorX;
      canvas.height = height * factorY;
    }
    sharpness();
    const context = canvas.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.drawImage(picture, 0, 0, canvas.width, canvas.height);
    recentDrawsMs.push(performance.now());
    if (recentDrawsMs.length > RecentDraws) recentDrawsMs.shift();
    if (firstDrawMs === null) {
      firstDrawMs = performance.now();
      page.messages.loadingDone();
    }
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  // Sound: blocks of samples queued back to back on the audio clock. Browsers start the
  // audio suspended until a key or a click; until then the program runs the music on its
  // own clock. A hidden page suspends it, and the game stands still meanwhile.
  const sound = { context: null, gain: null, rate: 0, muted: false, queuedUntil: 0, played: 0, underruns: 0,
                  hiddenPause: false, cannotStart: false, startCheck: null };

  function level() { return sound.muted ? 0 : page.settings.get('volume'); }

  function updateSoundControls() {
    muteButton.textContent = sound.muted ? 'Sound: off' : 'Sound: on';
    muteButton.setAttribute('aria-pressed', String(sound.muted));
    hint.hidden = sound.muted || sound.hiddenPause || sound.cannotStart || !sound.context ||
                  sound.context.state === 'running' || sound.context.state === 'closed';
  }

  function openAudio() {
    if (sound.context || ended) return;
    try {
      sound.context = new AudioContext();
    } catch (error) {
      console.warn('wendle: no audio output: ' + error);
      return;
    }
    sound.gain = sound.context.createGain();
    sound.gain.gain.value = level();
    sound.gain.connect(sound.context.destination);
    sound.context.onstatechange = () => {
      if (sound.context.state === 'running') sound.cannotStart = false;
      updateSoundControls();
    };
    updateSoundControls();
  }

  // A browser with no output device may never settle the resume: the hint, which asks for
  // the key the player has given, goes once it is plain the sound will not come. Should
  // the device come later, the sound starts then.
  function soundCannotStart(why) {
    const state = sound.context ? sound.context.state : 'closed';
    if (sound.cannotStart || state === 'running' || state === 'closed') return;
    sound.cannotStart = true;
    console.warn('wendle: no sound: ' + why);
    updateSoundControls();
  }

  // Called on the key or pointer event itself: a browser may let the sound out only inside
  // the player's gesture, not from a later task.
  function resumeAudio() {
    if (!sound.context || sound.context.state !== 'suspended' || document.hidden) return;
    sound.context.resume().catch((error) => soundCannotStart('the audio output refused to start (' + error + ')'));
    if (sound.startCheck === null) {
      sound.startCheck = setTimeout(() => {
        sound.startCheck = null;
        soundCannotStart('the audio output did not start');
      }, AudioStartWaitMs);
    }
  }

  function startAudio(muted, rate) {
    sound.rate = rate;
    sound.muted = muted;
    if (!muted) openAudio();
    updateSoundControls();
  }

  function audioWanted() {
    if (!sound.context || sound.context.state !== 'running') return -1;
    const now = sound.context.currentTime;
    if (sound.queuedUntil < now) {
      if (sound.played > 0) sound.underruns += 1;
      sound.queuedUntil = now + AudioStartDelay;
    }
    return Math.max(0, Math.round((now + AudioLead - sound.queuedUntil) * sound.rate));
  }

  function playAudio(samples, count) {
    const buffer = sound.context.createBuffer(1, count, sound.rate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    const source = sound.context.createBufferSource();
    source.buffer = buffer;
    source.connect(sound.gain);
    source.start(sound.queuedUntil);
    sound.queuedUntil += count / sound.rate;
    sound.played += count;
  }

  function setMuted(muted) {
    sound.muted = muted;
    openAudio();
    resumeAudio();
    if (sound.gain) sound.gain.gain.value = level();
    updateSoundControls();
  }

  // Hidden, the sound stops where it is; shown again, it goes on (the host waits meanwhile).
  function visibilityChanged() {
    if (!sound.context || sound.context.state === 'closed') return;
    if (document.hidden) {
      sound.hiddenPause = sound.context.state === 'running';
      if (sound.hiddenPause) sound.context.suspend().catch(() => {});
    } else if (sound.hiddenPause) {
      sound.hiddenPause = false;
      sound.context.resume().catch(() => {});
    }
    updateSoundControls();
  }

  const Endings = {
    endProgram: 'The game has ended.',
    demo: 'The demo has ended.',
    limit: 'The game has ended.',
    fatalError: 'The game stopped after an error.',
  };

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
    if (sound.context) sound.context.close().catch(() => {});
    window.addEventListener('keydown', restartOnKey, true);
    tell('ended', ended);
  }

  Module.wendlePage = {
    canvasSize, draw, clearGhost, ghostStrip, toggleFullscreen, startAudio, audioWanted, playAudio,
    audioUnderruns: () => sound.underruns,
    arrowKeysSteer: () => page.settings.get('arrowKeysSteer'),
    holdsGame: () => page.pause.holds(),
    showMessage: (text) => { console.error(text); page.messages.show(inPageWords(text), 'error'); },
    programEnded,
    sharedLevelChecked: (proven, frame) => tell('shared-level', { proven, frame }),
    runChecked: (level, completed, frame, par) => tell('run-checked', { level, completed, frame, par }),
    runLinkMade: (link) => tell('run-link', { link }),
    pausedChanged: (paused) => tell('paused', { paused }),
    timerChanged: (state) => tell('timer', JSON.parse(state)),
    bestRunsKept: (runs) => tell('best-runs', JSON.parse(runs)),
  };

  Module.print = (text) => console.log(text);
  Module.printErr = (text) => { lastError = text; console.error(text); };
  Module.onRuntimeInitialized = () => { ready = true; };

  window.addEventListener('keydown', resumeAudio, true);
  window.addEventListener('pointerdown', resumeAudio, true);
  document.addEventListener('visibilitychange', visibilityChanged);
  element('fullscreen').addEventListener('click', toggleFullscreen);
  muteButton.addEventListener('click', () => page.settings.set('muted', !sound.muted));
  page.settings.onChange((name, value) => {
    if (name === 'muted') setMuted(value);
    if (name === 'volume' && sound.gain) sound.gain.gain.value = level();
  });
  element('again').addEventListener('click', () => window.location.reload());

  // The test hook's figures (web/page/hook.js): the state file's object, the screen's
  // palette indices and the colours they are shown in.
  page.glue = {
    ready: () => ready,
    state() {
      const text = Module._wendleState();
      return text ? JSON.parse(UTF8ToString(text)) : null;
    },
    screen() {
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
    },
    audio() {
      return {
        state: sound.context ? sound.context.state : 'none',
        muted: sound.muted,
        samplesPlayed: sound.played,
        samplesRendered: ready && Module._wendleSamplesRendered ? Module._wendleSamplesRendered() : 0,
        underruns: sound.underruns,
      };
    },
    ended: () => ended,
    firstDrawMs: () => firstDrawMs,
    recentDrawsMs: () => recentDrawsMs.slice(),
    keystrokes: () => UTF8ToString(Module._wendleKeystrokeLog()),
  };
})(window.WendlePage);
