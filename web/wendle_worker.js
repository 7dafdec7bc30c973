// The game's own thread: the page (web/page/worker_run.js) starts this worker with the
// program's wasm and data, its command line and the canvas it draws in; the program
// (wendle.js, fetched at once) then runs here, its glue in web/wendle_worker_glue.js.
// A worker that lacks what the program needs says so, and the page plays on its own thread.
'use strict';
const able = typeof self.requestAnimationFrame === 'function' && typeof OffscreenCanvas === 'function' &&
             new OffscreenCanvas(1, 1).getContext('2d') !== null;
self.postMessage({ type: able ? 'able' : 'unsupported' });
const script = !able ? null : fetch('wendle.js').then((response) => {
  if (!response.ok) throw new Error('wendle.js: ' + response.status + ' ' + response.statusText);
  return response.blob();
});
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
  script.then((blob) => {
    const address = URL.createObjectURL(blob);
    importScripts(address);
    URL.revokeObjectURL(address);
  }).catch(failed);
}

self.onmessage = (event) => {
  const message = event.data;
  if (message.type === 'start') run(message);
  else if (receiver) receiver(message);
  else early.push(message);
};
