// The level editor's part of the page. ?edit=N (a shipped level, 1-22) or ?edit=CODE (a
// share code, or a link holding one) starts the editor, a program of its own
// (wendle_editor.js/.wasm/.data, built as the module createWendleEditor), instead of the
// game: the play program is then never started. It runs where the game runs (its worker,
// or this thread). Beside a shared level (?level=) it offers
// an "Edit" button. Its controls: buttons for the editor's keys, for a screen without a
// keyboard, and "Share", the editor's own `l`, whose link it shows and copies.
(function (page) {
  'use strict';

  const LevelCount = 22;
  const EditorProgram = 'wendle_editor';  // its .js, .wasm and .data
  // Buttons for the editor's keys: id, label, key, KeyboardEvent.code.
  const EditorButtons = [
    ['test-play', 'Test-play', 't', 'KeyT'],
    ['save', 'Save', 's', 'KeyS'],
    ['undo', 'Undo', 'u', 'KeyU'],
    ['redo', 'Redo', 'r', 'KeyR'],
  ];

  const element = (id) => document.getElementById(id);
  const search = new URLSearchParams(window.location.search);

  // ?edit=N opens shipped level N (as --edit counts); anything else is a share code.
  page.parameters.add('edit', (value, args) => {
    if (/^[0-9]+$/.test(value)) {
      const level = Number(value);
      if (level < 1 || level > LevelCount) return 'The level to edit must be 1 to ' + LevelCount + ', not ' + value + '.';
      args.push('--edit', String(level));
    } else if (value === '') {
      return 'The parameter edit needs a level number (1-' + LevelCount + ') or a share code.';
    } else {
      args.push('--import', value);  // the program opens the level the code names
    }
    // Links point at this page, wherever it is served from.
    args.push('--share-base', window.location.origin + window.location.pathname);
    return '';
  });

  function button(id, text, title) {
    const made = document.createElement('button');
    made.id = id;
    made.type = 'button';
    made.textContent = text;
    if (title) made.title = title;
    return made;
  }

  // The editor's controls join the page's bar, where they wrap with its buttons.
  function editorBar() {
    const controls = document.createElement('span');
    controls.id = 'editor-controls';
    controls.style.display = 'contents';
    (element('bar') || document.body).appendChild(controls);
    return controls;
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

  function controls() {
    const canvas = element('screen');
    // The right button empties a cell; a finger paints, and must not scroll the page.
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.style.touchAction = 'none';
    const bar = editorBar();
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
    return linkOffer(field, note);
  }

  // The editor names its level in the title and marks unsaved edits there, as the
  // window's title shows them; while they are unsaved, leaving the page asks first (the
  // editor keeps a copy for the next open all the same).
  const UnsavedMark = ' *';
  let unsaved = false;

  function setTitle(text) {
    document.title = text;
    unsaved = text.endsWith(UnsavedMark);
  }

  function askBeforeLeaving(event) {
    if (!unsaved) return;
    event.preventDefault();
    event.returnValue = '';  // what older browsers look for
  }

  // Instead of the game: the editor's program, in the game's worker where it can run
  // there (editor_worker.js), or on this thread.
  function start(module) {
    const calls = { copyText: controls(), setTitle };
    window.addEventListener('beforeunload', askBeforeLeaving);
    module.wendleEditor = calls;
    page.loader.start(module, { name: EditorProgram, factory: 'createWendleEditor',
                                worker: () => page.editorWorker.more(calls) });
  }

  // A shared level's page: an "Edit" button opens the editor on the same code.
  function offerEdit(code) {
    const edit = button('edit', 'Edit', 'Open this level in the level editor');
    edit.addEventListener('click', () => {
      window.location.search = '?edit=' + encodeURIComponent(code);
    });
    (element('bar') || document.body).appendChild(edit);
  }

  page.editor = { wanted: () => search.has('edit'), start };
  if (!search.has('edit') && search.has('level')) offerEdit(search.get('level'));
})(window.WendlePage);
