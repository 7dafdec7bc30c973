// The player's choices, kept in localStorage so they survive a reload: the sound, the
// on-screen controls, the arrow keys, keys by position, colour assist and the gamepad's buttons.
(function (page) {
  const StorageKey = 'wendle.settings';
  // The gamepad's buttons by the standard mapping's index, named as a settings file of
  // the window names them; the defaults are the window's: the d-pad steers, the south
  // button jumps, Start chooses the menus' first entry, north and east answer y and n,
  // and Back is Escape, which asks first (gamepad.js).
  const GamepadButtons = ['a', 'b', 'x', 'y', 'leftshoulder', 'rightshoulder', 'lefttrigger', 'righttrigger',
                          'back', 'start', 'leftstick', 'rightstick', 'dpup', 'dpdown', 'dpleft', 'dpright', 'guide'];
  const DefaultGamepadKeys = { a: ' ', b: 'n', y: 'y', back: 'Escape', start: '1', dpup: 'q', dpdown: 'a',
                               dpleft: 'o', dpright: 'p' };
  const Defaults = { muted: false, volume: 1, touch: 'auto', arrowKeysSteer: false, keysByPosition: false,
                     colourAssist: false, pauseOnFocusLoss: true, gamepad: DefaultGamepadKeys };
  const TouchChoices = ['auto', 'on', 'off'];

  const { isRecord, shown } = page.keptRecord;
  // Kept values the page cannot use are left out with a note in the console, never a stop.
  const setAside = (what) => console.warn('wendle: set aside ' + what + ', the defaults stand in');

  // The kept settings as named values, or none.
  const stored = () => page.keptRecord.read(StorageKey, { what: 'the kept settings', setAside,
                                                          unreadable: 'using the defaults' });

  const Checks = {
    muted: (value) => typeof value === 'boolean',
    volume: (value) => typeof value === 'number' && value >= 0 && value <= 1,
    touch: (value) => TouchChoices.includes(value),
    arrowKeysSteer: (value) => typeof value === 'boolean',
    keysByPosition: (value) => typeof value === 'boolean',
    colourAssist: (value) => typeof value === 'boolean',
    pauseOnFocusLoss: (value) => typeof value === 'boolean',
    gamepad: isRecord,
  };
  const has = (record, name) => Object.prototype.hasOwnProperty.call(record, name);

  // Each button's key is a string of one or more characters; a button with another is left out.
  function gamepadKeys(raw) {
    const keys = {};
    for (const name of GamepadButtons.filter((button) => has(raw, button))) {
      if (typeof raw[name] === 'string' && raw[name] !== '') keys[name] = raw[name];
      else setAside('the gamepad button ' + name + '\'s key ' + shown(raw[name]));
    }
    return keys;
  }

  // A page from before the pad's buttons answered the prompts kept maps without them, and
  // no keysByPosition beside them: such a map gains today's answers, or a pad alone could
  // not answer "Y/N". Today's maps are the player's, buttons left out included.
  const PadAnswerButtons = ['y', 'b', 'back'];
  function withPadAnswers(raw, keys) {
    if (has(raw, 'keysByPosition') || PadAnswerButtons.some((button) => has(keys, button))) return keys;
    // In the buttons' own order, as every map the page reads back is.
    const answered = {};
    for (const button of GamepadButtons) {
      if (has(keys, button)) answered[button] = keys[button];
      else if (PadAnswerButtons.includes(button)) answered[button] = DefaultGamepadKeys[button];
    }
    return answered;
  }

  // Whatever was kept, checked field by field: a bad or missing one takes its default.
  function sanitized(raw) {
    const settings = {};
    for (const [name, check] of Object.entries(Checks)) {
      if (has(raw, name) && !check(raw[name])) setAside('the setting ' + name + ' = ' + shown(raw[name]));
      settings[name] = has(raw, name) && check(raw[name]) ? raw[name] : Defaults[name];
    }
    settings.gamepad = settings.gamepad === Defaults.gamepad ? Object.assign({}, DefaultGamepadKeys)
                                                            : withPadAnswers(raw, gamepadKeys(settings.gamepad));
    return settings;
  }

  const current = sanitized(stored());
  const listeners = [];

  function save() {
    try {
      window.localStorage.setItem(StorageKey, JSON.stringify(current));
    } catch (error) {
      console.info('wendle: the settings could not be kept: ' + error);
    }
  }

  page.settings = {
    Checks,
    GamepadButtons,
    DefaultGamepadKeys,
    get: (name) => current[name],
    set(name, value) {
      current[name] = value;
      save();
      for (const listener of listeners) listener(name, value);
    },
    onChange: (listener) => listeners.push(listener),
  };
})(window.WendlePage);
