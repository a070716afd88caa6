// AI access end to end: an AI client's tool call on the loopback endpoint,
// with the token the profile's own panel showed, is answered by the page of
// the real desktop host while that profile is unlocked, and an added entry
// lands in that profile.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { startDesktopSession } from "./webdriver.mjs";
import { turnOnAiAccess } from "./ai-access-panel.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const DEMO_PIN = "0000";
const FIRST_VISIT_BUTTONS = ["Skip — Just Open the App", "Skip for now", "Got it", "I understand — continue"];

// Types the PIN the way a user does, so React sees the change, and launches.
const ENTER_PIN = `
  const [pin] = arguments;
  const input = document.querySelector('input[placeholder="Enter your PIN"]');
  if (!input) return false;
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, pin);
  input.dispatchEvent(new Event("input", { bubbles: true }));
  const launch = [...document.querySelectorAll("button")].find((b) => /Launch Quorvane Center/.test(b.textContent));
  launch.click();
  return true;`;

const CLOSE_FIRST_VISIT = `
  const names = arguments[0];
  const button = [...document.querySelectorAll("button")].find((b) => names.includes(b.textContent.trim()));
  button?.click();
  return Boolean(button);`;

let token;

async function callTool(address, name, args, bearer = token) {
  const response = await fetch(address, {
    method: "POST",
    headers: { authorization: `Bearer ${bearer}`, "content-type": "application/json" },
    body: JSON.stringify({ jsonrpc: "2.0", id: 1, method: "tools/call", params: { name, arguments: args } }),
  });
  const { result } = await response.json();
  return { error: result.isError ? result.content[0].text : undefined, value: result.structuredContent };
}

describe("AI access answered by an unlocked profile", { skip: !process.env.DISPLAY && "no display" }, () => {
  let session;
  let address;
  before(async () => {
    const home = mkdtempSync(join(tmpdir(), "quorv-e2e-ai-"));
    const dataDir = join(home, "data", "com.plimbrook.quorvane");
    mkdirSync(dataDir, { recursive: true });
    writeFileSync(join(dataDir, "mcp_access.json"), JSON.stringify({ enabled: false, token: "", port: 0 }));
    session = await startDesktopSession({ binary, env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") } });
    await session.waitFor("return document.querySelector('input[placeholder=\"Enter your PIN\"]') !== null");
  });
  after(async () => session?.close());

  it("adds an entry to the open profile and reads it back", async () => {
    assert.equal(await session.execute(ENTER_PIN, [DEMO_PIN]), true);
    await session.waitFor("return document.querySelector('input[placeholder=\"Enter your PIN\"]') === null", { tries: 300 });
    for (let quiet = 0; quiet < 3; ) {
      quiet = (await session.execute(CLOSE_FIRST_VISIT, [FIRST_VISIT_BUTTONS])) ? 0 : quiet + 1;
      await sleep(300);
    }
    ({ address, token } = await turnOnAiAccess(session, "Read & write"));

    const listed = await callTool(address, "quorv_list_trackers", {});
    assert.equal(listed.error, undefined);
    const tracker = listed.value.trackers.find((t) => t.keeps_entry_list);
    assert.ok(tracker, "the demo profile has a tracker with an entry list");

    const date = "2026-01-15";
    const base = { date, category: tracker.category, subcategory: tracker.subcategory };
    let added = await callTool(address, "quorv_add_entry", { ...base, entry: { note: "from the e2e client" } });
    // The fields the app always records must be given; null means "not recorded".
    const required = [...(added.error ?? "").matchAll(/"(\w+)" is missing/g)].map((m) => m[1]);
    if (required.length > 0) {
      const entry = Object.fromEntries([["note", "from the e2e client"], ...required.map((f) => [f, null])]);
      added = await callTool(address, "quorv_add_entry", { ...base, entry });
    }
    assert.equal(added.error, undefined);
    assert.equal(added.value.saved, true);
    assert.equal(added.value.entry.source, "ai-mcp");

    const read = await callTool(address, "quorv_read_entries", { start_date: date, end_date: date, subcategory: tracker.subcategory });
    const entries = read.value.records.flatMap((r) => r.content.entries ?? []);
    assert.ok(entries.some((e) => e.id === added.value.entry.id));
  });

  it("answers with the locked sentence or the host's time-out once the window is locked", async () => {
    await session.execute("location.reload(); return true");
    await session.waitFor("return document.querySelector('input[placeholder=\"Enter your PIN\"]') !== null", { tries: 300 });
    const answer = await callTool(address, "quorv_today", {});
    assert.ok(answer.error, "a locked window gives no data");
    assert.equal(answer.value, undefined);
  });

  it("gives another member a token of their own, and answers each token only for its own profile", async () => {
    assert.equal(await session.execute(ENTER_PIN, ["97531"]), true);
    await session.waitFor("return document.querySelector('input[placeholder=\"Enter your PIN\"]') === null", { tries: 300 });
    for (let quiet = 0; quiet < 3; ) {
      quiet = (await session.execute(CLOSE_FIRST_VISIT, [FIRST_VISIT_BUTTONS])) ? 0 : quiet + 1;
      await sleep(300);
    }
    const second = await turnOnAiAccess(session, "Read only");
    assert.equal(second.address, address, "one address for every member");
    assert.notEqual(second.token, token);

    const own = await callTool(address, "quorv_list_trackers", {}, second.token);
    assert.equal(own.error, undefined);
    assert.equal(own.value.tracker_count, 0, "the new member's own, empty profile");
    const other = await callTool(address, "quorv_list_trackers", {});
    assert.match(other.error, /^Quorvane is locked\./);
    assert.equal(other.value, undefined);
    const refused = await callTool(address, "quorv_add_entry", { date: "2026-01-15", subcategory: "pain", entry: {} }, second.token);
    assert.match(refused.error, /allows reading only/);
  });
});
