// Serves the built page on 127.0.0.1 (make web-run and the browser test): a small static
// server, so nothing beyond Node is needed. It sends the build's .br or .gz copy of a file
// to a browser that accepts it, and validators, so a repeat visit moves only 304s. Only
// the site's own files go out (web/site_path.js, and no link that leads out of it); a
// file it cannot read is a 500 and the server goes on.
// Usage: node serve.js SITE_DIR [PORT]
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const { siteFileOf, accepted } = require('./site_path');

const site = fs.realpathSync(path.resolve(process.argv[2] || '.'));
const port = Number(process.argv[3] || 8000);
// A link holds a share code of up to 16 KiB and the page's other parameters, on top of a
// browser's usual headers: Node's own limit (16 KiB in all) would answer it with a 431.
const MaxHeaderBytes = 64 * 1024;
const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
// The encodings the build writes, best first, with the suffix of their copy.
const Encodings = [['br', '.br'], ['gzip', '.gz']];
const Missing = new Set(['ENOENT', 'ENOTDIR']);

class Refusal extends Error {
  constructor(status, reason) {
    super(reason);
    this.status = status;
  }
}

// The file opened, if it is a plain file of the site once every link on its way is
// followed; null when there is none.
// A file a rebuild removes between two steps is as missing as one never there.
function unlessMissing(step) {
  try {
    return step();
  } catch (error) {
    if (Missing.has(error.code)) return null;
    throw error;
  }
}

function openInSite(file) {
  const real = unlessMissing(() => fs.realpathSync(file));
  if (real === null) return null;
  if (!real.startsWith(site + path.sep)) throw new Refusal(403, 'outside the site');
  // Not blocking: a FIFO put in the site opens at once, and is then no plain file.
  const fd = unlessMissing(() => fs.openSync(real, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK));
  if (fd === null) return null;
  const stat = fs.fstatSync(fd);
  if (stat.isFile()) return { fd, stat };
  fs.closeSync(fd);
  return null;
}

// The file to send for `file`, open: its compressed copy when the browser takes it. The
// size and the bytes sent come from the one open file, whatever a rebuild does meanwhile.
function variant(file, acceptEncoding) {
  const takes = accepted(acceptEncoding);
  for (const [encoding, suffix] of Encodings) {
    if (!takes(encoding)) continue;
    const found = openInSite(file + suffix);
    if (found) return Object.assign(found, { encoding });
  }
  const found = openInSite(file);
  return found && Object.assign(found, { encoding: null });
}

function notModified(request, etag, modified) {
  const match = request.headers['if-none-match'];
  if (match) return match.split(',').some((tag) => tag.trim() === etag || tag.trim() === '*');
  const since = Date.parse(request.headers['if-modified-since'] || '');
  return !Number.isNaN(since) && Math.floor(modified / 1000) <= Math.floor(since / 1000);
}

const plain = (response, status, text) => response.writeHead(status, { 'Content-Type': 'text/plain' }).end(text + '\n');

function send(request, response, file, chosen) {
  const etag = '"' + chosen.stat.size.toString(16) + '-' + Math.floor(chosen.stat.mtimeMs).toString(16) +
               (chosen.encoding ? '-' + chosen.encoding : '') + '"';
  const headers = {
    'Content-Type': Types[path.extname(file)] || 'application/octet-stream',
    // Every use asks again, and an unchanged file answers 304 without its body.
    'Cache-Control': 'no-cache',
    ETag: etag,
    'Last-Modified': new Date(chosen.stat.mtimeMs).toUTCString(),
    Vary: 'Accept-Encoding',
  };
  if (notModified(request, etag, chosen.stat.mtimeMs)) {
    fs.closeSync(chosen.fd);
    response.writeHead(304, headers).end();
    return;
  }
  if (chosen.encoding) headers['Content-Encoding'] = chosen.encoding;
  headers['Content-Length'] = chosen.stat.size;
  if (request.method === 'HEAD' || chosen.stat.size === 0) {
    fs.closeSync(chosen.fd);
    response.writeHead(200, headers).end();
    return;
  }
  const stream = fs.createReadStream(null, { fd: chosen.fd, start: 0, end: chosen.stat.size - 1 });
  // A read that fails half-way cuts the answer short: the browser sees it broken, not whole.
  stream.on('error', (error) => {
    console.error('serve: reading ' + file + ' failed: ' + error.message);
    response.destroy();
  });
  response.writeHead(200, headers);
  stream.pipe(response);
}

function answer(request, response) {
  const found = siteFileOf(site, request.url);
  if (found.status) {
    plain(response, found.status, found.reason);
    return;
  }
  let chosen;
  try {
    chosen = variant(found.file, request.headers['accept-encoding']);
  } catch (error) {
    if (error instanceof Refusal) {
      plain(response, error.status, error.message);
    } else {
      console.error('serve: ' + request.url + ': ' + error.message);
      plain(response, 500, 'cannot read the file');
    }
    return;
  }
  if (!chosen) {
    plain(response, 404, 'not found');
    return;
  }
  send(request, response, found.file, chosen);
}

const server = http.createServer({ maxHeaderSize: MaxHeaderBytes }, (request, response) => {
  try {
    answer(request, response);
  } catch (error) {
    console.error('serve: ' + request.url + ': ' + error.stack);
    if (!response.headersSent) plain(response, 500, 'server error');
    else response.destroy();
  }
});
server.listen(port, '127.0.0.1', () => {
  console.log('Serving ' + site + ' on http://127.0.0.1:' + server.address().port + '/');
});
