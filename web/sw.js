// The page's offline copy: this build's files in a cache named after the build, so a new
// build (a new sw.js) fills its own cache and drops the old one. Every request goes to the
// network first (a 304 costs little) and falls back to the cache when the network is gone,
// or when it gives no answer in NetworkWaitMs: a network that hangs is as good as gone.
'use strict';
const Version = '@VERSION@';
const Files = @FILES@;
const CacheName = 'wendle-' + Version;
const NetworkWaitMs = 3000;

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

// The cached copy, or undefined.
function cached(request) {
  // The page with any parameters is the one page.
  const options = request.mode === 'navigate' ? { ignoreSearch: true } : {};
  return caches.open(CacheName).then((cache) => cache.match(request, options));
}

// The network's answer; after NetworkWaitMs without one, the cached copy if there is one,
// else still the network's. A failed request is the cached copy, or an error. (A request
// left waiting cannot be called off: a navigation's takes no signal.)
function networkFirst(request) {
  let timer = 0;
  const late = new Promise((resolve) => {
    timer = setTimeout(() => cached(request).then((found) => found && resolve(found)), NetworkWaitMs);
  });
  const answered = fetch(request).catch(() => cached(request).then((found) => found || Response.error()));
  return Promise.race([answered, late]).finally(() => clearTimeout(timer));
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(networkFirst(request));
});
