// Serves the built page on 127.0.0.1 (make web-run and the browser test): a small static
// server, so nothing beyond Node is needed. Usage: node serve.js SITE_DIR [PORT]
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const site = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8000);
const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.data': 'application/octet-stream', '.png': 'image/png',
};

const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
  if (!file.startsWith(site + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  fs.readFile(file, (error, body) => {
    if (error) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    response.writeHead(200, { 'Content-Type': Types[path.extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-cache' });
    response.end(body);
  });
});
server.listen(port, '127.0.0.1', () => {
  console.log('Serving ' + site + ' on http://127.0.0.1:' + server.address().port + '/');
});
