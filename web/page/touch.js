// The on-screen controls for touch screens besides the direction pad (dpad.js): jump,
// the menus' digits and answers, held like keys, and Escape behind a question. Each
// control's data-key is the KeyboardEvent.key it stands for.
(function (page) {
  const Buttons = [
    { key: ' ', label: 'Jump', name: 'jump (space)', wide: true },
    { key: '1', label: '1' }, { key: '2', label: '2' }, { key: '3', label: '3' }, { key: '4', label: '4' },
    { key: 'y', label: 'Y' }, { key: 'n', label: 'N' },
  ];

  function control(item, code) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'control' + (item.wide ? ' wide' : '');
    button.dataset.key = item.key;
    button.textContent = item.label;
    button.setAttribute('aria-label', item.name || item.label);
    holdable(button, item.key, code);
    return button;
  }

  // Down while a finger (or the mouse) holds it: pressed once, repeated by the game.
  function holdable(button, key, code) {
    let held = false;
    const up = () => {
      if (!held) return;
      held = false;
      button.classList.remove('held');
      page.touchHolds.letGo(code);
    };
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      if (held) return;
      held = true;
      button.classList.add('held');
      if (button.setPointerCapture) button.setPointerCapture(event.pointerId);
      page.touchHolds.hold(key, code);
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) button.addEventListener(type, up);
    button.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  // Escape ends the game, so a stray tap only asks first.
  function escapeControl() {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'control';
    button.dataset.key = 'Escape';
    button.textContent = 'Esc';
    button.setAttribute('aria-label', 'Esc: end the game (asks first)');
    const question = document.getElementById('escape-question');
    button.addEventListener('click', () => { question.hidden = false; });
    document.getElementById('escape-yes').addEventListener('click', () => {
      question.hidden = true;
      page.keys.press('Escape', 'TouchEscape');
      page.keys.release('Escape', 'TouchEscape');
    });
    document.getElementById('escape-no').addEventListener('click', () => { question.hidden = true; });
    return button;
  }

  function start() {
    page.dpad.start();
    const buttons = document.getElementById('buttons');
    Buttons.forEach((item, index) => buttons.appendChild(control(item, 'Touch' + index)));
    buttons.appendChild(escapeControl());
  }

  page.touch = { start };
})(window.WendlePage);
