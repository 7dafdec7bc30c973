// The level editor's half of the page, loaded by the page's script only for ?edit= (and,
// on a shared level's page, for its "Edit" button). It starts the editor, a program of
// its own (wendle_editor.js/.wasm), with the page's parameters as its command line, and
// offers "Share": the editor's own `l` key, whose link it copies and shows.
(function () {
  'use strict';

  const LevelCount = 22;
  // ?edit=N counts levels as the screen does (1-22); --edit takes them from 0.
  const EditOptionOffset = 1;
  const SharePollMs = 50;
  const ShareWaitMs = 5000;
  // An unchanged link is the link: the level was shared as it is once already.
  const SameLinkMs = 600;

  const element = (id) => document.getElementById(id);
  const search = new URLSearchParams(window.location.search);

  // The editor's command line, or the reason there is none.
  function commandLineOf(query) {
    const args = ['--data', '/data'];
    for (const [name, value] of new URLSearchParams(query).entries()) {
      if (name === 'edit') {
        const edit = editArguments(value);
        if (edit.error) return edit;
        args.push(...edit.args);
      } else if (name === 'mute') {
        if (value !== '0' && value !== '1') return { error: 'The parameter mute must be 0 or 1, not "' + value + '".' };
        if (value === '1') args.push('--mute');
      } else {
        return { error: 'Unknown parameter "' + name + '": the editor takes edit and mute.' };
      }
    }
    return { args };
  }

  // ?edit=N opens shipped level N; anything else is a share code (or a link holding one).
  function editArguments(value) {
    if (/^[0-9]+$/.test(value)) {
      const level = Number(value);
      if (level < 1 || level > LevelCount) {
        return { error: 'The level to edit must be 1 to ' + LevelCount + ', not ' + value + '.' };
      }
      return { args: ['--edit', String(level - EditOptionOffset)] };
    }
    if (value === '') return { error: 'The parameter edit needs a level number (1-' + LevelCount + ') or a share code.' };
    return { args: ['--import', value] };
  }

  function button(id, text, title) {
    const made = document.createElement('button');
    made.id = id;
    made.type = 'button';
    made.textContent = text;
    if (title) made.title = title;
    // A clicked button must not keep the focus: the editor's keys would press it.
    made.addEventListener('click', () => made.blur());
    return made;
  }

  function barAfterStage(id) {
    const bar = document.createElement('div');
    bar.id = id;
    bar.style.cssText = 'display:flex;gap:10px;align-items:center;flex-wrap:wrap;justify-content:center;margin-top:8px';
    const stage = element('stage');
    stage.parentNode.insertBefore(bar, stage.nextSibling);
    return bar;
  }

  // The editor's link now: what its `l` key last made, in the state's editor object.
  function currentLink() {
    const state = window.wendle && window.wendle.state();
    return state && state.editor && state.editor.link ? state.editor.link : null;
  }

  // A key typed into the editor, as the keyboard types it.
  function press(key, code) {
    window.dispatchEvent(new KeyboardEvent('keydown', { key, code, bubbles: true }));
    window.dispatchEvent(new KeyboardEvent('keyup', { key, code, bubbles: true }));
  }

  function waitForLink(before) {
    const started = performance.now();
    return new Promise((resolve) => {
      const check = () => {
        const link = currentLink();
        const waited = performance.now() - started;
        if (link && (link !== before || waited >= SameLinkMs)) return resolve(link);
        if (waited >= ShareWaitMs) return resolve(null);
        setTimeout(check, SharePollMs);
      };
      setTimeout(check, SharePollMs);
    });
  }

  async function share(output) {
    const before = currentLink();
    press('l', 'KeyL');
    const link = await waitForLink(before);
    if (!link) {
      output.textContent = 'The editor made no link.';
      return;
    }
    output.textContent = link;
    output.href = link;
    try {
      await navigator.clipboard.writeText(link);
      output.title = 'Copied to the clipboard';
    } catch (error) {
      output.title = 'Copy the link from here: the browser keeps the clipboard closed';
    }
  }

  function openEditor() {
    const canvas = element('screen');
    // The right button empties a cell; a finger paints, and must not scroll the page.
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.style.touchAction = 'none';
    const bar = barAfterStage('editor-bar');
    const shareButton = button('share', 'Share', 'The link of this level (with its proof once a test-play completed it)');
    const output = document.createElement('a');
    output.id = 'share-link';
    output.style.cssText = 'color:#9ecbff;word-break:break-all;max-width:90vw';
    const note = document.createElement('span');
    note.textContent = 'Saved levels stay in this browser until shared.';
    note.style.color = '#a8adb5';
    shareButton.addEventListener('click', () => share(output));
    bar.append(shareButton, note, output);

    const script = document.createElement('script');
    script.src = 'wendle_editor.js';
    script.onload = () => window.createWendleEditor({ wendleEditor: { commandLineOf } });
    script.onerror = () => console.error('wendle: the level editor could not be loaded');
    document.head.appendChild(script);
  }

  // A shared level's page: an "Edit" button opens the editor on the same code.
  function offerEdit(code) {
    const edit = button('edit', 'Edit', 'Open this level in the level editor');
    edit.addEventListener('click', () => {
      window.location.search = '?edit=' + encodeURIComponent(code);
    });
    const bar = element('bar') || barAfterStage('editor-bar');
    bar.appendChild(edit);
  }

  if (search.has('edit')) {
    openEditor();
  } else if (search.has('level')) {
    offerEdit(search.get('level'));
  }
})();
