// The level editor's half of the page, loaded by the page's script only for ?edit= (and,
// on a shared level's page, for its "Edit" button). It starts the editor, a program of
// its own (wendle_editor.js/.wasm), with the page's parameters as its command line, and
// offers "Share": the editor's own `l` key, whose link it shows and copies.
(function () {
  'use strict';

  // ?edit=N counts levels as the screen does, as --edit does.
  const LevelCount = 22;

  // Buttons for the editor's keys: id, label, key, KeyboardEvent.code.
  const EditorButtons = [
    ['test-play', 'Test-play', 't', 'KeyT'],
    ['save', 'Save', 's', 'KeyS'],
    ['undo', 'Undo', 'u', 'KeyU'],
    ['redo', 'Redo', 'r', 'KeyR'],
  ];

  const element = (id) => document.getElementById(id);
  const search = new URLSearchParams(window.location.search);

  // The editor's command line, or the reason there is none.
  function commandLineOf(query) {
    // Links point at this page, wherever it is served from.
    const args = ['--data', '/data', '--share-base', window.location.origin + window.location.pathname];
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
      return { args: ['--edit', String(level)] };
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

  // The editor's controls, in a row of their own below the page's bar.
  function editorBar() {
    const bar = document.createElement('div');
    bar.id = 'editor-bar';
    bar.style.cssText = 'display:flex;flex-wrap:wrap;gap:8px;align-items:center;justify-content:center;margin:8px 0';
    const after = element('bar') || element('stage');
    after.parentNode.insertBefore(bar, after.nextSibling);
    return bar;
  }

  // A key typed into the editor, as the keyboard types it.
  function press(key, code) {
    window.dispatchEvent(new KeyboardEvent('keydown', { key, code, bubbles: true }));
    window.dispatchEvent(new KeyboardEvent('keyup', { key, code, bubbles: true }));
  }

  // The editor's clipboard (its `l` key): the link is shown in the page whatever the
  // clipboard does, and the note says whether the copy went through.
  function linkOffer(field, note) {
    return (text) => {
      field.value = text;
      field.hidden = false;
      if (!navigator.clipboard || !navigator.clipboard.writeText) {
        note.textContent = 'Copy the link from the field.';
        return false;
      }
      navigator.clipboard.writeText(text).then(
        () => { note.textContent = 'Link copied.'; },
        () => { note.textContent = 'The browser keeps the clipboard closed: copy the link from the field.'; });
      return true;
    };
  }

  function openEditor() {
    const canvas = element('screen');
    // The right button empties a cell; a finger paints, and must not scroll the page.
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.style.touchAction = 'none';
    const bar = editorBar();
    // The editor's own keys, for a screen without a keyboard.
    for (const [id, text, key, code] of EditorButtons) {
      const made = button(id, text, 'The editor\'s ' + key);
      made.addEventListener('click', () => press(key, code));
      bar.appendChild(made);
    }
    const shareButton = button('share', 'Share', 'The link of this level, with its proof once a test-play completed it (l)');
    const field = document.createElement('input');
    field.id = 'share-link';
    field.readOnly = true;
    field.hidden = true;
    field.size = 32;
    field.setAttribute('aria-label', 'The level\'s link');
    field.addEventListener('focus', () => field.select());
    const note = document.createElement('span');
    note.id = 'share-note';
    note.textContent = 'Saved levels stay in this browser until shared.';
    // "Share" is the editor's own `l`: the editor makes the link and hands it to linkOffer.
    shareButton.addEventListener('click', () => press('l', 'KeyL'));
    bar.append(shareButton, field, note);
    const keys = element('keys');
    if (keys) {
      keys.textContent = 'Editor: tap or click a tile, then tap, click or drag over the grid (right button empties); ' +
                         'arrows and 0-5 set cells, t test-play, s save (in this browser), u/r undo/redo, h help';
    }

    const script = document.createElement('script');
    script.src = 'wendle_editor.js';
    script.onload = () => window.createWendleEditor({ wendleEditor: { commandLineOf, copyText: linkOffer(field, note) } });
    script.onerror = () => console.error('wendle: the level editor could not be loaded');
    document.head.appendChild(script);
  }

  // A shared level's page: an "Edit" button opens the editor on the same code.
  function offerEdit(code) {
    const edit = button('edit', 'Edit', 'Open this level in the level editor');
    edit.addEventListener('click', () => {
      window.location.search = '?edit=' + encodeURIComponent(code);
    });
    (element('bar') || document.body).appendChild(edit);
  }

  if (search.has('edit')) {
    openEditor();
  } else if (search.has('level')) {
    offerEdit(search.get('level'));
  }
})();
