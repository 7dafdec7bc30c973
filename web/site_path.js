// Which file of the site a request's address names, for web/serve.js: an address in the
// origin's own form only (one "/" first, so "//host/..." never reaches a page whose
// links are built from its own path), no ".." part, nothing outside the site. A pure
// function of the two strings, so that it can be fuzzed as it is.
'use strict';
const path = require('path');

// { file } inside `site` (an absolute, resolved folder), or { status, reason } to answer.
function siteFileOf(site, address) {
  const target = String(address);
  const end = target.search(/[?#]/);
  const raw = end < 0 ? target : target.slice(0, end);
  if (!raw.startsWith('/') || raw.startsWith('//') || raw.includes('\\')) {
    return { status: 400, reason: 'bad address' };
  }
  let name;
  try {
    name = decodeURIComponent(raw);
  } catch (error) {
    return { status: 400, reason: 'bad address' };
  }
  if (name.includes('\0') || name.split('/').includes('..')) return { status: 403, reason: 'outside the site' };
  const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
  if (!file.startsWith(site + path.sep)) return { status: 403, reason: 'outside the site' };
  return { file };
}

// Whether a browser's Accept-Encoding takes an encoding ("br", "gzip"): a q of 0 refuses it.
function accepted(header) {
  const accepts = new Map();
  for (const part of String(header || '').split(',')) {
    const [name, ...options] = part.trim().split(';');
    const q = options.map((o) => /^\s*q=([\d.]+)/.exec(o)).find(Boolean);
    if (name) accepts.set(name.toLowerCase(), q ? Number(q[1]) : 1);
  }
  return (encoding) => (accepts.has(encoding) ? accepts.get(encoding) > 0 : accepts.get('*') > 0);
}

module.exports = { siteFileOf, accepted };
