// The page's localStorage for the editor's program (page_storage.cpp): bytes travel as
// strings of one character per byte, so any file round-trips whatever its encoding.
// Every call fails softly (storage off, full, or refused by the browser). In a worker
// Module.wendleStorage stands in for localStorage (web/wendle_editor_worker_glue.js).
mergeInto(LibraryManager.library, {
  $pageStorage: function () {
    return Module.wendleStorage || window.localStorage;
  },

  wendleStorageSet: function (key, bytes, length) {
    let text = '';
    for (let i = 0; i < length; i += 1) text += String.fromCharCode(HEAPU8[bytes + i]);
    // In a worker the page's thread stores the bytes and answers: the flush waits for
    // that answer, so a flush that returned is in localStorage.
    if (Module.wendleStorage) {
      return Asyncify.handleSleep((wakeUp) => Module.wendleStorage.store(UTF8ToString(key), text, wakeUp));
    }
    try {
      window.localStorage.setItem(UTF8ToString(key), text);
      return 1;
    } catch (error) {
      console.warn('wendle: cannot keep ' + UTF8ToString(key) + ' in the page: ' + error);
      return 0;
    }
  },

  // The bytes in a buffer the caller frees, their count at `length`; null when missing.
  wendleStorageGet: function (key, length) {
    let text = null;
    try {
      text = pageStorage().getItem(UTF8ToString(key));
    } catch (error) {
      text = null;
    }
    if (text === null) return 0;
    const bytes = _malloc(Math.max(1, text.length));
    for (let i = 0; i < text.length; i += 1) HEAPU8[bytes + i] = text.charCodeAt(i) & 255;
    HEAP32[length >> 2] = text.length;
    return bytes;
  },
  wendleStorageGet__deps: ['malloc', '$pageStorage'],
  wendleStorageRemove__deps: ['$pageStorage'],

  wendleStorageRemove: function (key) {
    try {
      pageStorage().removeItem(UTF8ToString(key));
    } catch (error) {
      // Nothing kept, nothing to forget.
    }
  },

  // The keys starting with the prefix, as a JSON array in a buffer the caller frees.
  wendleStorageKeys: function (prefix) {
    const start = UTF8ToString(prefix);
    const keys = [];
    try {
      const storage = pageStorage();
      for (let i = 0; i < storage.length; i += 1) {
        const key = storage.key(i);
        if (key !== null && key.startsWith(start)) keys.push(key);
      }
    } catch (error) {
      keys.length = 0;
    }
    const json = JSON.stringify(keys);
    const size = lengthBytesUTF8(json) + 1;
    const text = _malloc(size);
    stringToUTF8(json, text, size);
    return text;
  },
  wendleStorageKeys__deps: ['malloc', '$pageStorage'],
});
