// Gamepads through the Gamepad API, plugged in at any time: their buttons and left stick
// press keys as the window's gamepads do (the d-pad and the stick steer with q, a, o, p,
// the south button jumps, Start chooses 1, north and east answer y and n), with the
// game's typematic while held; Back's Escape asks first.
(function (page) {
  // How far the stick must lean to press its direction, and how far back to let go, as
  // in the window (16000 and 12000 of 32767), so a stick resting near the edge does not chatter.
  const PressThreshold = 16000 / 32767;
  const ReleaseThreshold = 12000 / 32767;
  const LookForPadsMs = 1000;  // how often the page looks for a gamepad while it has none
  const DirectionButtons = { up: 12, down: 13, left: 14, right: 15 };

  const held = new Map();  // "pad/button" -> the key it pressed
  let polling = false;

  function keyOf(buttonIndex) {
    const name = page.settings.GamepadButtons[buttonIndex];
    const key = name && page.settings.get('gamepad')[name];
    return key || null;
  }

  // Escape ends the game, so from a pad it opens the page's question (as the touch Esc
  // does), which the pad answers as well: Escape again or y ends the game, n goes on.
  // True when the key went to the question, not to the game.
  function answeredByQuestion(key) {
    const question = document.getElementById('escape-question');
    if (question.hidden) {
      if (key !== 'Escape') return false;
      question.hidden = false;
      return true;
    }
    const answer = { Escape: 'escape-yes', y: 'escape-yes', n: 'escape-no' }[key];
    if (!answer) return false;
    document.getElementById(answer).click();
    return true;
  }

  function setHeld(pad, button, down) {
    const id = pad + '/' + button;
    if (down === held.has(id)) return;
    if (down) {
      const key = keyOf(button);
      if (!key) return;
      const toGame = !answeredByQuestion(key);
      held.set(id, toGame ? key : null);
      if (toGame) page.keys.press(key, 'Gamepad' + id);
    } else {
      if (held.get(id)) page.keys.release(held.get(id), 'Gamepad' + id);
      held.delete(id);
    }
  }

  // The d-pad button the stick acts as: its stronger axis, past the threshold.
  function stickButton(x, y, threshold) {
    if (Math.abs(x) < threshold && Math.abs(y) < threshold) return null;
    if (Math.abs(x) >= Math.abs(y)) return x > 0 ? DirectionButtons.right : DirectionButtons.left;
    return y > 0 ? DirectionButtons.down : DirectionButtons.up;
  }

  const stickHeld = new Map();  // pad -> the d-pad button its stick holds

  function readStick(pad, gamepad) {
    const x = gamepad.axes[0] || 0;
    const y = gamepad.axes[1] || 0;
    const before = stickHeld.has(pad) ? stickHeld.get(pad) : null;
    let now = stickButton(x, y, PressThreshold);
    if (now === null && before !== null && stickButton(x, y, ReleaseThreshold) === before) now = before;
    if (now === before) return;
    if (before !== null) setHeld(pad, 'stick' + before, false);
    stickHeld.delete(pad);
    if (now !== null) {
      stickHeld.set(pad, now);
      const id = pad + '/stick' + now;
      const key = keyOf(now);
      if (key) {
        held.set(id, key);
        page.keys.press(key, 'Gamepad' + id);
      }
    }
  }

  function padsPresent() {
    const pads = navigator.getGamepads ? Array.from(navigator.getGamepads()) : [];
    return pads.filter((gamepad) => gamepad && gamepad.connected !== false);
  }

  function poll() {
    const pads = padsPresent();
    const seen = new Set();
    for (const gamepad of pads) {
      const pad = gamepad.index;
      seen.add(String(pad));
      gamepad.buttons.forEach((button, index) => setHeld(pad, index, Boolean(button && button.pressed)));
      readStick(pad, gamepad);
    }
    // A gamepad unplugged lets go of what it held.
    for (const [id, key] of Array.from(held.entries())) {
      if (!seen.has(id.split('/')[0])) {
        if (key) page.keys.release(key, 'Gamepad' + id);
        held.delete(id);
        stickHeld.delete(Number(id.split('/')[0]));
      }
    }
    if (pads.length > 0) {
      window.requestAnimationFrame(poll);
    } else {
      polling = false;
    }
  }

  // Polls every display frame while a gamepad is there, and only then.
  function startPolling() {
    if (polling || padsPresent().length === 0) return;
    polling = true;
    window.requestAnimationFrame(poll);
  }

  function start() {
    window.addEventListener('gamepadconnected', startPolling);
    window.setInterval(startPolling, LookForPadsMs);
  }

  page.gamepad = { start };
})(window.WendlePage);
