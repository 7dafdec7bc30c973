// Keys from the page's own controls (the touch controls, gamepads): each press goes to
// the game as the keyboard's would, so the game's typematic repeats it while held.
(function (page) {
  // Each control has its own code, so two held controls repeat on their own.
  function eventFor(type, key, code) {
    return new KeyboardEvent(type, { key, code: 'Page' + code, bubbles: true, cancelable: true });
  }

  const press = (key, code) => window.dispatchEvent(eventFor('keydown', key, code));
  const release = (key, code) => window.dispatchEvent(eventFor('keyup', key, code));

  page.keys = { press, release };
})(window.WendlePage);
