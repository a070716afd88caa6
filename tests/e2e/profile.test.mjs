// Profiles in the web build: a PIN opens its own encrypted profile, which a
// reload locks and the same PIN opens again; another PIN sees none of it; the
// demo PIN opens the sample data; pages of one profile unlocking at once all
// open; no PIN ever reaches the console.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { closeFirstVisitScreens } from "./shell-helpers.mjs";

const PIN = "48151623";
const OTHER_PIN = "42424242";
const DEMO_PIN = "0000";
const REFLECTION = "Walked to the mailbox without resting";

async function enterPin(page, pin) {
  await page.getByPlaceholder("Enter your PIN").fill(pin);
  await page.getByRole("button", { name: /Launch Quorvane Center/ }).click();
}

// Every daily_data row of the open profile, read past the app straight from IndexedDB.
function rawRows(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open("Quorvane_" + localStorage.getItem("qv.ns"));
        open.onerror = () => reject(String(open.error));
        open.onsuccess = () => {
          const request = open.result.transaction("daily_data").objectStore("daily_data").getAll();
          request.onsuccess = () => {
            open.result.close();
            resolve(request.result);
          };
        };
      }),
  );
}

describe("profiles in the web build", () => {
  let server;
  let browser;
  let context;
  const consoleLines = [];

  before(async () => {
    ({ server, browser } = await openWebBuild());
    context = await browser.newContext();
    context.on("console", (message) => consoleLines.push(message.text()));
  });
  after(async () => {
    await context?.close();
    await closeWebBuild({ server, browser });
  });

  it("keeps a profile's data encrypted across a reload and opens it again with its PIN", async () => {
    const page = await context.newPage();
    await page.goto(server.url + "/");
    await page.getByRole("heading", { name: "🔐 Quorvane Center" }).waitFor();
    await enterPin(page, ` ${PIN} `);
    await page.getByRole("heading", { name: "Welcome to Quorvane" }).waitFor();
    await closeFirstVisitScreens(page);
    await page.getByRole("button", { name: "Reflect on this" }).click();
    await page.getByRole("textbox", { name: "Your reflection" }).fill(REFLECTION);
    await page.getByRole("button", { name: "Save", exact: true }).click();
    await page.getByText(REFLECTION).waitFor();

    const stored = await rawRows(page);
    assert.ok(stored.length > 0);
    assert.ok(stored.every((row) => typeof row.content === "string" && row.content.startsWith("enc:v1:")));
    assert.ok(!JSON.stringify(stored).includes("mailbox"));

    await page.reload();
    await page.getByPlaceholder("Enter your PIN").waitFor();
    await enterPin(page, PIN);
    await closeFirstVisitScreens(page);
    await page.getByText(REFLECTION).waitFor();
    await page.close();
  });

  it("unlocks every page of a profile that reloads and unlocks at the same time", async () => {
    const pages = await Promise.all(Array.from({ length: 4 }, () => context.newPage()));
    const warnings = [];
    for (const page of pages) page.on("console", (message) => message.type() === "warning" && warnings.push(message.text()));
    await Promise.all(pages.map((page) => page.goto(server.url + "/")));
    await Promise.all(pages.map((page) => page.reload()));
    await Promise.all(pages.map((page) => enterPin(page, PIN)));
    for (const page of pages) {
      await page.getByPlaceholder("Enter your PIN").waitFor({ state: "detached", timeout: 120_000 });
      await closeFirstVisitScreens(page);
      await page.getByText(REFLECTION).waitFor();
    }
    assert.deepEqual(warnings.filter((text) => text.includes("did not complete")), []);
    await Promise.all(pages.map((page) => page.close()));
  });

  it("opens an empty profile for another PIN", async () => {
    const page = await context.newPage();
    await page.goto(server.url + "/");
    await enterPin(page, OTHER_PIN);
    await page.getByRole("heading", { name: "Welcome to Quorvane" }).waitFor();
    await closeFirstVisitScreens(page);
    await page.getByRole("button", { name: "Reflect on this" }).waitFor();
    assert.equal(await page.getByText(REFLECTION).count(), 0);
    await page.close();
  });

  it("opens the demo data with the demo PIN", async () => {
    const page = await context.newPage();
    await page.goto(server.url + "/");
    await enterPin(page, DEMO_PIN);
    await page.getByPlaceholder("Enter your PIN").waitFor({ state: "detached", timeout: 30_000 });
    await closeFirstVisitScreens(page);
    assert.equal(await page.getByRole("heading", { name: "Welcome to Quorvane" }).count(), 0);
    const rows = await rawRows(page);
    assert.ok(rows.length >= 130, `demo rows: ${rows.length}`);
    await page.close();
  });

  it("locks the profile when the window is hidden and auto-lock is on", async () => {
    const page = await context.newPage();
    await page.goto(server.url + "/");
    // Read at login; a profile without its own value adopts the global one.
    await page.evaluate(() => localStorage.setItem("quorv-auto-lock-background", "true"));
    await enterPin(page, OTHER_PIN);
    await page.getByPlaceholder("Enter your PIN").waitFor({ state: "detached" });
    await page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await page.getByPlaceholder("Enter your PIN").waitFor();
    await page.evaluate(() => localStorage.removeItem("quorv-auto-lock-background"));
    await page.close();
  });

  it("never shows a PIN on the console", () => {
    assert.ok(consoleLines.some((line) => line.includes("Profile unlocked (encrypted) for PIN: ********")));
    for (const pin of [PIN, OTHER_PIN]) {
      const leaks = consoleLines.filter((line) => line.includes(pin));
      assert.deepEqual(leaks, [], `console lines showing ${pin}`);
    }
    assert.deepEqual(consoleLines.filter((line) => /PIN:? *0000/.test(line)), []);
  });
});
