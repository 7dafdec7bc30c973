// Which key-downs the game takes, so the page acts on them no further (scroll, move the
// focus, open a browser panel), decided here where the game runs in a worker and cannot
// answer in time: the host's keyboard (src/host/web/) gives a keystroke for these keys
// and leaves Tab and F1 to F10, which it reads but the browser keeps, to the browser.
(function (page) {
  const Named = ['Escape', 'Enter', 'Backspace', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'];
  const PageKeys = ['F11', 'Pause'];  // the full screen switch and the pause
  const Printable = /^[\x20-\x7e]$/;
  const QwertyPlace = /^(Key[A-Z]|Digit[0-9]|Space)$/;

  function gameTakes(event, keysByPosition) {
    if (PageKeys.includes(event.key) || Named.includes(event.key)) return true;
    if (event.ctrlKey || event.metaKey) return false;
    return Printable.test(event.key) || (keysByPosition && QwertyPlace.test(event.code));
  }

  page.gameKeys = { gameTakes };
})(window.WendlePage);
