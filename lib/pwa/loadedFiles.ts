// The files a page loaded before the service worker controlled it never
// passed through the worker, so it has no copy of them: the chunks of the
// page shown at the first visit among them. Once the worker takes control
// they are asked for once more (mostly from the browser's own cache), so that
// the worker keeps them and the next start works offline past the PIN screen.
const STATIC_DIR = "/assets/";

export function loadedStaticFiles(): string[] {
  const paths = performance
    .getEntriesByType("resource")
    .map((entry) => new URL(entry.name))
    .filter((url) => url.origin === location.origin && url.pathname.startsWith(STATIC_DIR))
    .map((url) => url.pathname);
  return [...new Set(paths)];
}

export async function passLoadedFilesThroughWorker(container: ServiceWorkerContainer): Promise<void> {
  if (container.controller) return;
  await new Promise((resolve) => container.addEventListener("controllerchange", resolve, { once: true }));
  await Promise.all(loadedStaticFiles().map((path) => fetch(path).catch(() => undefined)));
}
