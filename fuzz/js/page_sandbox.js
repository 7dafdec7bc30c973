// The page's scripts in Node, for the JavaScript fuzz targets: each file runs as the page
// runs it, in a context of its own over a small stand-in for the browser's window and
// its localStorage. A console error there throws, as the browser tests fail on one.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const root = path.resolve(__dirname, '..', '..');
const scripts = new Map();

// Under the fuzzer, whose coverage counters live in the global __coverage__, a script is
// instrumented as the fuzzer instruments the modules it loads, so that its branches
// guide the search too.
function counted(code, file) {
  if (typeof global.__coverage__ !== 'object' || !require.main) return code;
  const { createInstrumenter } = require.main.require('istanbul-lib-instrument');
  return createInstrumenter({ compact: true }).instrumentSync(code, file);
}

function script(file) {
  if (!scripts.has(file)) {
    const full = path.join(root, file);
    scripts.set(file, new vm.Script(counted(fs.readFileSync(full, 'utf8'), full), { filename: full }));
  }
  return scripts.get(file);
}

// localStorage over a Map; `refusing` makes every call throw, as a browser with storage
// off or full does.
class MemoryStorage {
  constructor(entries = [], refusing = false) {
    this.items = new Map(entries);
    this.refusing = refusing;
  }

  check() {
    if (this.refusing) throw new Error('SecurityError: the storage is off');
  }

  get length() { this.check(); return this.items.size; }
  key(index) { this.check(); return [...this.items.keys()][index] ?? null; }
  getItem(key) { this.check(); return this.items.has(String(key)) ? this.items.get(String(key)) : null; }
  setItem(key, value) { this.check(); this.items.set(String(key), String(value)); }
  removeItem(key) { this.check(); this.items.delete(String(key)); }
}

const quietConsole = {
  info() {}, log() {}, warn() {},
  error(...parts) { throw new Error('console error: ' + parts.join(' ')); },
};

// One context for every run: a new one each input costs far more than the input, and
// its memory outruns the collector. Each run gives it a window of its own.
let shared = null;

// Runs `files` (paths from the source folder) with the globals `globals` besides window,
// console and URLSearchParams; returns the context.
function run(files, { storage = new MemoryStorage(), search = '', globals = {} } = {}) {
  if (!shared) shared = vm.createContext({ console: quietConsole, URLSearchParams, __coverage__: global.__coverage__ });
  shared.window = { WendlePage: {}, localStorage: storage, location: { search, origin: 'http://example.org', pathname: '/' } };
  Object.assign(shared, globals);
  for (const file of files) script(file).runInContext(shared);
  return shared;
}

// A fuzz input's bytes as the text a reader is given: as UTF-8, or after a first byte
// of 1 byte for byte (characters 0-255, which UTF-8 would mostly replace).
const ByteForByte = 1;
const textOf = (data) => (data[0] === ByteForByte ? data.subarray(1).toString('latin1') : data.toString('utf8'));

module.exports = { MemoryStorage, run, textOf };
