// Two paired devices whose people press "Sync now" with each other at the same
// moment, round after round: each request crosses the other's on the way, and
// each device also merges the other's push from its inbox while its own sync
// is under way. Each press ends with its own word ("Synced with …"), left on
// screen until it closes by itself (the push's toast may show beside it), and
// both devices end with every line either one wrote.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { twoNamespaces } from "./netns.mjs";
import { startDesktopSession } from "./webdriver.mjs";
import { unlock, writeJournalLine } from "./desktop-profile.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const PIN = "86420";
const NAMES = ["Crossing A", "Crossing B"];
const ROUNDS = 3;

const GO_TO = `history.pushState({}, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate")); return true;`;
const EDITOR = "[role=textbox][contenteditable=true]";
const JOURNAL_OPEN = `return document.querySelector("${EDITOR}") !== null;`;
const JOURNAL_TEXT = `return document.querySelector("${EDITOR}").innerText;`;

// Keeps, from now on, every change of the toasts shown since as the list of
// the open ones' words, so that a toast taken away by another can be told
// from one that closed by itself. Toasts already shown are left out.
const RECORD_TOASTS = `
  window.__toastLog = [];
  window.__toastObserver?.disconnect();
  for (const node of document.querySelectorAll("li[data-state]")) node.dataset.before = "1";
  const openNow = () => [...document.querySelectorAll("li[data-state=open]:not([data-before])")].map((node) => node.textContent);
  let last = "";
  window.__toastObserver = new MutationObserver(() => {
    const open = openNow();
    if (JSON.stringify(open) === last) return;
    last = JSON.stringify(open);
    window.__toastLog.push(open);
  });
  window.__toastObserver.observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ["data-state"] });
  return true;`;
const ANSWER = /Synced with |didn't complete|Sync failed/;

const SYNC_NOW_READY = `return [...document.querySelectorAll("li button")].some((b) => b.textContent.trim() === "Sync now" && !b.disabled);`;
// Presses "Sync now" beside the one paired device, once the sync page shows it.
const PRESS_SYNC_NOW = `
  const button = [...document.querySelectorAll("li button")].find((b) => b.textContent.trim() === "Sync now");
  if (!button || button.disabled) return false;
  button.click();
  return true;`;

async function startDevice(name, netns) {
  const home = mkdtempSync(join(tmpdir(), `quorv-e2e-crossing-${name.at(-1)}-`));
  const session = await startDesktopSession({ binary, netns, env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") } });
  await unlock(session, PIN);
  return session;
}

async function invoke(session, command, args) {
  const answer = await session.executeAsync(
    `const [command, args, done] = arguments;
     window.__QUORV__.invoke(command, args).then((value) => done({ ok: true, value }), (error) => done({ ok: false, error: String(error) }));`,
    [command, args],
  );
  assert.equal(answer.ok, true, `${command}: ${answer.error}`);
  return answer.value;
}

describe("two devices pressing Sync now with each other at once", { skip: !process.env.DISPLAY && "no display" }, () => {
  let namespaces;
  let devices = [];
  const typed = [];
  before(async () => {
    namespaces = twoNamespaces();
    devices = await Promise.all(NAMES.map((name, i) => startDevice(name, namespaces?.devices[i])));
    const [first, second] = devices;
    const qr = await invoke(first, "sync_open_pairing_window", { pin: PIN, deviceName: NAMES[0] });
    const reachable = namespaces ? qr : { ...qr, ip: "127.0.0.1" };
    const paired = await invoke(second, "sync_complete_pairing", { qrJson: JSON.stringify(reachable), pin: PIN, deviceName: NAMES[1] });
    assert.equal(paired.success, true, paired.message);
  });
  after(async () => {
    await Promise.all(devices.map((device) => device.close()));
    namespaces?.remove();
  });

  for (let round = 1; round <= ROUNDS; round++) {
    it(`round ${round}: both press at once; each gets its own word and merges the other's push`, async () => {
      await Promise.all(
        devices.map(async (device, i) => {
          const line = `${NAMES[i]} wrote in round ${round}.`;
          await writeJournalLine(device, line);
          typed.push(line);
          await device.execute(GO_TO, ["/sync"]);
          await device.waitFor(SYNC_NOW_READY, { tries: 300 });
        }),
      );
      const marks = devices.map((device) => device.output().length);
      await Promise.all(devices.map((device) => device.execute(RECORD_TOASTS)));
      await Promise.all(devices.map((device) => device.execute(PRESS_SYNC_NOW)));

      for (const [i, device] of devices.entries()) {
        const other = NAMES[1 - i];
        // Two merges each: the answer to its own request and the other's push from the inbox.
        await device.waitForOutput("IMPORT: daily_data", { from: marks[i], tries: 1200 });
        await device.waitForOutput("IMPORT: daily_data", { from: device.output().indexOf("IMPORT: daily_data", marks[i]) + 1, tries: 1200 });
        const log = await device.waitFor(
          `const log = window.__toastLog;
           return log.some((open) => open.some((text) => ${ANSWER}.test(text))) && log;`,
          { tries: 600 },
        );
        const first = log.findIndex((open) => open.some((text) => ANSWER.test(text)));
        const answer = log[first].find((text) => ANSWER.test(text));
        assert.match(answer, new RegExp(`Synced with ${other}`), `${NAMES[i]}: ${answer}`);
        // Once shown, the answer leaves the screen only by closing: no toast comes in its place.
        const gone = log.findIndex((open, at) => at > first && !open.includes(answer));
        const replaced = gone !== -1 && log[gone].some((text) => !log[gone - 1].includes(text));
        assert.equal(replaced, false, `${NAMES[i]}'s "${answer}" was replaced: ${JSON.stringify(log.slice(first))}`);
      }
    });
  }

  it("both devices hold every line either wrote, once", async () => {
    for (const [i, device] of devices.entries()) {
      await device.execute(GO_TO, ["/journal"]);
      await device.waitFor(JOURNAL_OPEN, { tries: 300 });
      const text = await device.execute(JOURNAL_TEXT);
      for (const line of typed) assert.equal(text.split(line).length - 1, 1, `${NAMES[i]} holds "${line}" not once: ${text}`);
    }
  });
});
