// The level editor's program in the game's worker (web/page/worker_run.js): what it needs
// beyond the game's messages. Its stored files go over at the start, a copy the worker
// reads from (web/wendle_editor_worker_glue.js); each write and removal it posts is
// applied to localStorage here as it comes, and a write answered, which its flush waits
// for: after a flush localStorage holds what a disk would, and a page closed at any
// moment finds the last flushed state. The canvas's
// mouse and touches go over as points in the canvas, with the canvas's size on the page.
(function (page) {
  const StoredPrefix = 'wendle.file:';  // the editor's files (stored_file_system.cpp)
  // The kinds of wendlePointer (src/host/web/web_pointer_forwarded.cpp).
  const PointerKinds = { mousedown: 0, mousemove: 1, touch: 2 };
  const element = (id) => document.getElementById(id);

  function storedFiles() {
    const files = {};
    try {
      for (let i = 0; i < window.localStorage.length; i += 1) {
        const key = window.localStorage.key(i);
        if (key !== null && key.startsWith(StoredPrefix)) files[key] = window.localStorage.getItem(key);
      }
    } catch (error) {
      console.warn('wendle: the page\'s storage cannot be read: ' + error);
    }
    return files;
  }

  // A write (`text`, which the worker waits to hear of) or a removal (null) the worker made.
  function store({ id, key, text }) {
    let kept = 1;
    try {
      if (text === null) window.localStorage.removeItem(key);
      else window.localStorage.setItem(key, text);
    } catch (error) {
      kept = 0;
      console.warn('wendle: cannot keep ' + key + ' in the page: ' + error);
    }
    if (text !== null) page.workerRun.send({ type: 'stored', id, kept });
  }

  function forwardPointer() {
    const canvas = element('screen');
    const at = (event, point) => {
      const box = canvas.getBoundingClientRect();
      return { x: Math.trunc(point.clientX - box.left), y: Math.trunc(point.clientY - box.top), width: box.width,
               height: box.height };
    };
    const mouse = (event) => page.workerRun.send(Object.assign(
      { type: 'pointer', kind: PointerKinds[event.type], button: event.button, buttons: event.buttons }, at(event, event)));
    // A finger paints, and must not scroll the page, zoom it nor make mouse events.
    const touch = (event) => {
      event.preventDefault();
      for (const point of event.changedTouches) {
        page.workerRun.send(Object.assign({ type: 'pointer', kind: PointerKinds.touch, button: 0, buttons: 0 },
                                          at(event, point)));
      }
    };
    canvas.addEventListener('mousedown', mouse);
    canvas.addEventListener('mousemove', mouse);
    canvas.addEventListener('touchstart', touch, { passive: false });
    canvas.addEventListener('touchmove', touch, { passive: false });
  }

  // What the worker's start and messages add for the editor, whose page calls are
  // `calls` (copyText and setTitle).
  function more(calls) {
    forwardPointer();
    return {
      start: { stored: storedFiles(), clipboard: Boolean(navigator.clipboard && navigator.clipboard.writeText) },
      received: { storage: store },
      calls,
    };
  }

  page.editorWorker = { more };
})(window.WendlePage);
