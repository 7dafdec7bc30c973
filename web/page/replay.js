// The replay viewer in the page: ?replay=CODE watches a share code's proof or a run code's
// attempt, as --replay does, and ?seek=N (or end) starts it paused at that frame. Above the
// picture stands its seek bar, a labelled range that a click, a drag or the keys move,
// with the frame, the last frame, the speed, whether it stands paused and the keys held;
// the canvas's game pixels never hold any of it. The bar follows the glue's wendle:replay
// events and seeks through its replaySeek.
(function (page) {
  'use strict';

  const MaxFrame = 1000000000;
  // A code as --share and --run-links write them: its mark and version, a dot, then base64url.
  const Code = /^[WR][0-9]+\.[A-Za-z0-9_-]+$/;
  let wanted = false;
  let view = null;

  page.parameters.add('replay', (value, args) => {
    if (!Code.test(value)) {
      return 'The parameter replay must be a share code or a run code (W1.... or R1....), not "' +
             value.slice(0, 40).replace(/[^\x20-\x7e]/g, '?') + '".';
    }
    wanted = true;
    args.push('--replay', value);
    return '';
  });
  page.parameters.add('seek', (value, args) => {
    const frame = /^[0-9]+$/.test(value) ? Number(value) : NaN;
    if (value !== 'end' && !(frame >= 1 && frame <= MaxFrame)) {
      return 'The parameter seek must be a frame from 1 to ' + MaxFrame + ' or end, not "' +
             value.slice(0, 40).replace(/[^\x20-\x7e]/g, '?') + '".';
    }
    args.push('--seek', value);
    return '';
  });

  function makeView() {
    const line = document.createElement('p');
    line.id = 'replay-line';  // laid out by wendle.css, narrow windows too
    const label = document.createElement('label');
    label.htmlFor = 'replay-bar';
    label.textContent = 'Frame';
    const bar = document.createElement('input');
    bar.type = 'range';
    bar.id = 'replay-bar';
    bar.min = '1';
    bar.max = '1';
    bar.step = '1';
    bar.value = '1';
    const text = document.createElement('span');
    text.id = 'replay-text';
    text.textContent = '\u00a0';  // a line's height before the first words, for the layout
    line.append(label, bar, text);
    const stage = document.getElementById('stage');
    stage.parentNode.insertBefore(line, stage);
    page.layout.fit();
    const made = { line, bar, text, dragging: false };
    bar.addEventListener('pointerdown', () => { made.dragging = true; });
    window.addEventListener('pointerup', () => { made.dragging = false; });
    bar.addEventListener('input', () => {
      if (page.glue) page.glue.replaySeek(Number(bar.value));
    });
    return made;
  }

  window.addEventListener('wendle:replay', (event) => {
    if (!wanted) return;
    if (!view) view = makeView();
    const shown = event.detail;
    const words = 'frame ' + shown.frame + ' / ' + shown.end + '  ' + shown.speed + (shown.paused ? '  paused' : '');
    view.bar.max = String(shown.end);
    if (!view.dragging) view.bar.value = String(Math.max(shown.frame, 1));
    view.bar.setAttribute('aria-valuetext', words);
    view.text.textContent = words + '  keys: ' + (shown.keys || '-');
  });
})(window.WendlePage);
