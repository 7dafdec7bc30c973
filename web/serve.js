// Serves the built page on 127.0.0.1 (make web-run and the browser test): a small static
// server, so nothing beyond Node is needed. It sends the build's .br or .gz copy of a file
// to a browser that accepts it, and validators, so a repeat visit moves only 304s.
// Usage: node serve.js SITE_DIR [PORT]
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const site = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8000);
const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
// The encodings the build writes, best first, with the suffix of their copy.
const Encodings = [['br', '.br'], ['gzip', '.gz']];

function accepted(header) {
  const accepts = {};
  for (const part of String(header || '').split(',')) {
    const [name, ...options] = part.trim().split(';');
    const q = options.map((o) => /^\s*q=([\d.]+)/.exec(o)).find(Boolean);
    if (name) accepts[name.toLowerCase()] = q ? Number(q[1]) : 1;
  }
  return (encoding) => (accepts[encoding] !== undefined ? accepts[encoding] > 0 : accepts['*'] > 0);
}

// The file to send for `file`: its compressed copy when the browser takes it.
function variant(file, acceptEncoding) {
  const takes = accepted(acceptEncoding);
  for (const [encoding, suffix] of Encodings) {
    if (!takes(encoding)) continue;
    try {
      return { file: file + suffix, encoding, stat: fs.statSync(file + suffix) };
    } catch (error) { /* no copy of this file */ }
  }
  return { file, encoding: null, stat: fs.statSync(file) };
}

function notModified(request, etag, modified) {
  const match = request.headers['if-none-match'];
  if (match) return match.split(',').some((tag) => tag.trim() === etag || tag.trim() === '*');
  const since = Date.parse(request.headers['if-modified-since'] || '');
  return !Number.isNaN(since) && Math.floor(modified / 1000) <= Math.floor(since / 1000);
}

function answer(request, response) {
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  } catch (error) {
    response.writeHead(400, { 'Content-Type': 'text/plain' }).end('bad address\n');
    return;
  }
  const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
  if (!file.startsWith(site + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  let chosen;
  try {
    chosen = variant(file, request.headers['accept-encoding']);
  } catch (error) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  if (!chosen.stat.isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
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
    response.writeHead(304, headers).end();
    return;
  }
  if (chosen.encoding) headers['Content-Encoding'] = chosen.encoding;
  headers['Content-Length'] = chosen.stat.size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  fs.createReadStream(chosen.file).pipe(response);
}

const server = http.createServer(answer);
server.listen(port, '127.0.0.1', () => {
  console.log('Serving ' + site + ' on http://127.0.0.1:' + server.address().port + '/');
});
