// web/serve.js against a real server on 127.0.0.1, as a static server is tried: it sends
// the site's files and only those (no "//host/" address, no "..", no link out of the
// site), answers a link as long as the longest share code with its parameters, and stays
// up through a file it cannot read and files replaced while they are asked for.
// Usage: node serve_test.js SOURCE_DIR
'use strict';
const assert = require('assert');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const sourceDir = process.argv[2];
const MaxShareCodeLength = 16384;  // src/share/share_code.h
const Nobody = 65534;
const AnswerWaitMs = 20000;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'wendle-serve-'));
const site = path.join(work, 'site');
const outside = path.join(work, 'outside');

function makeSite() {
  fs.mkdirSync(path.join(site, 'demos'), { recursive: true });
  fs.mkdirSync(outside);
  fs.writeFileSync(path.join(site, 'index.html'), '<p>the page</p>\n');
  fs.writeFileSync(path.join(site, 'demos', 'level01.demo'), 'keys\n');
  fs.writeFileSync(path.join(outside, 'secret.txt'), 'not for the web\n');
  fs.writeFileSync(path.join(site, 'closed.js'), 'nobody reads this\n');
  fs.chmodSync(path.join(site, 'closed.js'), 0);
  fs.symlinkSync(path.join(outside, 'secret.txt'), path.join(site, 'leak.txt'));
  fs.symlinkSync(outside, path.join(site, 'away'));
  execFileSync('mkfifo', [path.join(site, 'pipe.js')]);
  fs.symlinkSync(path.join(site, 'index.html'), path.join(site, 'home.html'));
  for (const folder of [work, site, outside, path.join(site, 'demos')]) fs.chmodSync(folder, 0o755);
}

// The server, as a user the closed file is closed to even when the test runs as root;
// from a copy beside the site, which that user can read wherever the sources are.
function serve() {
  const options = process.getuid && process.getuid() === 0 ? { uid: Nobody, gid: Nobody } : {};
  const serverDir = path.join(work, 'server');
  fs.mkdirSync(serverDir, { mode: 0o755 });
  for (const name of ['serve.js', 'site_path.js']) fs.copyFileSync(path.join(sourceDir, 'web', name), path.join(serverDir, name));
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(serverDir, 'serve.js'), site, '0'], options);
    let printed = '';
    server.stdout.on('data', (text) => {
      printed += text;
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(printed);
      if (found) resolve({ server, port: Number(found[1]) });
    });
    server.on('exit', (code) => reject(new Error('the server ended (' + code + ')')));
    server.on('error', reject);
  });
}

// One request with its address exactly as given: status and body.
function get(port, address, headers = {}) {
  return new Promise((resolve, reject) => {
    const request = http.get({ host: '127.0.0.1', port, path: address, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, body: Buffer.concat(chunks).toString() }));
      response.on('error', reject);
    });
    // A server that blocks (on a FIFO, say) fails the test here, not at ctest's limit.
    request.setTimeout(AnswerWaitMs, () => request.destroy(new Error('no answer to ' + address.slice(0, 60))));
    request.on('error', reject);
  });
}

async function stillServes(port, after) {
  const answer = await get(port, '/');
  assert.strictEqual(answer.status, 200, 'the server stopped answering after ' + after);
}

// What each address gets, the server still up after each.
async function answersEachAddress(port) {
  const code = 'A'.repeat(MaxShareCodeLength);
  const browserHeaders = { 'User-Agent': 'x'.repeat(300), Accept: '*/*', 'Accept-Language': 'en', Cookie: 'y'.repeat(1000) };
  const cases = [
    ['/', {}, 200, '<p>the page</p>\n'],
    ['/demos/level01.demo', {}, 200, 'keys\n'],
    ['/home.html', {}, 200, '<p>the page</p>\n'],
    ['/?level=' + code + '&fps=60&mute=1', browserHeaders, 200, '<p>the page</p>\n'],
    ['/?edit=' + encodeURIComponent('http://example.org/?level=' + code), browserHeaders, 200, '<p>the page</p>\n'],
    ['//evil.example/?warp=99', {}, 400, null],
    ['//127.0.0.1/', {}, 400, null],
    ['/\\evil.example/', {}, 400, null],
    ['http://evil.example/', {}, 400, null],
    ['/../outside/secret.txt', {}, 403, null],
    ['/%2e%2e/outside/secret.txt', {}, 403, null],
    ['/demos/%2E%2E/%2E%2E/outside/secret.txt', {}, 403, null],
    ['/index.html%00.png', {}, 403, null],
    ['/%E0%A4%A', {}, 400, null],
    ['/leak.txt', {}, 403, null],
    ['/away/secret.txt', {}, 403, null],
    ['/closed.js', {}, 500, null],
    ['/missing.js', {}, 404, null],
    ['/pipe.js', {}, 404, null],
    ['/demos', {}, 404, null],
  ];
  for (const [address, headers, status, body] of cases) {
    const answer = await get(port, address, headers);
    const shown = address.slice(0, 60);
    assert.strictEqual(answer.status, status, shown + ': ' + answer.body);
    if (body !== null) assert.strictEqual(answer.body, body, shown);
    assert.ok(!answer.body.includes('not for the web'), shown + ' gave away a file outside the site');
    await stillServes(port, shown);
  }
}

// A rebuild replaces files while the browser asks for them: by rename, or by removing
// and writing again, in a process of its own as fast as it can, while the answers come.
// Each is one version, or a 404 in between.
const Rebuilder = `
  const fs = require('fs');
  const [file, rounds] = [process.argv[1], Number(process.argv[2])];
  for (let round = 0; round < rounds; round += 1) {
    const text = 'version ' + round + ' '.repeat(round * 7919 % 200000) + '\\n';
    if (round % 2 === 0) {
      fs.writeFileSync(file + '.new', text);
      fs.renameSync(file + '.new', file);
    } else {
      fs.rmSync(file, { force: true });
      fs.writeFileSync(file, text);
    }
  }`;

async function survivesRebuilds(port) {
  const Batches = 60;
  const Batch = 8;
  const file = path.join(site, 'page.js');
  fs.writeFileSync(file, 'version -1\n');
  const rebuilder = spawn(process.execPath, ['-e', Rebuilder, file, '1000000']);
  const answers = [];
  try {
    for (let batch = 0; batch < Batches; batch += 1) {
      const asked = [];
      for (let i = 0; i < Batch; i += 1) asked.push(get(port, '/page.js', i % 2 ? { 'Accept-Encoding': 'gzip' } : {}));
      answers.push(...(await Promise.all(asked)));
    }
  } finally {
    rebuilder.kill();
  }
  // A file written again in place may be read half-written, as from any server; an
  // answer that ends before its Content-Length fails the request itself.
  for (const answer of answers) {
    if (answer.status === 404) continue;
    assert.strictEqual(answer.status, 200);
    assert.match(answer.body.slice(0, 20), /^(version -?\d+[ \n]*)?$/, 'an answer of no version: ' + JSON.stringify(answer.body.slice(0, 30)));
  }
  await stillServes(port, Batches * Batch + ' answers during a rebuild');
}

(async () => {
  let server = null;
  let failed = false;
  try {
    makeSite();
    const started = await serve();
    server = started.server;
    await answersEachAddress(started.port);
    await survivesRebuilds(started.port);
  } catch (error) {
    console.error(error.stack || String(error));
    failed = true;
  } finally {
    if (server) {
      server.removeAllListeners('exit');
      server.kill();
    }
    fs.rmSync(work, { recursive: true, force: true });
  }
  process.exit(failed ? 1 : 0);
})();
