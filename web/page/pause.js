// The page's pause: the "Pause" button presses the Pause key, which the game's host takes
// as the window's Pause key (the same key goes on; a gamepad's Start does too during
// play); the host tells when the game stands paused or goes on (wendle:paused). It also
// asks, at every turn it gives the browser, whether the page holds the game still: while
// the Escape question or the settings panel is open, and, unless the player turned it
// off in the panel, while the page is in the background.
// ?speed=P (25 to 100) plays the frames at P per cent of their rate; ?rewind=1 (as --rewind)
// lets Backspace in play go back a second. Either makes the run assisted.
(function (page) {
  const element = (id) => document.getElementById(id);
  const SlowestSpeed = 25;
  const FullSpeed = 100;
  let focused = true;

  page.parameters.add('speed', (value, args) => {
    const percent = Number(value);
    if (/^\d+$/.test(value) && percent >= SlowestSpeed && percent <= FullSpeed) {
      args.push('--speed', String(percent));
      return '';
    }
    return 'The parameter speed must be a whole number of per cent from ' + SlowestSpeed + ' to ' + FullSpeed +
           ', not "' + page.parameters.shown(value) + '".';
  });

  page.parameters.addSwitch('rewind', '--rewind');

  // Asked at every turn the game gives the browser: the two elements are found once.
  let holders = null;
  function holds() {
    if (!holders) holders = ['escape-question', 'settings'].map(element).filter(Boolean);
    const background = !focused && page.settings.get('pauseOnFocusLoss');
    return holders.some((item) => !item.hidden) || background;
  }

  function pauseButton() {
    const button = element('pause');  // in the bar from the first paint, so nothing moves
    button.addEventListener('click', () => {
      page.keys.press('Pause', 'Pause');
      page.keys.release('Pause', 'Pause');
    });
    window.addEventListener('wendle:paused', (event) => {
      const paused = event.detail.paused;
      button.setAttribute('aria-pressed', String(paused));
      button.textContent = paused ? 'Go on' : 'Pause';
    });
  }

  function focusChoice() {
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.id = 'set-pause-focus';
    box.type = 'checkbox';
    box.checked = page.settings.get('pauseOnFocusLoss');
    box.addEventListener('change', () => page.settings.set('pauseOnFocusLoss', box.checked));
    label.append(box, ' Pause when the page loses the focus');
    element('set-arrows').closest('label').after(label);
  }

  function start() {
    window.addEventListener('blur', () => { focused = false; });
    window.addEventListener('focus', () => { focused = true; });
    pauseButton();
    focusChoice();
  }

  page.pause = { start, holds };
})(window.WendlePage);
