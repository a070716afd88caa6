// A journal page and the dashboard's reflection open in Chromium while a
// paired device's snapshot is merged from the sync inbox (the desktop host's
// bridge stood in for by the page): the merged text shows at once, what is
// typed next goes where the caret was, and both devices' words are stored once.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { importPageModule } from "./pageModules.mjs";
import { closeFirstVisitScreens, unlock, waitShown, watchConsole } from "./shell-helpers.mjs";
import { dailyPromptFor } from "../../lib/dashboard/survivalTexts.ts";

const { memberOf, rowDoc, writeAs, writeRow } = await importPageModule("store/crdt/index.ts");

const SHOTS = process.env.QUORV_SCREENSHOTS;
const PIN = "86420";
const PEER = "Kitchen Laptop";
const SIZES = [
  [1100, "desktop"],
  [390, "phone"],
];

// The bridge of a desktop host with one paired device whose pushed snapshots
// wait in the inbox, and which asks for this device's snapshot when it syncs.
function standInHost() {
  const listeners = {};
  const inbox = [];
  const published = [];
  const whole = (text) => (typeof text === "string" ? text : text[Symbol.for("quorv.text-in-pieces")].join(""));
  window.__standIn = { listeners, inbox, published, requests: 0 };
  window.__QUORV__ = {
    invoke: async (command, args) => {
      if (command === "sync_drain_inbox") return inbox.splice(0);
      if (command === "sync_publish_snapshot") {
        if (args.requestId) published.push({ requestId: args.requestId, data: whole(args.data) });
        return null;
      }
      if (command === "sync_ack_snapshot_request") return null;
      throw `unknown command ${command}`;
    },
    listen: (event, handler) => {
      (listeners[event] ??= []).push(handler);
      return () => {};
    },
  };
}

const localDate = (now = new Date()) =>
  `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, "0")}-${String(now.getDate()).padStart(2, "0")}`;

const aMinuteFromNow = () => new Date(Date.now() + 60_000).toISOString();

// A row of today as a device of an older version writes it: no document, stamped after everything here.
const olderDevicesRow = (subcategory, content) => {
  const later = aMinuteFromNow();
  return { date: localDate(), category: "journal", subcategory, content, tags: [], metadata: { created_at: later, updated_at: later, user_id: "default", version: 5 } };
};

// The paired laptop syncs: the host asks this device for its snapshot, and the
// laptop keeps the row of today's page from it.
async function laptopsCopy(page, subcategory) {
  const requestId = await page.evaluate(() => {
    const requestId = ++window.__standIn.requests;
    for (const handler of window.__standIn.listeners["quorv:sync-snapshot-wanted"] ?? []) handler(requestId);
    return requestId;
  });
  const published = await page.waitForFunction((id) => window.__standIn.published.find((snapshot) => snapshot.requestId === id)?.data, requestId);
  const { daily_data } = JSON.parse(await published.jsonValue());
  const row = daily_data.find((row) => row.date === localDate() && row.category === "journal" && row.subcategory === subcategory);
  assert.ok(row, `the snapshot holds today's ${subcategory} page`);
  return row;
}

// The laptop, a device of this version, changes its copy of the row to `content`
// through the row's document. Where its line and one typed here start at one
// place, Yjs puts the greater client id last: the laptop's line goes below.
function laptopWrites(row, content) {
  const { doc } = rowDoc(row);
  writeAs(doc, 0xffff_ffff, () => writeRow(doc, content));
  return { ...row, content, metadata: { ...row.metadata, updated_at: aMinuteFromNow(), version: row.metadata.version + 1, crdt: memberOf(doc) } };
}

// The paired device's snapshot holding `row`, pushed and announced.
async function landMerge(page, row) {
  const data = JSON.stringify({ version: "1.1", exported_at: row.metadata.updated_at, daily_data: [row], user_tags: [], image_blobs: [], local_storage: {} });
  await page.evaluate(
    ({ data, peer }) => {
      window.__standIn.inbox.push({ peer_id: "peer-kitchen", peer_name: peer, data });
      for (const handler of window.__standIn.listeners["quorv:sync-data-received"] ?? []) handler({});
    },
    { data, peer: PEER },
  );
  await page.getByText(`Pulled changes from ${PEER}`).first().waitFor();
}

describe("a page open while a merge lands", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  const open = async (width, route) => {
    const page = await browser.newPage({ viewport: { width, height: 900 } });
    await page.addInitScript(standInHost);
    const errors = watchConsole(page);
    for (const path of ["/", route]) {
      await page.goto(server.url + path);
      await unlock(page, PIN);
      await closeFirstVisitScreens(page);
    }
    return { page, errors };
  };

  for (const [width, shot] of SIZES) {
    it(`the journal shows the merged page and keeps what is typed (${shot})`, async () => {
      const { page, errors } = await open(width, "/journal");
      const editor = page.getByRole("textbox", { name: /journal,/ });
      const saved = () => page.waitForEvent("console", { predicate: (m) => m.text().startsWith("📝 Auto-saved: ") && m.text().endsWith("/journal/main") });
      await page.locator('[role="textbox"][contenteditable="true"]').waitFor();
      await editor.focus();
      // Each piece goes in as one input, so that the one auto-save after it holds all of it.
      let written = saved();
      await page.keyboard.insertText("Morning.");
      await written;
      const laptops = await laptopsCopy(page, "main");

      written = saved();
      await page.keyboard.insertText("\nTyped here");
      // Whether or not its auto-save ran before the merge, the line stays where it was typed.
      await landMerge(page, laptopWrites(laptops, "Morning.\nFrom the laptop."));
      await page.getByText("From the laptop.").waitFor();
      await written;
      written = saved();
      await page.keyboard.insertText(" and more");
      assert.equal(await editor.innerText(), "Morning.\nTyped here and more\nFrom the laptop.");
      await written;
      if (SHOTS) await page.screenshot({ path: `${SHOTS}/journal-merged-${shot}.png`, fullPage: true });

      await page.reload();
      await unlock(page, PIN);
      await page.locator('[role="textbox"][contenteditable="true"]').waitFor();
      assert.equal(await editor.innerText(), "Morning.\nTyped here and more\nFrom the laptop.");
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  for (const [width, shot] of SIZES) {
    it(`the reflection being written shows the merged answer and keeps the caret; the saved one holds both once (${shot})`, async () => {
      const { page, errors } = await open(width, "/");
      const prompt = dailyPromptFor();
      const answer = page.getByRole("textbox", { name: "Your reflection" });
      await page.getByRole("button", { name: "Reflect on this" }).click();
      await answer.fill("Rest first.");
      await page.getByRole("button", { name: "Save", exact: true }).click();
      await page.getByRole("button", { name: "Edit reflection" }).click();
      await answer.press("End");
      await page.keyboard.type(" Call Sam.");

      await landMerge(page, olderDevicesRow("daily-prompts", { promptId: prompt.id, response: "Rest first. Then a walk.", isDismissed: false }));
      await page.waitForFunction(() => document.querySelector("textarea")?.value.includes("Then a walk."));
      await page.keyboard.type(" Soon.");
      assert.equal(await answer.inputValue(), "Rest first. Call Sam. Soon. Then a walk.");
      if (SHOTS) await page.screenshot({ path: `${SHOTS}/reflection-merged-${shot}.png`, fullPage: true });
      await page.getByRole("button", { name: "Save", exact: true }).click();
      // The editor's own text matches too; the answer is saved once it shows with the editor closed.
      const card = page
        .locator("div")
        .filter({ has: page.getByRole("heading", { name: "Daily Reflection" }) })
        .filter({ has: page.getByRole("button", { name: "Past reflections" }) })
        .last();
      const savedAnswer = () => card.locator("p").getByText("Rest first. Call Sam. Soon. Then a walk.", { exact: true });
      await waitShown(page, savedAnswer(), "the saved reflection", card);
      await answer.waitFor({ state: "detached" });

      await page.reload();
      await unlock(page, PIN);
      await waitShown(page, savedAnswer(), "the reflection saved before the reload", card);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});
