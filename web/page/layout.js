// The picture's place: the largest 4:3 box that fits the play area, centred, in every
// screen mode and at every window size; the page itself never scrolls.
(function (page) {
  const Aspect = 4 / 3;

  // The height the bar leaves the picture beside the touch controls in landscape (wendle.css).
  function measurePlayRoom() {
    const app = document.getElementById('app');
    const room = Math.max(1, app.clientHeight - document.getElementById('bar').offsetHeight) + 'px';
    if (app.style.getPropertyValue('--play-room') !== room) app.style.setProperty('--play-room', room);
  }

  function heightWithMargins(element) {
    const style = getComputedStyle(element);
    return element.getBoundingClientRect().height + (parseFloat(style.marginTop) || 0) +
           (parseFloat(style.marginBottom) || 0);
  }

  function fit() {
    measurePlayRoom();
    const area = document.getElementById('play-area');
    const stage = document.getElementById('stage');
    // A line the play area shows above the picture (a shared level's proof) takes its room,
    // its margins included.
    const lines = Array.from(area.children).filter((child) => child !== stage && !child.hidden);
    // In fractions of a pixel, as a line's text may stand: rounded, the picture could push
    // the lines a fraction past the top.
    const room = Math.max(1, Math.floor(area.getBoundingClientRect().height -
                                        lines.reduce((sum, line) => sum + heightWithMargins(line), 0)));
    const width = Math.max(1, Math.min(area.clientWidth, Math.floor(room * Aspect)));
    const height = Math.max(1, Math.min(room, Math.floor(width / Aspect)));
    const size = width + 'px';
    if (stage.style.width === size && stage.style.height === height + 'px') return;
    stage.style.width = size;
    stage.style.height = height + 'px';
    // The host redraws the picture for the canvas's new size on the window's resize.
    window.dispatchEvent(new Event('resize'));
  }

  // A line of text and a button above the picture (a shared level's proof, a run's check),
  // given the room it takes: { line, text, button }, the button hidden.
  function lineAbove(ids, words, label) {
    const line = document.createElement('p');
    line.id = ids.line;
    line.style.margin = '0 0 6px';
    line.style.flex = 'none';
    const text = document.createElement('span');
    text.id = ids.text;
    text.textContent = words;
    const button = document.createElement('button');
    button.id = ids.button;
    button.type = 'button';
    button.hidden = true;
    button.style.marginLeft = '10px';
    button.textContent = label;
    line.append(text, button);
    const stage = document.getElementById('stage');
    stage.parentNode.insertBefore(line, stage);
    fit();
    return { line, text, button };
  }

  function touchWanted() {
    const choice = page.settings.get('touch');
    if (choice === 'on') return true;
    if (choice === 'off') return false;
    return window.matchMedia('(pointer: coarse)').matches;
  }

  // Shows or hides the on-screen controls (the settings' choice, or a touch screen's).
  function applyTouch() {
    const shown = touchWanted();
    document.body.classList.toggle('touch', shown);
    document.body.classList.toggle('fingers', shown || window.matchMedia('(pointer: coarse)').matches);
    document.getElementById('touch-toggle').setAttribute('aria-pressed', String(shown));
    fit();
  }

  function start() {
    new ResizeObserver(fit).observe(document.getElementById('play-area'));
    window.addEventListener('resize', fit);
    window.matchMedia('(pointer: coarse)').addEventListener('change', applyTouch);
    page.settings.onChange((name) => { if (name === 'touch') applyTouch(); });
    applyTouch();
  }

  page.layout = { start, fit, touchWanted, lineAbove };
})(window.WendlePage);
