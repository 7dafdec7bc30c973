// The settings panel: sound, volume, the touch controls, the arrow keys and the gamepad's
// buttons. While it is open the keys are the panel's, not the game's.
(function (page) {
  const element = (id) => document.getElementById(id);
  // The keys a gamepad button may press, by the name the panel shows.
  const KeyChoices = [['', 'nothing'], ['q', 'q (up)'], ['a', 'a (down)'], ['o', 'o (left)'], ['p', 'p (right)'],
                      [' ', 'space (jump)'], ['1', '1'], ['2', '2'], ['3', '3'], ['4', '4'], ['y', 'y'], ['n', 'n'],
                      ['Enter', 'Enter'], ['Escape', 'Escape']];

  // The gamepad's buttons as people call them, by the name a settings file gives them;
  // the face buttons by their place, as their letters differ from pad to pad.
  const ButtonNames = {
    a: 'A (bottom)', b: 'B (right)', x: 'X (left)', y: 'Y (top)', leftshoulder: 'Left shoulder',
    rightshoulder: 'Right shoulder', lefttrigger: 'Left trigger', righttrigger: 'Right trigger', back: 'Back',
    start: 'Start', leftstick: 'Left stick (pressed)', rightstick: 'Right stick (pressed)', dpup: 'D-pad up',
    dpdown: 'D-pad down', dpleft: 'D-pad left', dpright: 'D-pad right', guide: 'Guide (centre)',
  };

  function gamepadRow(name) {
    const row = document.createElement('label');
    row.className = 'pad-row';
    row.textContent = (ButtonNames[name] || name) + ' ';
    const select = document.createElement('select');
    select.dataset.button = name;
    for (const [key, label] of KeyChoices) select.add(new Option(label, key));
    select.value = page.settings.get('gamepad')[name] || '';
    select.addEventListener('change', () => {
      const keys = Object.assign({}, page.settings.get('gamepad'));
      if (select.value) keys[name] = select.value; else delete keys[name];
      page.settings.set('gamepad', keys);
    });
    row.appendChild(select);
    return row;
  }

  function fillGamepadRows() {
    const rows = element('pad-rows');
    rows.textContent = '';
    for (const name of page.settings.GamepadButtons) rows.appendChild(gamepadRow(name));
  }

  // Choices the program takes when it starts: they hold from the next start of the page.
  function bindReloadedChoices() {
    for (const [id, name] of [['set-positions', 'keysByPosition'], ['set-colours', 'colourAssist']]) {
      const box = element(id);
      box.checked = page.settings.get(name);
      box.addEventListener('change', () => page.settings.set(name, box.checked));
    }
  }

  function bindControls() {
    const mute = element('set-mute');
    const volume = element('set-volume');
    const touch = element('set-touch');
    const arrows = element('set-arrows');
    mute.checked = page.settings.get('muted');
    volume.value = String(page.settings.get('volume'));
    touch.value = page.settings.get('touch');
    arrows.checked = page.settings.get('arrowKeysSteer');
    mute.addEventListener('change', () => page.settings.set('muted', mute.checked));
    volume.addEventListener('input', () => page.settings.set('volume', Number(volume.value)));
    touch.addEventListener('change', () => page.settings.set('touch', touch.value));
    arrows.addEventListener('change', () => page.settings.set('arrowKeysSteer', arrows.checked));
    bindReloadedChoices();
    page.settings.onChange((name, value) => { if (name === 'muted') mute.checked = value; });
    element('pad-defaults').addEventListener('click', () => {
      page.settings.set('gamepad', Object.assign({}, page.settings.DefaultGamepadKeys));
      fillGamepadRows();
    });
    fillGamepadRows();
  }

  // What Tab may reach inside the panel, in its order.
  function focusable(panel) {
    return Array.from(panel.querySelectorAll('button, input, select, [tabindex]'))
      .filter((item) => !item.disabled && item.tabIndex >= 0 && item.getClientRects().length > 0);
  }

  // A modal dialog: Tab and Shift+Tab go round its own controls, never out of it.
  function keepFocusInside(panel, event) {
    const items = focusable(panel);
    if (items.length === 0) return;
    const at = items.indexOf(document.activeElement);
    const step = event.shiftKey ? -1 : 1;
    if (at >= 0 && items[at + step]) return;  // the browser's own step stays inside
    event.preventDefault();
    items[at < 0 ? 0 : (at + step + items.length) % items.length].focus();
  }

  function start() {
    const panel = element('settings');
    bindControls();
    const close = () => {
      panel.hidden = true;
      // The focus leaves the panel: the game's Space and Enter must not press a control.
      if (panel.contains(document.activeElement)) document.activeElement.blur();
    };
    element('settings-open').addEventListener('click', () => { panel.hidden = false; focusable(panel)[0].focus(); });
    element('settings-close').addEventListener('click', close);
    // The game hears no key while the panel is open (its handler comes later on the window).
    window.addEventListener('keydown', (event) => {
      if (panel.hidden) return;
      if (event.key === 'Escape') close();
      if (event.key === 'Tab') keepFocusInside(panel, event);
      event.stopImmediatePropagation();
    }, true);
  }

  page.settingsPanel = { start };
})(window.WendlePage);
