// The offline copy when the network hangs, in headless Chromium: after one visit, a
// server that takes connections and never answers still lets a new tab show the title
// from the cache, a few seconds late; while the server answers, every file is asked of
// it first. The page's origin is a relay in front of web/serve.js that can stop answering.
// Usage: node browser_hanging_network_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const net = require('net');
const { assert, watchErrors, titleShown, expectScreen, run } = require('./browser_common');

// As long as a tab left blank by a hanging server would be noticed; the worker waits 3 s a request.
const HangingStartMs = 30000;

// Relays connections to the server on `port` until hang() is called; from then on
// (the open connections dropped) it takes every connection and says nothing.
function relay(port) {
  const sockets = new Set();
  let hanging = false;
  let requests = 0;
  const server = net.createServer((socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
    socket.on('error', () => socket.destroy());
    if (hanging) return;
    const upstream = net.connect(port, '127.0.0.1');
    upstream.on('error', () => socket.destroy());
    socket.on('data', (bytes) => { requests += (String(bytes).match(/^(GET|HEAD) /gm) || []).length; });
    socket.pipe(upstream).pipe(socket);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    address: 'http://127.0.0.1:' + server.address().port + '/',
    requests: () => requests,
    hang() {
      hanging = true;
      for (const socket of sockets) socket.destroy();
    },
    close() {
      for (const socket of sockets) socket.destroy();
      server.close();
    },
  })));
}

const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                                  { timeout: 20000, polling: 100 });

run('browser_hanging_network', async ({ browser, address, errors, figures }) => {
  const front = await relay(Number(new URL(address).port));
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    watchErrors(page, errors);
    await page.goto(front.address + '?mute=1');
    await titleShown(page);
    await controlled(page);
    // The worker in charge still asks the network first.
    const before = front.requests();
    await page.reload();
    await titleShown(page);
    assert.ok(front.requests() > before, 'a reload with the worker in charge asked the server nothing');
    await page.close();

    front.hang();
    const tab = await context.newPage();
    watchErrors(tab, errors);
    const started = Date.now();
    await tab.goto(front.address + '?mute=1', { timeout: HangingStartMs, waitUntil: 'domcontentloaded' });
    await titleShown(tab, HangingStartMs);
    figures.push('title with a hanging server after ' + (Date.now() - started) + ' ms');
    await expectScreen(tab, '', 'the title from the cache');
  } finally {
    await context.close();
    front.close();
  }
});
