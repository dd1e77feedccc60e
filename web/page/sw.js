// Keeps the page's own files so that it opens offline; a new version (another set of bytes)
// replaces the old cache once installed. The sheet's module is kept when first fetched.
const VERSION = '__VERSION__';
const FILES = [/*FILES*/];
const CACHE = `marvesto-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('marvesto-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      // The address after "#" and "?lang=" leave the file the same.
      const key = url.pathname.endsWith('/') ? new Request(url.origin + url.pathname) : event.request;
      const kept = await cache.match(key, { ignoreSearch: true });
      if (kept) return kept;
      const fetched = await fetch(event.request);
      if (fetched.ok) cache.put(key, fetched.clone());
      return fetched;
    }));
});
