// The store under a real browser: a restore that the window's auto-lock
// interrupts writes nothing in clear and nothing into another profile, and the
// pairing page undoes what it started when the user cancels or leaves, and
// takes its QR code away once it is used up.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { closeFirstVisitScreens, unlock } from "./shell-helpers.mjs";

const PIN = "48151623";
const OTHER_PIN = "42424242";
const ROWS = 1500;

function backupText() {
  const stamp = "2024-01-02T00:00:00.000Z";
  const daily_data = Array.from({ length: ROWS }, (_, i) => ({
    date: new Date(Date.UTC(2020, 0, 1 + i)).toISOString().slice(0, 10),
    category: "tracker",
    subcategory: "pain",
    content: { entries: [{ id: "e" + i, notes: "private note " + i }] },
    tags: [],
    metadata: { created_at: stamp, updated_at: stamp, user_id: "default-user", version: 1 },
  }));
  return JSON.stringify({ version: "1.1", exported_at: stamp, daily_data, user_tags: [], image_blobs: [], local_storage: {} });
}

// Every daily_data row of every database of this origin, read past the app.
function allStoredRows(page) {
  return page.evaluate(async () => {
    const read = (name) =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open(name);
        open.onerror = () => reject(String(open.error));
        open.onsuccess = () => {
          const db = open.result;
          if (![...db.objectStoreNames].includes("daily_data")) return resolve([]), db.close();
          const request = db.transaction("daily_data").objectStore("daily_data").getAll();
          request.onsuccess = () => (db.close(), resolve(request.result));
        };
      });
    const out = {};
    for (const { name } of await indexedDB.databases()) out[name] = await read(name);
    return out;
  });
}

const goTo = (page, path) =>
  page.evaluate((to) => {
    history.pushState(null, "", to);
    dispatchEvent(new PopStateEvent("popstate"));
  }, path);

describe("the store in the web build", () => {
  let server;
  let browser;
  let folder;

  before(async () => {
    ({ server, browser } = await openWebBuild());
    folder = mkdtempSync(join(tmpdir(), "quorv-restore-"));
  });
  after(async () => {
    await closeWebBuild({ server, browser });
    rmSync(folder, { recursive: true, force: true });
  });

  it("a restore cut by the auto-lock stops, writes nothing in clear and nothing into the next profile", async () => {
    const file = join(folder, "backup.json");
    writeFileSync(file, backupText());
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.url + "/");
    await page.evaluate(() => localStorage.setItem("quorv-auto-lock-background", "true"));
    await unlock(page, PIN);
    await closeFirstVisitScreens(page);
    const ns = await page.evaluate(() => localStorage.getItem("qv.ns"));

    await goTo(page, "/settings?section=data");
    await page.getByRole("button", { name: "Restore from Backup" }).click();
    // The window is hidden as soon as the first restored row reaches IndexedDB.
    await page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (this.name === "daily_data") {
          IDBObjectStore.prototype.put = put;
          setTimeout(() => {
            Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
            document.dispatchEvent(new Event("visibilitychange"));
          }, 0);
        }
        return put.apply(this, args);
      };
    });
    const alerted = page.waitForEvent("dialog");
    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("button", { name: "Choose File & Restore" }).click();
    await (await chooser).setFiles(file);
    const alert = await alerted;
    assert.match(alert.message(), /^⚠️ Restore stopped: The profile was locked/);
    await alert.accept();

    // Someone else opens their profile straight away.
    await page.evaluate(() => Object.defineProperty(document, "visibilityState", { value: "visible", configurable: true }));
    await unlock(page, OTHER_PIN);
    await closeFirstVisitScreens(page);
    const other = await page.evaluate(() => localStorage.getItem("qv.ns"));
    await page.waitForTimeout(500);

    const stored = await allStoredRows(page);
    assert.equal((stored["QuorvaneCenterDB"] ?? []).length, 0);
    assert.ok(!(stored["Quorvane_" + other] ?? []).some((row) => row.category === "tracker"));
    const kept = stored["Quorvane_" + ns] ?? [];
    assert.ok(kept.length < ROWS);
    for (const rows of Object.values(stored)) {
      assert.ok(rows.every((row) => typeof row.content === "string" && row.content.startsWith("enc:v1:")));
    }
    await context.close();
  });

  it("the pairing page closes a pairing window cancelled while it opened, and starts no camera after leaving", async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => {
      window.__calls = [];
      window.__cameraAsked = 0;
      window.__cameraStopped = 0;
      window.__QUORV__ = {
        invoke: (command) => {
          window.__calls.push(command);
          if (command === "sync_open_pairing_window") return new Promise((resolve) => (window.__openPairing = resolve));
          if (command === "sync_list_peers" || command === "sync_drain_inbox") return Promise.resolve([]);
          return Promise.resolve(null);
        },
        listen: () => () => undefined,
      };
      Object.defineProperty(navigator, "mediaDevices", {
        // A camera that takes its time to come up, as behind a permission prompt.
        value: {
          getUserMedia: () => {
            window.__cameraAsked++;
            const stream = document.createElement("canvas").captureStream();
            for (const track of stream.getTracks()) track.stop = () => window.__cameraStopped++;
            return new Promise((resolve) => setTimeout(() => resolve(stream), 400));
          },
        },
      });
    });
    const page = await context.newPage();
    await page.goto(server.url + "/");
    await unlock(page, PIN);
    await closeFirstVisitScreens(page);
    await goTo(page, "/settings");
    await page.getByRole("button", { name: /^Device Sync/ }).click();
    await page.getByRole("button", { name: /Show QR Code/ }).click();
    await page.getByText("Generating pairing QR…").waitFor();
    await page.getByRole("button", { name: "Cancel" }).click();
    const polls = await page.evaluate(() => window.__calls.filter((c) => c === "sync_list_peers").length);
    await page.evaluate(() => window.__openPairing({ ip: "127.0.0.1", port: 1, host_peer_id: "h", pairing_token: "t" }));
    // The late window is closed (however long a busy machine takes), and nothing polls after it.
    await page.waitForFunction(() => window.__calls.includes("sync_close_pairing_window"));
    await page.waitForTimeout(3_500);
    const calls = await page.evaluate(() => window.__calls);
    assert.equal(calls.filter((c) => c === "sync_list_peers").length, polls);
    assert.equal(calls.at(-1), "sync_close_pairing_window");
    assert.equal(await page.getByAltText("Pairing QR code").count(), 0);

    await page.getByRole("button", { name: /Scan QR Code/ }).click();
    await page.waitForFunction(() => window.__cameraAsked > 0);
    await page.getByRole("link", { name: "Back to Settings" }).click();
    // The camera comes up after the page is gone; on a busy machine that can take a while.
    await page.waitForFunction(() => window.__cameraStopped > 0, null, { timeout: 15_000 }).catch(() => undefined);
    const camera = await page.evaluate(() => [window.__cameraAsked, window.__cameraStopped]);
    assert.deepEqual(camera, [1, 1]);
    await context.close();
  });

  it("the showing device takes its QR code away once the other device tried too many PINs", async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => {
      window.__windowState = "open";
      window.__QUORV__ = {
        invoke: (command) => {
          if (command === "sync_open_pairing_window")
            return Promise.resolve({ ip: "127.0.0.1", port: 1, host_peer_id: "h", pairing_token: "t" });
          if (command === "sync_pairing_window_state") return Promise.resolve(window.__windowState);
          if (command === "sync_list_peers" || command === "sync_drain_inbox") return Promise.resolve([]);
          return Promise.resolve(null);
        },
        listen: () => () => undefined,
      };
    });
    const page = await context.newPage();
    await page.goto(server.url + "/");
    await unlock(page, PIN);
    await closeFirstVisitScreens(page);
    await goTo(page, "/settings");
    await page.getByRole("button", { name: /^Device Sync/ }).click();
    await page.getByRole("button", { name: /Show QR Code/ }).click();
    await page.getByAltText("Pairing QR code").waitFor();
    await page.evaluate(() => (window.__windowState = "too_many_wrong_pins"));
    await page.getByRole("alert").filter({ hasText: "Too many wrong PINs — show a new QR code to try again" }).waitFor();
    assert.equal(await page.getByAltText("Pairing QR code").count(), 0);
    assert.equal(await page.getByRole("button", { name: /Show QR Code/ }).count(), 1);
    await context.close();
  });
});
