// The page's service worker: every file of this version is served from the cache once it is
// there (the page puts the big ones in as they arrive), so a second visit fetches almost
// nothing and a visit without a network plays. The page itself is asked of the network first,
// so a new version is seen at once, and comes from the cache when there is no network.
'use strict';
const CACHE = '@ZT_CACHE@' + self.registration.scope.replace(/^[a-z]+:\/\/[^/]+/, '').replace(/\/$/, '');
const VERSION = '@ZT_VERSION@';
const FILES = new Set(@ZT_FILES@.map((f) => new URL(f, self.registration.scope).href));

self.addEventListener('install', () => self.skipWaiting());

self.addEventListener('activate', (event) => {
  // Files of older versions go; this version's stay.
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    for (const request of await cache.keys())
      if (!FILES.has(request.url)) await cache.delete(request);
  }).then(() => self.clients.claim()));
});

function page(url) {
  const u = new URL(url);
  u.search = '';
  if (u.pathname.endsWith('/index.html')) u.pathname = u.pathname.slice(0, -'index.html'.length);
  return u.href;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  if (request.mode === 'navigate' || page(request.url) === self.registration.scope) {
    event.respondWith(fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(CACHE).then((c) => c.put(self.registration.scope, copy));
      }
      return response;
    }).catch(() => caches.open(CACHE).then((c) => c.match(self.registration.scope))
      .then((r) => r || new Response('offline', { status: 503 }))));
    return;
  }
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }).then((hit) => {
    if (hit) return hit;
    return fetch(request).then((response) => {
      if (response.ok && FILES.has(new URL(request.url).href)) cache.put(request, response.clone());
      return response;
    });
  })));
});
// Version @ZT_VERSION@ (a new version's worker differs, and so replaces this one).
void VERSION;
