// The page's sound output: blocks of samples the program renders (on this thread or in
// its worker) played at the times it gives on the audio clock. Browsers start the audio
// suspended until a key or a click; until then the program runs the music on its own
// clock. A hidden page suspends it, and the game stands still meanwhile.
(function (page) {
  const AudioStartWaitMs = 500;  // a context still held back this long after a key has no device to start
  const element = (id) => document.getElementById(id);
  const sound = { context: null, gain: null, rate: 0, muted: false, played: 0, hiddenPause: false,
                  cannotStart: false, startCheck: null, ended: false, changed: () => {} };

  function level() { return sound.muted ? 0 : page.settings.get('volume'); }

  function updateControls() {
    const button = element('mute');
    button.textContent = sound.muted ? 'Sound: off' : 'Sound: on';
    button.setAttribute('aria-pressed', String(sound.muted));
    element('hint').hidden = sound.muted || sound.hiddenPause || sound.cannotStart || !sound.context ||
                             sound.context.state === 'running' || sound.context.state === 'closed';
  }

  function open() {
    if (sound.context || sound.ended) return;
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
      updateControls();
      sound.changed();
    };
    updateControls();
  }

  // A browser with no output device may never settle the resume: the hint, which asks for
  // the key the player has given, goes once it is plain the sound will not come. Should
  // the device come later, the sound starts then.
  function cannotStart(why) {
    const state = sound.context ? sound.context.state : 'closed';
    if (sound.cannotStart || state === 'running' || state === 'closed') return;
    sound.cannotStart = true;
    console.warn('wendle: no sound: ' + why);
    updateControls();
  }

  // Called on the key or pointer event itself: a browser may let the sound out only inside
  // the player's gesture, not from a later task.
  function resume() {
    if (!sound.context || sound.context.state !== 'suspended' || document.hidden) return;
    sound.context.resume().catch((error) => cannotStart('the audio output refused to start (' + error + ')'));
    if (sound.startCheck === null) {
      sound.startCheck = setTimeout(() => {
        sound.startCheck = null;
        cannotStart('the audio output did not start');
      }, AudioStartWaitMs);
    }
  }

  function start(muted, rate) {
    sound.rate = rate;
    sound.muted = muted;
    // A task of its own: making the context is among the costliest steps of the start.
    if (!muted) setTimeout(open);
    updateControls();
  }

  // The audio clock's seconds, or null while the output does not run.
  const clock = () => (sound.context && sound.context.state === 'running' ? sound.context.currentTime : null);

  function play(samples, at) {
    const buffer = sound.context.createBuffer(1, samples.length, sound.rate);
    buffer.copyToChannel(samples, 0);
    const source = sound.context.createBufferSource();
    source.buffer = buffer;
    source.connect(sound.gain);
    source.start(at);
    sound.played += samples.length;
  }

  function setMuted(muted) {
    sound.muted = muted;
    open();
    resume();
    if (sound.gain) sound.gain.gain.value = level();
    updateControls();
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
    updateControls();
  }

  function close() {
    sound.ended = true;
    if (sound.context) sound.context.close().catch(() => {});
  }

  function figures() {
    return { state: sound.context ? sound.context.state : 'none', muted: sound.muted, samplesPlayed: sound.played };
  }

  // The output's state changes (started, suspended, closed) are told to `listener`.
  function onChange(listener) { sound.changed = listener; }

  function listen() {
    window.addEventListener('keydown', resume, true);
    window.addEventListener('pointerdown', resume, true);
    document.addEventListener('visibilitychange', visibilityChanged);
    element('mute').addEventListener('click', () => page.settings.set('muted', !sound.muted));
    page.settings.onChange((name, value) => {
      if (name === 'muted') setMuted(value);
      if (name === 'volume' && sound.gain) sound.gain.gain.value = level();
    });
  }

  page.sound = { listen, start, clock, play, close, figures, onChange };
})(window.WendlePage);
