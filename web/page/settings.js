// The player's choices, kept in localStorage so they survive a reload: the sound, the
// on-screen controls, the arrow keys and the gamepad's buttons.
(function (page) {
  const StorageKey = 'wendle.settings';
  // The gamepad's buttons by the standard mapping's index, named as a settings file of
  // the window names them; the d-pad and the south button play as in the window, Start
  // chooses the menus' first entry.
  const GamepadButtons = ['a', 'b', 'x', 'y', 'leftshoulder', 'rightshoulder', 'lefttrigger', 'righttrigger',
                          'back', 'start', 'leftstick', 'rightstick', 'dpup', 'dpdown', 'dpleft', 'dpright', 'guide'];
  const DefaultGamepadKeys = { a: ' ', start: '1', dpup: 'q', dpdown: 'a', dpleft: 'o', dpright: 'p' };
  const Defaults = { muted: false, volume: 1, touch: 'auto', arrowKeysSteer: false, pauseOnFocusLoss: true,
                     gamepad: DefaultGamepadKeys };
  const TouchChoices = ['auto', 'on', 'off'];

  function stored() {
    try {
      const text = window.localStorage.getItem(StorageKey);
      return text ? JSON.parse(text) : {};
    } catch (error) {
      console.info('wendle: the kept settings could not be read, using the defaults: ' + error);
      return {};
    }
  }

  // Whatever was kept, checked field by field: a bad or missing one takes its default.
  function sanitized(raw) {
    const settings = {
      muted: typeof raw.muted === 'boolean' ? raw.muted : Defaults.muted,
      volume: typeof raw.volume === 'number' && raw.volume >= 0 && raw.volume <= 1 ? raw.volume : Defaults.volume,
      touch: TouchChoices.includes(raw.touch) ? raw.touch : Defaults.touch,
      arrowKeysSteer: typeof raw.arrowKeysSteer === 'boolean' ? raw.arrowKeysSteer : Defaults.arrowKeysSteer,
      pauseOnFocusLoss: typeof raw.pauseOnFocusLoss === 'boolean' ? raw.pauseOnFocusLoss : Defaults.pauseOnFocusLoss,
      gamepad: Object.assign({}, DefaultGamepadKeys),
    };
    if (raw.gamepad && typeof raw.gamepad === 'object') {
      settings.gamepad = {};
      for (const name of GamepadButtons) {
        const key = raw.gamepad[name];
        if (typeof key === 'string' && key !== '') settings.gamepad[name] = key;
      }
    }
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
