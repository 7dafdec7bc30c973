// The level editor's part of a worker's glue (a pre-js of wendle_editor.js only; the
// rest is web/wendle_worker_glue.js). A worker has no localStorage: the page's thread
// hands over the editor's stored files when it starts the worker, and this copy of them
// answers every read; each write and removal is posted to the page, which applies them
// in the order they come (web/page/editor_worker.js). What the editor reports after a
// flush (its title, its state) is posted after that flush's write, so the page never
// shows a save it has not stored. The clipboard and the title go to the page as well.
(function () {
  'use strict';
  if (typeof WorkerGlobalScope === 'undefined' || typeof document !== 'undefined') return;
  const start = Module.wendleStart;
  const kept = new Map(Object.entries(start.stored || {}));
  const post = (message) => self.postMessage(message);

  // The part of a Storage that page_storage.js reads, and a write the page's thread
  // answers: `stored` has 1 once the bytes are in localStorage, 0 where it refused them.
  const answers = new Map();
  let writes = 0;
  Module.wendleStorage = {
    get length() { return kept.size; },
    key: (index) => (index < kept.size ? Array.from(kept.keys())[index] : null),
    getItem: (key) => (kept.has(key) ? kept.get(key) : null),
    store(key, text, stored) {
      writes += 1;
      answers.set(writes, (done) => {
        if (done) kept.set(key, text);
        stored(done ? 1 : 0);
      });
      post({ type: 'storage', id: writes, key, text });
    },
    removeItem(key) {
      kept.delete(key);
      post({ type: 'storage', key, text: null });
    },
  };
  Module.wendleReceived = {
    stored(message) {
      answers.get(message.id)(message.kept);
      answers.delete(message.id);
    },
  };

  // The page shows the link whatever the clipboard does; whether it has one, it told at
  // the start.
  Module.wendleEditor = {
    copyText(text) {
      post({ type: 'call', name: 'copyText', args: [text] });
      return start.clipboard;
    },
    setTitle: (text) => post({ type: 'call', name: 'setTitle', args: [text] }),
  };
})();
