// The page over the wire: a cold first visit on a slow link (1.6 Mbit/s, 150 ms) shows
// its loading progress from the first paint and moves at most 300 KB by the browser's own
// network log (the time to the title is printed: the aim is 2.5 s); the server sends the compressed copies and
// answers a repeat request with 304; the manifest, its icons and the favicon are there;
// after one visit a reload with the network gone still plays, and a new build replaces
// the cached one on the next visit.
// Usage: node browser_transfer_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const http = require('http');
const zlib = require('zlib');
const { assert, fs, path, site, work, engine, sleep, expectScreen, titleShown, watchErrors, serve,
        run } = require('./browser_common');

const SlowLink = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 };
const TitleWithinMs = 2500;  // the aim; a figure to read, not a timed assertion
const FirstVisitBytes = 300 * 1024;
// Every function that can reach a wait is built to be suspended (about 400 KB of it, a
// sixth more on the wire), and the play wasm carries the demo layer whole (a shared
// level's proof is read into the steps the game replays, bounded by work), the timer,
// run links and the pause: 1.06 MB, with room. The wire's own budget is FirstVisitBytes.
const MaxWasmBytes = 1280 * 1024;

function get(address, name, headers) {
  return new Promise((resolve, reject) => {
    http.get(new URL(name, address), { headers: headers || {} }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
    }).on('error', reject);
  });
}

// Watches a page's network: the bytes on the wire and each response.
async function networkLog(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const urls = {};
  const statuses = {};
  const log = { bytes: 0, responses: {}, clear() { this.bytes = 0; this.responses = {}; for (const id in statuses) delete statuses[id]; },
                // The status as it came over the wire (a revalidated response reaches the page as 200).
                wire(name) { return Object.keys(statuses).filter((id) => urls[id] === name).map((id) => statuses[id]); } };
  cdp.on('Network.requestWillBeSent', (event) => { urls[event.requestId] = new URL(event.request.url).pathname; });
  cdp.on('Network.responseReceivedExtraInfo', (event) => { statuses[event.requestId] = event.statusCode; });
  cdp.on('Network.responseReceived', (event) => {
    log.responses[new URL(event.response.url).pathname] = { status: event.response.status,
                                                            encoding: event.response.headers['content-encoding'] ||
                                                                      event.response.headers['Content-Encoding'] };
  });
  cdp.on('Network.loadingFinished', (event) => { log.bytes += event.encodedDataLength; });
  return { cdp, log };
}

async function coldVisit(browser, address, errors, figures) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  watchErrors(page, errors);
  await page.setViewport({ width: 1280, height: 800 });
  const { cdp, log } = await networkLog(page);
  await cdp.send('Network.emulateNetworkConditions', SlowLink);
  const progress = [];
  await page.exposeFunction('wendleSawProgress', (text) => progress.push(text));
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('DOMContentLoaded', () => {
      const text = document.getElementById('load-text');
      window.wendleSawProgress('first paint: ' + (text.offsetParent !== null ? text.textContent : 'hidden'));
      new MutationObserver(() => window.wendleSawProgress(text.textContent)).observe(text, { childList: true, subtree: true, characterData: true });
    });
  });
  await page.goto(address, { waitUntil: 'domcontentloaded' });
  await titleShown(page);
  const titleMs = await page.evaluate(() => window.wendle.firstDrawMs());
  await expectScreen(page, '', 'the title on the slow link');
  await sleep(1500);  // what the page still fetches after the title (the icons)
  assert.ok(/^first paint: Loading/.test(progress[0]), 'no progress at the first paint: ' + progress[0]);
  const last = progress.filter((text) => /of \d+ KB/.test(text)).pop() || '';
  const [, loaded, total] = /Loading (\d+) of (\d+) KB/.exec(last) || [];
  assert.ok(total > 0 && loaded === total, 'the progress did not reach the whole: ' + last);
  assert.ok(log.bytes <= FirstVisitBytes, 'the first visit moved ' + log.bytes + ' bytes');
  for (const name of ['/', '/page.js', '/wendle.js', '/wendle.wasm', '/wendle.data', '/wendle.css']) {
    assert.strictEqual((log.responses[name] || {}).encoding, 'br', name + ' was not sent compressed');
  }
  figures.push('title ' + titleMs.toFixed(0) + ' ms after navigation on 1.6 Mbit/s, 150 ms (aim: ' + TitleWithinMs +
               ' ms)',
               'first visit ' + (log.bytes / 1024).toFixed(1) + ' KB on the wire');
  // The next visit asks again and moves only what changed: nothing, 304s.
  await cdp.send('Network.setBypassServiceWorker', { bypass: true });
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  log.clear();
  await page.reload();
  await titleShown(page);
  await sleep(300);
  assert.deepStrictEqual(log.wire('/wendle.wasm'), [304], 'the repeat request for the wasm');
  figures.push('repeat visit ' + (log.bytes / 1024).toFixed(1) + ' KB');
  await context.close();
}

// The server sends what the browser accepts, with validators.
async function serverAnswers(address, figures) {
  const wasm = fs.readFileSync(path.join(site, 'wendle.wasm'));
  assert.ok(wasm.length <= MaxWasmBytes, 'the play wasm is ' + wasm.length + ' bytes');
  const cases = [
    ['br, gzip', 'br', zlib.brotliDecompressSync],
    ['gzip', 'gzip', zlib.gunzipSync],
    ['gzip;q=0, br;q=0', undefined, (body) => body],
    ['', undefined, (body) => body],
  ];
  let etag = null;
  for (const [accept, encoding, decode] of cases) {
    const answer = await get(address, 'wendle.wasm', { 'Accept-Encoding': accept });
    assert.strictEqual(answer.status, 200, accept);
    assert.strictEqual(answer.headers['content-encoding'], encoding, 'Accept-Encoding: ' + accept);
    assert.ok(decode(answer.body).equals(wasm), 'Accept-Encoding: ' + accept + ' sends another wasm');
    assert.ok(answer.headers.etag && answer.headers['last-modified'], 'no validators');
    if (encoding === 'br') etag = answer.headers.etag;
  }
  const byTag = await get(address, 'wendle.wasm', { 'Accept-Encoding': 'br', 'If-None-Match': etag });
  assert.strictEqual(byTag.status, 304, 'If-None-Match');
  assert.strictEqual(byTag.body.length, 0);
  const first = await get(address, 'wendle.wasm', { 'Accept-Encoding': 'br' });
  const byDate = await get(address, 'wendle.wasm', { 'Accept-Encoding': 'br', 'If-Modified-Since': first.headers['last-modified'] });
  assert.strictEqual(byDate.status, 304, 'If-Modified-Since');
  const otherEncoding = await get(address, 'wendle.wasm', { 'Accept-Encoding': 'gzip', 'If-None-Match': etag });
  assert.strictEqual(otherEncoding.status, 200, 'the gzip copy answered the br copy\'s tag');
  // A malformed address is refused, and the server goes on.
  assert.strictEqual((await get(address, '/%E0%A4%A')).status, 400, 'a malformed address');
  assert.strictEqual((await get(address, '/no-such-file')).status, 404, 'a missing file');
  assert.strictEqual((await get(address, '/')).status, 200, 'the server after a bad request');
  for (const name of fs.readdirSync(site).filter((n) => /\.(html|js|css|webmanifest|wasm|data)$/.test(n))) {
    for (const suffix of ['.br', '.gz']) assert.ok(fs.existsSync(path.join(site, name + suffix)), name + suffix);
  }
  figures.push('wasm ' + (wasm.length / 1024).toFixed(1) + ' KB (' +
               (fs.statSync(path.join(site, 'wendle.wasm.br')).size / 1024).toFixed(1) + ' KB as br)');
}

const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

async function installable(browser, address) {
  const manifest = JSON.parse((await get(address, 'wendle.webmanifest')).body);
  assert.ok(manifest.name && manifest.start_url && manifest.theme_color, 'the manifest lacks a field');
  assert.ok(['standalone', 'fullscreen'].includes(manifest.display), 'display ' + manifest.display);
  for (const size of [192, 512]) {
    const icon = manifest.icons.find((entry) => entry.sizes === size + 'x' + size);
    assert.ok(icon, 'no ' + size + ' px icon');
    assert.deepStrictEqual(pngSize((await get(address, icon.src)).body), [size, size], icon.src);
  }
  const page = await browser.newPage();
  await page.goto(address);
  const head = await page.evaluate(() => ({ title: document.title, icon: document.querySelector('link[rel=icon]').href,
                                            manifest: document.querySelector('link[rel=manifest]').href }));
  assert.match(head.title, /wendle.*game/i);
  assert.strictEqual((await get(head.icon, head.icon)).status, 200, 'the favicon');
  await page.close();
}

const cacheNames = (page) => page.evaluate(() => caches.keys());
const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                                  { timeout: 20000, polling: 100 });

// After one visit a reload with the network gone shows the title.
async function offline(browser, address, server, errors) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  watchErrors(page, errors);
  await page.goto(address + '?mute=1');
  await titleShown(page);
  await controlled(page);
  server.kill();
  await page.setOfflineMode(true);
  await page.reload();
  await titleShown(page);
  await expectScreen(page, '', 'the title offline');
  await context.close();
}

// A new build (here: a changed page and service worker) replaces the cached one on the next visit.
async function newBuild(browser, errors) {
  const copy = path.join(work, 'site');
  fs.cpSync(site, copy, { recursive: true });
  const { server, address } = await serve(copy);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  watchErrors(page, errors);
  try {
    await page.goto(address + '?mute=1');
    await titleShown(page);
    await controlled(page);
    const before = await cacheNames(page);
    assert.strictEqual(before.length, 1, 'caches ' + before);
    const worker = fs.readFileSync(path.join(copy, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(copy, 'sw.js'), worker.replace(/const Version = '[^']*'/, "const Version = 'next'"));
    const index = fs.readFileSync(path.join(copy, 'index.html'), 'utf8');
    fs.writeFileSync(path.join(copy, 'index.html'), index.replace('<title>', '<meta name="build" content="next"><title>'));
    for (const name of ['sw.js', 'index.html']) for (const suffix of ['.br', '.gz']) fs.rmSync(path.join(copy, name + suffix));
    await page.reload();
    await titleShown(page);
    assert.ok(await page.$('meta[name=build]'), 'the next visit shows the old build');
    await page.waitForFunction(() => caches.keys().then((names) => names.join() === 'wendle-next'),
                               { timeout: 20000, polling: 200 });
  } finally {
    await context.close();
    server.kill();
  }
}

run('browser_transfer', async ({ browser, address, server, errors, figures }) => {
  // Another engine runs the offline visit alone: the rest reads Chromium's network log, or
  // the server, the same for any browser.
  if (engine !== 'chromium') return offline(browser, address, server, errors);
  await serverAnswers(address, figures);
  await installable(browser, address);
  await coldVisit(browser, address, errors, figures);
  await newBuild(browser, errors);
  await offline(browser, address, server, errors);
});
