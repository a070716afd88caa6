// The web build's service worker, served as /sw.js with the build id filled in
// (see vite.config.ts). It lets the application shell start offline and serves
// the content-hashed static files from a cache; it never caches page data,
// never touches the profile databases and never answers for another origin.
const VERSION = "quorv-__QUORV_BUILD_ID__";
const SHELL_CACHE = `${VERSION}-shell`;
const ASSET_CACHE = `${VERSION}-assets`;
const SHELL = ["/", "/manifest.json", "/icon-192.png", "/icon-512.png", "/apple-touch-icon.png"];
// The script, style sheet and chunks the start page loads, listed when the
// build is made. The page fetched them before this worker existed, so they are
// cached at install: the first offline start needs them.
const ENTRY_FILES = ["__QUORV_ENTRY_FILES__"];
const STATIC_DIR = "/assets/";
const MEDIA = /\.(png|jpe?g|webp|gif|svg|ico|woff2?|ttf|otf)$/i;

// One shell address at a time, so that a missing icon cannot stop the
// installation; the entry files all at once, since the shell is blank without
// any one of them (a failed installation is tried again at the next visit).
self.addEventListener("install", (event) => {
  const shell = caches.open(SHELL_CACHE).then((cache) => Promise.all(SHELL.map((path) => cache.add(path).catch(() => undefined))));
  const entry = caches.open(ASSET_CACHE).then((cache) => cache.addAll(ENTRY_FILES));
  event.waitUntil(Promise.all([shell, entry]).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => !name.startsWith(`${VERSION}-`)).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("message", (event) => {
  if (event.data === "SKIP_WAITING") self.skipWaiting();
});

async function store(request, response) {
  if (!response.ok) return;
  const cache = await caches.open(ASSET_CACHE);
  await cache.put(request, response);
}

// Content-hashed files never change under one address.
async function cacheFirst(request) {
  const cached = await caches.match(request, { cacheName: ASSET_CACHE });
  if (cached) return cached;
  try {
    const response = await fetch(request);
    await store(request, response.clone());
    return response;
  } catch {
    return Response.error();
  }
}

async function networkFirstPage(request) {
  try {
    return await fetch(request);
  } catch {
    return (await caches.match("/", { cacheName: SHELL_CACHE, ignoreSearch: true })) ?? Response.error();
  }
}

// Answers at once from the cache and refreshes the copy in the background.
async function staleWhileRevalidate(event) {
  const { request } = event;
  const refreshed = fetch(request).then(async (response) => {
    await store(request, response.clone());
    return response;
  });
  event.waitUntil(refreshed.catch(() => undefined));
  const cached = await caches.match(request, { cacheName: ASSET_CACHE });
  return cached ?? refreshed.catch(() => Response.error());
}

self.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  if (url.pathname.startsWith(STATIC_DIR)) event.respondWith(cacheFirst(request));
  else if (request.mode === "navigate") event.respondWith(networkFirstPage(request));
  else if (MEDIA.test(url.pathname)) event.respondWith(staleWhileRevalidate(event));
});
