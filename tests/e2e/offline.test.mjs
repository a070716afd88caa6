// The web build's service worker in Chromium: after one visit every route
// starts offline from the cached shell and the entry files cached at install,
// a content-hashed chunk loaded once is served offline, and a release with
// another build id replaces the caches.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { closeFirstVisitScreens, unlock } from "./shell-helpers.mjs";

const NEXT_BUILD_ID = "0nextrelease";

// A copy of the export whose worker carries another build id.
function nextRelease() {
  const root = mkdtempSync(join(tmpdir(), "quorv-release-"));
  cpSync(resolve("out"), root, { recursive: true });
  const worker = join(root, "sw.js");
  writeFileSync(worker, readFileSync(worker, "utf8").replace(/const VERSION = "quorv-[^"]+"/, `const VERSION = "quorv-${NEXT_BUILD_ID}"`));
  return root;
}

const cacheContents = (page) =>
  page.evaluate(async () => {
    const contents = {};
    for (const name of await caches.keys()) {
      contents[name] = (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname);
    }
    return contents;
  });

const pinScreen = (page) => page.getByPlaceholder("Enter your PIN").waitFor({ timeout: 30_000 });
const dashboard = (page) => page.getByRole("heading", { name: "Quorvane Zone", exact: true }).waitFor({ timeout: 30_000 });

describe("offline web build", () => {
  let server;
  let browser;
  let release;
  before(async () => {
    ({ server, browser } = await openWebBuild());
    release = nextRelease();
  });
  after(async () => {
    await closeWebBuild({ server, browser });
    rmSync(release, { recursive: true, force: true });
  });

  it("opens offline at its first start after one online visit with a profile, and unlocks to the dashboard", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.url + "/");
    await unlock(page, "86420");
    await closeFirstVisitScreens(page);
    await dashboard(page);
    // The page fetched the files its HTML names before the worker existed.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const html = await (await fetch(server.url + "/")).text();
    const entry = [...html.matchAll(/(?:src|href)="(\/assets\/[^"]+)"/g)].map(([, path]) => path);
    assert.ok(entry.some((path) => path.endsWith(".js")) && entry.some((path) => path.endsWith(".css")), JSON.stringify(entry));
    const cached = Object.values(await cacheContents(page)).flat();
    assert.deepEqual(
      entry.filter((path) => !cached.includes(path)),
      [],
    );

    // So did the chunks of the dashboard; they are fetched again through the worker.
    await page.waitForFunction(
      async () => {
        const loaded = performance.getEntriesByType("resource").map((entry) => new URL(entry.name).pathname);
        const cached = new Set();
        for (const name of await caches.keys()) {
          for (const request of await (await caches.open(name)).keys()) cached.add(new URL(request.url).pathname);
        }
        return loaded.filter((path) => path.startsWith("/assets/")).every((path) => cached.has(path));
      },
      undefined,
      { timeout: 30_000, polling: 250 },
    );

    await context.setOffline(true);
    await page.goto(server.url + "/");
    await pinScreen(page);
    await unlock(page, "86420");
    await dashboard(page);
    await context.close();
  });

  it("starts any route offline, serves a loaded chunk offline, and a new release replaces the caches", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    // The web build registers its worker once a profile is open.
    await page.goto(server.url + "/");
    await unlock(page, "97531");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, undefined, { timeout: 30_000 });
    await page.reload();
    await pinScreen(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), "the page is controlled");

    const installed = await cacheContents(page);
    const names = Object.keys(installed);
    assert.equal(names.length, 2, JSON.stringify(names));
    const shell = names.find((name) => name.endsWith("-shell"));
    const assets = names.find((name) => name.endsWith("-assets"));
    assert.deepEqual(installed[shell].sort(), ["/", "/apple-touch-icon.png", "/icon-192.png", "/icon-512.png", "/manifest.json"]);
    const chunk = installed[assets].find((path) => /^\/assets\/.+\.js$/.test(path));
    assert.ok(chunk, "a hashed chunk is cached once loaded");

    // Another origin (localhost instead of 127.0.0.1) never passes through the caches.
    const otherOrigin = server.url.replace("127.0.0.1", "localhost") + "/icon-192.png";
    await page.evaluate((url) => fetch(url, { mode: "no-cors" }).catch(() => undefined), otherOrigin);

    await context.setOffline(true);
    await page.goto(server.url + "/sleep");
    await pinScreen(page);
    const offlineChunk = await page.evaluate((path) => fetch(path).then((response) => response.status), chunk);
    assert.equal(offlineChunk, 200);
    // Same-origin requests that are neither static files nor pages go to the network only.
    const manifest = await page.evaluate(() => fetch("/manifest.json").then(() => "answered", () => "failed"));
    assert.equal(manifest, "failed");

    await context.setOffline(false);
    server.useRoot(release);
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
    await page.waitForFunction(
      (id) => caches.keys().then((keys) => keys.length > 0 && keys.every((key) => key.startsWith(`quorv-${id}-`))),
      NEXT_BUILD_ID,
      { timeout: 30_000 },
    );
    const replaced = await cacheContents(page);
    assert.ok(replaced[`quorv-${NEXT_BUILD_ID}-shell`].includes("/"));
    for (const paths of Object.values(replaced)) assert.ok(!paths.some((path) => path.includes("localhost")));
    await context.close();
  });
});
