// The page editor's stored files (src/programs/page_editor/page_storage.js), as the wasm
// calls them: whatever localStorage holds under any key, listing the kept names gives a
// JSON array of exactly those with the prefix, each one reads back byte for byte (one
// byte a character), a file stored reads back whole, and storage that refuses every
// call gives nothing and no exception.
'use strict';
const { MemoryStorage, run } = require('./page_sandbox');

const Prefix = 'wendle.file:';
const HeapBytes = 1 << 20;

// The parts of the emscripten runtime the library calls: a heap and its allocator.
function runtime() {
  const heap = new Uint8Array(HeapBytes);
  let next = 8;
  const malloc = (size) => {
    const at = next;
    next += Math.ceil(size / 8) * 8 + 8;
    if (next > HeapBytes) next = 8;  // enough for one input's strings
    return at;
  };
  const toUtf8 = (text, at, room) => {
    const bytes = Buffer.from(text, 'utf8').subarray(0, room - 1);
    heap.set(bytes, at);
    heap[at + bytes.length] = 0;
  };
  const fromUtf8 = (at) => Buffer.from(heap.subarray(at, heap.indexOf(0, at))).toString('utf8');
  const put = (text) => {
    const at = malloc(Buffer.byteLength(text) + 1);
    toUtf8(text, at, Buffer.byteLength(text) + 1);
    return at;
  };
  return {
    heap, fromUtf8, put, malloc,
    globals: {
      HEAPU8: heap, HEAP32: new Int32Array(heap.buffer), _malloc: malloc, UTF8ToString: fromUtf8,
      stringToUTF8: toUtf8, lengthBytesUTF8: (text) => Buffer.byteLength(text, 'utf8'),
    },
  };
}

function library(storage, memory) {
  let found = null;
  // The page's own thread: no stand-in storage on Module, and the library's `$` helper a
  // global, as emscripten makes it.
  const globals = Object.assign({ LibraryManager: { library: {} }, mergeInto: (into, functions) => { found = functions; },
                                  Module: {}, pageStorage: () => found.$pageStorage() },
                                memory.globals);
  run(['src/programs/page_editor/page_storage.js'], { storage, globals });
  return found;
}

// Input: lines of "key<TAB>value" (a key without the prefix gets it when it starts with
// "+"); the first byte odd: storage refuses every call.
function entriesOf(data) {
  const entries = [];
  for (const line of data.subarray(1).toString('latin1').split('\n')) {
    const [key, ...rest] = line.split('\t');
    entries.push([key.startsWith('+') ? Prefix + key.slice(1) : key, rest.join('\t')]);
  }
  return entries;
}

// A name the program can pass back: one that survives UTF-8 and holds no NUL (its end as a C string).
const passable = (text) => !text.includes('\0') && Buffer.from(text, 'utf8').toString('utf8') === text;

function expect(what, holds) {
  if (!holds) throw new Error(what);
}

module.exports.fuzz = (data) => {
  if (data.length === 0) return;
  const storage = new MemoryStorage(entriesOf(data), data[0] % 2 === 1);
  const memory = runtime();
  const calls = library(storage, memory);
  const keys = JSON.parse(memory.fromUtf8(calls.wendleStorageKeys(memory.put(Prefix))));
  const kept = storage.refusing ? [] : [...storage.items.keys()].filter((key) => key.startsWith(Prefix));
  expect('the kept names ' + JSON.stringify(keys) + ' are not ' + JSON.stringify(kept),
         Array.isArray(keys) && keys.length === kept.length && keys.every((key) => kept.includes(key)));
  const length = memory.malloc(4);
  for (const key of kept.filter(passable)) {
    const at = calls.wendleStorageGet(memory.put(key), length);
    const text = storage.items.get(key);
    expect(key + ' is not read', at !== 0 && memory.globals.HEAP32[length >> 2] === text.length);
    for (let i = 0; i < text.length; i += 1) expect(key + ' reads another byte', memory.heap[at + i] === (text.charCodeAt(i) & 255));
  }
  const bytes = data.subarray(0, Math.min(data.length, 64));
  const at = memory.malloc(bytes.length);
  memory.heap.set(bytes, at);
  const stored = calls.wendleStorageSet(memory.put(Prefix + 'LVl1.LVL'), at, bytes.length);
  expect('a refusing storage kept a file', !storage.refusing || stored === 0);
  const back = calls.wendleStorageGet(memory.put(Prefix + 'LVl1.LVL'), length);
  if (storage.refusing) {
    expect('a refusing storage gave a file', back === 0);
    return;
  }
  expect('the stored file is not read back', stored === 1 && back !== 0 && memory.globals.HEAP32[length >> 2] === bytes.length);
  expect('the stored file reads back otherwise', memory.heap.subarray(back, back + bytes.length).every((b, i) => b === bytes[i]));
};
