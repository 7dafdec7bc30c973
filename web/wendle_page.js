// The page's half of the browser build, run before the program: the URL's parameters
// as its command line, the canvas, the sound, the buttons, the messages and the test hook
// (window.wendle). The C++ half calls into Module.wendlePage (src/host/web/web_page.cpp).
(function () {
  'use strict';

  const DataFolder = '/data';
  const NumberOptions = { warp: '--warp', fps: '--fps' };
  const AudioLead = 0.12;        // seconds of sound queued ahead of the audio clock
  const AudioStartDelay = 0.02;  // the first block after a gap starts this much later
  const ModeNames = ['640x480x16', '640x350x16', '320x200x256'];
  // Parameters of the page's other parts (shared_level.js): name -> (value, args) -> error.
  const OtherParameters = Module.wendleParameters || {};

  const element = (id) => document.getElementById(id);
  const canvas = element('screen');
  const stage = element('stage');
  const hint = element('hint');
  const muteButton = element('mute');
  let lastError = '';

  function showMessage(text, isError) {
    element('message-text').textContent = text;
    element('message').classList.toggle('error', Boolean(isError));
    element('message').hidden = false;
  }

  // A demo named in the URL is a file of the packaged data folder, nothing outside it.
  function demoPathError(path) {
    const parts = path.split('/');
    if (path === '' || path.startsWith('/') || path.includes('\\') || path.includes(':') ||
        parts.some((part) => part === '..' || part === '.' || part === '')) {
      return 'The demo must be a path inside the game\'s data folder, such as demos/level04.demo, not "' +
             path + '".';
    }
    return '';
  }

  // The command line the parameters stand for, or the reason there is none.
  function commandLineOf(search) {
    const args = ['--data', DataFolder];
    const parameters = Array.from(new URLSearchParams(search).entries());
    for (let i = 0; i < parameters.length; i += 1) {
      const name = parameters[i][0];
      const value = parameters[i][1];
      if (name in NumberOptions) {
        args.push(NumberOptions[name], value);
      } else if (name === 'mute') {
        if (value !== '0' && value !== '1') return { error: 'The parameter mute must be 0 or 1, not "' + value + '".' };
        if (value === '1') args.push('--mute');
      } else if (name === 'demo') {
        const error = demoPathError(value);
        if (error) return { error };
        args.push('--demo', DataFolder + '/' + value);
      } else if (Object.hasOwn(OtherParameters, name)) {
        const error = OtherParameters[name](value, args);
        if (error) return { error };
      } else {
        const known = ['warp', 'fps', 'mute', 'demo'].concat(Object.keys(OtherParameters));
        return { error: 'Unknown parameter "' + name + '": the page takes ' + known.join(', ') + '.' };
      }
    }
    return { args };
  }

  // Drawing: the picture enlarged by whole factors without smoothing into the canvas;
  // the page then scales the canvas smoothly to its 4:3 place (CSS, in the compositor).
  const picture = document.createElement('canvas');
  let firstDrawMs = null;

  // The canvas's size on the page in device pixels.
  function canvasSize() {
    const ratio = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(canvas.clientWidth * ratio)), Math.max(1, Math.round(canvas.clientHeight * ratio))];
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
    const context = canvas.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.drawImage(picture, 0, 0, canvas.width, canvas.height);
    if (firstDrawMs === null) firstDrawMs = performance.now();
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch(() => {});
    }
  }

  // Sound: blocks of samples queued back to back on the audio clock. Browsers start the
  // audio suspended until a key or a click; until then the program runs the music on its
  // own clock.
  const sound = { context: null, gain: null, rate: 0, muted: false, queuedUntil: 0, played: 0, underruns: 0 };

  function updateSoundControls() {
    muteButton.textContent = sound.muted ? 'Sound: off' : 'Sound: on';
    muteButton.setAttribute('aria-pressed', String(sound.muted));
    hint.hidden = sound.muted || !sound.context || sound.context.state === 'running' || sound.context.state === 'closed';
  }

  function openAudio() {
    if (sound.context) return;
    try {
      sound.context = new AudioContext();
    } catch (error) {
      console.warn('wendle: no audio output: ' + error);
      return;
    }
    sound.gain = sound.context.createGain();
    sound.gain.gain.value = sound.muted ? 0 : 1;
    sound.gain.connect(sound.context.destination);
    sound.context.onstatechange = updateSoundControls;
    updateSoundControls();
  }

  function resumeAudio() {
    if (sound.context && sound.context.state === 'suspended') sound.context.resume().catch(() => {});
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

  function toggleMute() {
    sound.muted = !sound.muted;
    openAudio();
    resumeAudio();
    if (sound.gain) sound.gain.gain.value = sound.muted ? 0 : 1;
    updateSoundControls();
  }

  const Endings = {
    endProgram: 'The game has ended.',
    demo: 'The demo has ended.',
    limit: 'The game has ended.',
    fatalError: 'The game stopped after an error.',
  };

  let ended = null;

  function programEnded(status, reason) {
    ended = { status, reason };
    const text = Endings[reason] || ('The game could not start: ' + (lastError || 'exit status ' + status));
    showMessage(text, !Endings[reason] || reason === 'fatalError');
    element('again').hidden = false;
    if (sound.context) sound.context.close().catch(() => {});
  }

  Module.wendlePage = {
    canvasSize, draw, toggleFullscreen, startAudio, audioWanted, playAudio,
    audioUnderruns: () => sound.underruns,
    showMessage: (text) => { console.error(text); showMessage(text.replace(/\n+$/, ''), true); },
    programEnded,
  };

  Module.print = (text) => console.log(text);
  Module.printErr = (text) => { lastError = text; console.error(text); };

  const commandLine = commandLineOf(window.location.search);
  if (commandLine.error) {
    Module.noInitialRun = true;
    showMessage(commandLine.error, true);
  } else {
    Module.arguments = commandLine.args;
  }

  window.addEventListener('keydown', resumeAudio, true);
  window.addEventListener('pointerdown', resumeAudio, true);
  for (const button of [element('fullscreen'), muteButton, element('again')]) {
    // A clicked button must not keep the focus: the game's Space and Enter would press it.
    button.addEventListener('click', () => button.blur());
  }
  element('fullscreen').addEventListener('click', toggleFullscreen);
  muteButton.addEventListener('click', toggleMute);
  element('again').addEventListener('click', () => window.location.reload());

  // The test hook: the state file's object and the screen's palette indices.
  window.wendle = {
    state() {
      if (!Module._wendleState) return null;
      return JSON.parse(UTF8ToString(Module._wendleState()));
    },
    screen() {
      if (!Module._wendleScreen) return null;
      const pixels = Module._wendleScreen();
      if (!pixels) return null;
      const shape = Module._wendleScreenShape() >> 2;
      const width = HEAP32[shape + 1];
      const height = HEAP32[shape + 2];
      return { mode: ModeNames[HEAP32[shape]] || null, width: width, height: height,
               pixels: HEAPU8.slice(pixels, pixels + width * height) };
    },
    audio() {
      return {
        state: sound.context ? sound.context.state : 'none',
        muted: sound.muted,
        samplesPlayed: sound.played,
        samplesRendered: Module._wendleSamplesRendered ? Module._wendleSamplesRendered() : 0,
        underruns: sound.underruns,
      };
    },
    ended: () => ended,
    firstDrawMs: () => firstDrawMs,
  };
})();
