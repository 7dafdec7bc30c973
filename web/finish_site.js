// Finishes the site after the program is linked: the page's files beside it, its modules
// joined into page.js with the build's version and file sizes, the service worker for
// that version, the manifest's icons, and a .br and a .gz copy of every text and wasm
// file for servers that send them as they are. Usage: node finish_site.js SOURCE_DIR SITE_DIR
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [sourceDir, site] = process.argv.slice(2);
const web = path.join(sourceDir, 'web');
const Copied = { 'index.html': 'index.html', 'wendle.css': 'wendle.css', 'wendle.webmanifest': 'wendle.webmanifest',
                 'wendle_worker.js': 'wendle_worker.js' };
const Icons = { 'favicon.png': '32.png', 'icon-192.png': '192.png', 'icon-512.png': '512.png' };
const Program = ['wendle.js', 'wendle.wasm', 'wendle.data'];
const Compressed = /\.(html|js|css|webmanifest|json|wasm|data|svg)$/;

const read = (name) => fs.readFileSync(path.join(site, name));
const write = (name, bytes) => fs.writeFileSync(path.join(site, name), bytes);

function pageScript(build) {
  const order = fs.readFileSync(path.join(web, 'page', 'ORDER'), 'utf8').split('\n').filter(Boolean);
  const parts = order.map((name) => '// ' + name + '\n' + fs.readFileSync(path.join(web, 'page', name), 'utf8'));
  parts.splice(1, 0, 'window.WendlePage.build = ' + JSON.stringify(build) + ';\n');
  return parts.join('\n');
}

function compress(name) {
  const bytes = read(name);
  write(name + '.gz', zlib.gzipSync(bytes, { level: 9 }));
  write(name + '.br', zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
}

for (const name of fs.readdirSync(site)) {
  if (/\.(br|gz)$/.test(name)) fs.unlinkSync(path.join(site, name));  // a file since dropped keeps no copy
}
for (const [name, source] of Object.entries(Copied)) fs.copyFileSync(path.join(web, source), path.join(site, name));
for (const [name, source] of Object.entries(Icons)) {
  fs.copyFileSync(path.join(sourceDir, 'packaging', 'icons', source), path.join(site, name));
}
const sizes = {};
// The level editor's files too, whose fetches the page shows the progress of.
for (const name of Program.concat(['wendle_editor.wasm', 'wendle_editor.data'])) sizes[name] = fs.statSync(path.join(site, name)).size;
const content = crypto.createHash('sha256');
const names = Object.keys(Copied).concat(Object.keys(Icons), Program);
for (const name of names) content.update(name + '\0').update(read(name));
content.update(fs.readFileSync(path.join(web, 'sw.js')));
content.update(pageScript({ sizes }));
const version = content.digest('hex').slice(0, 16);
write('page.js', pageScript({ version, sizes }));
const cached = ['./'].concat(names, ['page.js']);
write('sw.js', fs.readFileSync(path.join(web, 'sw.js'), 'utf8')
  .replace('@VERSION@', version).replace('@FILES@', JSON.stringify(cached)));
for (const name of fs.readdirSync(site)) if (Compressed.test(name)) compress(name);
console.log('site ' + site + ': version ' + version);
