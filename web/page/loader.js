// Loading: the program's files fetched with their progress shown from the first paint,
// the data folder handed to the program when it asks, the program started once its data
// is there; then the offline copy (a service worker).
(function (page) {
  const Files = page.build.sizes;  // bytes of each file, written by the build
  // The game's program; the level editor's (editor.js) is another, a module started by its factory.
  const Game = { name: 'wendle' };

  function fetchWithProgress(name, onBytes) {
    return fetch(name).then((response) => {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      if (!response.body) return response.arrayBuffer().then((buffer) => { onBytes(buffer.byteLength); return buffer; });
      const reader = response.body.getReader();
      const parts = [];
      let length = 0;
      const next = () => reader.read().then(({ done, value }) => {
        if (done) {
          const bytes = new Uint8Array(length);
          let at = 0;
          for (const part of parts) { bytes.set(part, at); at += part.length; }
          return bytes.buffer;
        }
        parts.push(value);
        length += value.length;
        onBytes(value.length);
        return next();
      });
      return next();
    });
  }

  function loadFailed(error) {
    console.error('wendle: ' + error);
    page.messages.show('The game could not be loaded (' + error.message + '). Check the connection and try again.',
                       'error');
  }

  // The program on this thread: its module's wasm and data come from these fetches.
  function startHere(module, program, wasm, data) {
    const scriptName = program.name + '.js';
    const early = document.createElement('link');  // fetched meanwhile, run once the data is there
    early.rel = 'preload';
    early.as = 'script';
    early.href = scriptName;
    document.head.appendChild(early);
    module.instantiateWasm = (imports, receive) => {
      wasm.then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => receive(result.instance, result.module))
        .catch(loadFailed);
      return {};
    };
    data.then((packed) => {
      module.getPreloadedPackage = () => packed;
      const script = document.createElement('script');
      script.src = scriptName;
      if (program.factory) script.onload = () => window[program.factory](module);
      script.onerror = () => loadFailed(new Error(scriptName + ' did not load'));
      document.body.appendChild(script);
    }).catch(loadFailed);
  }

  // The program's files, fetched at once; the program runs in its worker where it can.
  function start(module, program = Game) {
    const fetched = [program.name + '.wasm', program.name + '.data'];
    const total = fetched.reduce((sum, name) => sum + (Files[name] || 0), 0);
    let loaded = 0;
    const progress = (bytes) => { loaded += bytes; page.messages.loadingProgress(loaded, total); };
    page.messages.loadingProgress(0, total);
    const [wasm, data] = fetched.map((name) => fetchWithProgress(name, progress));
    wasm.catch(() => {});  // told once, by whichever takes it
    if (page.workerRun.wanted()) {
      // The program's script is fetched here too, where the page's requests are made.
      const scriptName = program.name + '.js';
      const script = fetch(scriptName).then((response) => {
        if (!response.ok) throw new Error(scriptName + ': ' + response.status + ' ' + response.statusText);
        return response.blob();
      });
      Promise.all([script, wasm, data]).catch(loadFailed);
      const more = Object.assign({ start: {} }, program.worker ? program.worker() : {});
      more.start = Object.assign({ factory: program.factory }, more.start);
      page.workerRun.start(module.arguments, [script, wasm, data], () => startHere(module, program, wasm, data), more);
    } else {
      startHere(module, program, wasm, data);
    }
  }

  // The offline copy: the service worker keeps this build's files in a cache of its version.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => console.info('wendle: no offline copy: ' + error));
    });
  }

  page.loader = { start, keepOffline };
})(window.WendlePage);
