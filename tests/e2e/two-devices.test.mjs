// Two devices end to end: two real desktop hosts, each with its own data and
// session bus, pair under the same PIN, and what is saved on either reaches the
// other through "Sync now" on the sync page and the other's inbox merge.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { existsSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { twoNamespaces } from "./netns.mjs";
import { startDesktopSession } from "./webdriver.mjs";
import { CARET_AT_END, clickButton, PASTE_PICTURE, showing, TYPE, unlock } from "./desktop-profile.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const PIN = "86420";
const REFLECTION = "Walked to the bakery and back";
// A picture of 2 × 1 pixels, so that one shown from its bytes can be told by its width.
const PNG = "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAAD0lEQVR4nGP4z8DA8J8BAAf/Af8Bf4mnAAAAAElFTkSuQmCC";

// Runs a host command through the page's bridge; a refusal fails the test.
const INVOKE = `
  const [command, args, done] = arguments;
  window.__QUORV__.invoke(command, args).then(
    (value) => done({ ok: true, value }),
    (error) => done({ ok: false, error: String(error) }));`;

async function invoke(session, command, args) {
  const answer = await session.executeAsync(INVOKE, [command, args]);
  assert.equal(answer.ok, true, `${command}: ${answer.error}`);
  return answer.value;
}

// Moves within the app the way its links do, so the open profile stays open.
const GO_TO = `history.pushState({}, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate")); return true;`;

// `clock`: more variables for the device's environment, such as a clock set
// off; `netns`: the network namespace it runs in (see startDesktopSession).
async function startDevice(name, { clock = {}, netns } = {}) {
  const home = mkdtempSync(join(tmpdir(), `quorv-e2e-${name}-`));
  return startDesktopSession({ binary, netns, env: { ...process.env, ...clock, HOME: home, XDG_DATA_HOME: join(home, "data") } });
}

// The whole device, its page included, sees its clock this many seconds ahead.
const FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1";
const clockAhead = (seconds) => ({ LD_PRELOAD: FAKETIME, FAKETIME: `+${seconds}`, DONT_FAKE_MONOTONIC: "1" });

// Types at the caret as the keyboard does.
const INSERT_TEXT = `document.execCommand("insertText", false, arguments[0]); return true;`;

// Presses "Sync now" on the sync page and gives the words of the toasts shown
// once one tells how it went.
async function syncNow(session) {
  await session.execute(GO_TO, ["/sync"]);
  await session.waitFor(clickButton("Sync now"), { tries: 200 });
  return session.waitFor(
    `const toasts = [...document.querySelectorAll("[role=status], [role=alert]")].map((node) => node.textContent);
     return toasts.some((text) => /Synced with |didn't complete/.test(text)) && toasts.join(" | ");`,
    { tries: 300 },
  );
}

// In network namespaces of their own where this machine allows; on loopback elsewhere.
describe("two paired devices", { skip: !process.env.DISPLAY && "no display" }, () => {
  let namespaces;
  let first;
  let second;
  before(async () => {
    namespaces = twoNamespaces();
    const [firstPlace, secondPlace] = namespaces?.devices ?? [];
    [first, second] = await Promise.all([startDevice("a", { netns: firstPlace }), startDevice("b", { netns: secondPlace })]);
    await Promise.all([unlock(first, PIN), unlock(second, PIN)]);
  });
  after(async () => {
    await Promise.all([first?.close(), second?.close()]);
    namespaces?.remove();
  });

  it("pair under one PIN and carry a reflection from one to the other", async () => {
    const qr = await invoke(first, "sync_open_pairing_window", { pin: PIN });
    // Without namespaces both devices share this machine's network: point the
    // pairing at loopback so no packet is addressed beyond it.
    const reachable = namespaces ? qr : { ...qr, ip: "127.0.0.1" };
    const paired = await invoke(second, "sync_complete_pairing", { qrJson: JSON.stringify(reachable), pin: PIN });
    assert.equal(paired.success, true, paired.message);
    const [firstPeers, secondPeers] = await Promise.all([
      invoke(first, "sync_list_peers", { pin: PIN }),
      invoke(second, "sync_list_peers", { pin: PIN }),
    ]);
    assert.equal(firstPeers.length, 1);
    assert.equal(secondPeers.length, 1);
    assert.equal(secondPeers[0].peer_id, qr.host_peer_id);

    await first.waitFor(clickButton("Reflect on this"));
    // The editor opens once the stored answer is read.
    await first.waitFor("return document.querySelector(\"textarea[aria-label='Your reflection']\") !== null");
    await first.execute(TYPE, ["textarea[aria-label='Your reflection']", REFLECTION]);
    await first.execute(clickButton("Save"));
    await first.waitFor(showing(REFLECTION));
    assert.equal(await second.execute(showing(REFLECTION)), false);

    await first.execute(GO_TO, ["/sync"]);
    await first.waitFor(clickButton("Sync now"), { tries: 200 });
    await first.waitFor(showing("Synced with "), { tries: 300 });
    // The pushed snapshot lands in the other device's inbox, which its open
    // profile drains and merges on the host's "data received" event.
    await second.waitFor(showing("Pulled changes from "), { tries: 900 });

    await second.navigate("quorv://localhost/");
    await unlock(second, PIN);
    await second.waitFor(showing(REFLECTION), { tries: 100 });
  });

  it("carry a check-in back the other way from the second device's sync page", async () => {
    await second.waitFor(showing("0 days survived"));
    await second.execute("document.querySelector('[aria-label=\"I survived today\"]').click(); return true");
    await second.waitFor(showing("1 day survived"));

    await second.execute(GO_TO, ["/sync"]);
    await second.waitFor(clickButton("Sync now"), { tries: 200 });
    await second.waitFor(showing("Synced with "), { tries: 300 });
    await first.waitFor(showing("Pulled changes from "), { tries: 900 });

    await first.navigate("quorv://localhost/");
    await unlock(first, PIN);
    await first.waitFor(showing("1 day survived"), { tries: 100 });
    assert.equal(await first.execute(showing(REFLECTION)), true);
  });

  it("carry a picture pasted into the journal to the other device with its bytes", async () => {
    const editable = "return document.querySelector('[role=textbox][contenteditable=true]') !== null";
    const pictureWidth = "return document.querySelector('[role=textbox] img[alt=\"Pasted image\"]')?.naturalWidth ?? 0";
    await first.execute(GO_TO, ["/journal"]);
    await first.waitFor(editable, { tries: 300 });
    const saved = first.output().length;
    await first.execute(PASTE_PICTURE, [PNG, "walk.png"]);
    assert.equal(await first.waitFor(pictureWidth, { tries: 300 }), 2);
    await first.waitForOutput("📝 Auto-saved: ", { from: saved });

    const merged = second.output().length;
    await first.execute(GO_TO, ["/sync"]);
    await first.waitFor(clickButton("Sync now"), { tries: 200 });
    await first.waitFor(showing("Synced with "), { tries: 300 });
    await second.waitForOutput("IMPORT:", { from: merged, tries: 900 });

    await second.navigate("quorv://localhost/");
    await unlock(second, PIN);
    await second.execute(GO_TO, ["/journal"]);
    await second.waitFor(editable, { tries: 300 });
    assert.equal(await second.waitFor(pictureWidth, { tries: 300 }), 2);
    assert.equal(await second.execute(showing("has not reached this one yet")), false);
  });

  it("show a journal page open on one device what the other merged into it, and keep what is typed there next", async () => {
    const editable = "return document.querySelector('[role=textbox][contenteditable=true]') !== null";
    const pageText = "return document.querySelector('[role=textbox]').innerText";
    const pageHolds = (words) => `return document.querySelector('[role=textbox]').innerText.includes(${JSON.stringify(words)})`;
    const once = (text, words) => text.split(words).length - 1 === 1;
    const openJournal = async (device) => {
      await device.execute(GO_TO, ["/journal"]);
      await device.waitFor(editable, { tries: 300 });
      await device.execute(CARET_AT_END);
    };
    const typed = async (device, words) => {
      const from = device.output().length;
      await device.execute(INSERT_TEXT, [words]);
      await device.waitForOutput("📝 Auto-saved: ", { from });
    };

    await openJournal(second);
    await openJournal(first);
    await typed(first, " First's words.");
    let merged = second.output().length;
    assert.doesNotMatch(await syncNow(first), /didn't complete/);
    await second.waitForOutput("IMPORT:", { from: merged, tries: 900 });
    // Shown at once, the caret still where the second device left it: before the line that came in.
    await second.waitFor(pageHolds("First's words."), { tries: 300 });
    await openJournal(first);
    await typed(second, " Second's words.");
    const onSecond = await second.execute(pageText);
    assert.ok(once(onSecond, "First's words.") && once(onSecond, "Second's words."), onSecond);
    assert.ok(onSecond.indexOf("Second's words.") < onSecond.indexOf("First's words."), onSecond);

    merged = first.output().length;
    assert.doesNotMatch(await syncNow(second), /didn't complete/);
    await first.waitForOutput("IMPORT:", { from: merged, tries: 900 });
    await first.waitFor(pageHolds("Second's words."), { tries: 300 });
    assert.equal(await first.execute(pageText), onSecond);
  });
});

// In network namespaces of their own where this machine allows, each finding
// its own address; on loopback elsewhere.
describe("a device whose clock runs four minutes ahead", {
  skip: (!process.env.DISPLAY && "no display") || (!existsSync(FAKETIME) && "no libfaketime"),
}, () => {
  const AHEAD_S = 240;
  let namespaces;
  let right;
  let ahead;
  before(async () => {
    namespaces = twoNamespaces();
    const [rightPlace, aheadPlace] = namespaces?.devices ?? [];
    [right, ahead] = await Promise.all([
      startDevice("right", { netns: rightPlace }),
      startDevice("ahead", { clock: clockAhead(AHEAD_S), netns: aheadPlace }),
    ]);
    await Promise.all([unlock(right, PIN), unlock(ahead, PIN)]);
  });
  after(async () => {
    await Promise.all([right?.close(), ahead?.close()]);
    namespaces?.remove();
  });

  it("syncs on the first try, whichever device starts it, just after both started", async () => {
    const [rightNow, aheadNow] = await Promise.all([right.execute("return Date.now()"), ahead.execute("return Date.now()")]);
    assert.ok(Math.abs(aheadNow - rightNow - AHEAD_S * 1000) < 60_000, `the clocks are ${aheadNow - rightNow} ms apart`);

    const qr = await invoke(ahead, "sync_open_pairing_window", { pin: PIN });
    const reachable = namespaces ? qr : { ...qr, ip: "127.0.0.1" };
    const paired = await invoke(right, "sync_complete_pairing", { qrJson: JSON.stringify(reachable), pin: PIN });
    assert.equal(paired.success, true, paired.message);

    for (const device of [right, ahead]) {
      const toasts = await syncNow(device);
      assert.match(toasts, /Synced with /);
      assert.doesNotMatch(toasts, /didn't complete/);
    }
  });
});
