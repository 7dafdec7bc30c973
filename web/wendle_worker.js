// The game's own thread: the page (web/page/worker_run.js) starts this worker with the
// program (wendle.js), its wasm and data, its command line and the canvas it draws in;
// the program then runs here, its glue in web/wendle_worker_glue.js. A program built as a
// module (the level editor's) is started by the factory the start message names.
// A worker that lacks what the program needs says so, and the page plays on its own thread.
'use strict';
const able = typeof self.requestAnimationFrame === 'function' && typeof OffscreenCanvas === 'function' &&
             new OffscreenCanvas(1, 1).getContext('2d') !== null;
self.postMessage({ type: able ? 'able' : 'unsupported' });
const early = [];  // the page's messages before the glue takes them
let receiver = null;

function failed(error) {
  self.postMessage({ type: 'failed', text: String(error && error.message ? error.message : error) });
}

function run(start) {
  self.Module = {
    arguments: start.args,
    wendleStart: start,
    wendleReceive(take) {
      receiver = take;
      early.splice(0).forEach(take);
    },
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(start.wasm, imports).then((result) => receive(result.instance, result.module))
        .catch(failed);
      return {};
    },
    getPreloadedPackage: () => start.data,
  };
  const address = URL.createObjectURL(start.script);
  try {
    importScripts(address);
    if (start.factory) self[start.factory](self.Module);
  } catch (error) {
    failed(error);
  }
  URL.revokeObjectURL(address);
}

self.onmessage = (event) => {
  const message = event.data;
  if (message.type === 'start') run(message);
  else if (receiver) receiver(message);
  else early.push(message);
};
