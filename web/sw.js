// The page's offline copy: this build's files in a cache named after the build, so a new
// build (a new sw.js) fills its own cache and drops the old one. Every request goes to the
// network first (a 304 costs little) and falls back to the cache when the network is gone.
'use strict';
const Version = '@VERSION@';
const Files = @FILES@;
const CacheName = 'wendle-' + Version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CacheName)
    .then((cache) => cache.addAll(Files.map((name) => new Request(name, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('wendle-') && name !== CacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

function fromCache(request) {
  // The page with any parameters is the one page.
  const options = request.mode === 'navigate' ? { ignoreSearch: true } : {};
  return caches.open(CacheName).then((cache) => cache.match(request, options))
    .then((found) => found || Response.error());
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).catch(() => fromCache(request)));
});
