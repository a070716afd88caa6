// Four devices of one person, paired in a ring through the sync page (A–B,
// B–C, C–D, D–A), each writing a line a round into the same day's journal page
// and daily reflection and logging a seizure, then syncing round the ring:
// once nobody writes and everyone has synced again, all four hold the same
// texts, with every typed line in them exactly once, and every entry once.
// Then a provider changed on two devices at once keeps both devices' changes.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import jsQR from "jsqr";
import { namespacesOnOneNetwork } from "./netns.mjs";
import { startDesktopSession } from "./webdriver.mjs";
import { clickButton, showing, TYPE, unlock, writeJournalLine } from "./desktop-profile.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const PIN = "86420";
const NAMES = ["Ring A", "Ring B", "Ring C", "Ring D"];
const ROUNDS = 3;

const GO_TO = `history.pushState({}, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate")); return true;`;
// Marks the toasts shown now, so that the next one can be told from them.
const MARK_TOASTS = `for (const node of document.querySelectorAll("[role=status], [role=alert]")) node.dataset.seen = "1"; return true;`;
const newToast = (pattern) => `
  const texts = [...document.querySelectorAll("[role=status]:not([data-seen]), [role=alert]:not([data-seen])")].map((node) => node.textContent);
  return texts.find((text) => ${pattern}.test(text)) ?? false;`;
// The field under the label, and typing into it as React sees typing.
const fieldOf = (label) =>
  `[...document.querySelectorAll("label")].find((l) => l.querySelector("span")?.textContent.trim() === ${JSON.stringify(label)})?.querySelector("input, textarea")`;
const fill = (label, text) => `
  const field = ${fieldOf(label)};
  if (!field) return false;
  const prototype = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(prototype, "value").set.call(field, ${JSON.stringify(text)});
  field.dispatchEvent(new Event("input", { bubbles: true }));
  return true;`;
const valueOf = (label) => `return ${fieldOf(label)}?.value ?? null;`;
const shows = (label, shown = true) => `return (${fieldOf(label)} != null) === ${shown};`;
// Presses the first button whose words hold `words`, once it shows.
const pressHolding = (words) => `
  const button = [...document.querySelectorAll("button")].find((b) => b.textContent.includes(${JSON.stringify(words)}));
  if (!button || button.disabled) return false;
  button.click();
  return true;`;
const pressNamed = (name) => `
  const button = document.querySelector(${JSON.stringify(`button[aria-label="${name}"]`)});
  if (!button || button.disabled) return false;
  button.click();
  return true;`;

// The journal page's editor, and its text as the person sees it.
const EDITOR = "[role=textbox][contenteditable=true]";
const JOURNAL_OPEN = `return document.querySelector("${EDITOR}") !== null;`;
const JOURNAL_TEXT = `return document.querySelector("${EDITOR}").innerText;`;

const REFLECTION_FIELD = "textarea[aria-label='Your reflection']";
const REFLECTION_TEXT = `return document.querySelector("${REFLECTION_FIELD}")?.value ?? false;`;

// A device lists the other by the name it was given on the other's sync page.
async function startDevice(name, netns) {
  const home = mkdtempSync(join(tmpdir(), `quorv-e2e-ring-${name.at(-1)}-`));
  const session = await startDesktopSession({ binary, netns, env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") } });
  await unlock(session, PIN);
  await session.execute(GO_TO, ["/sync"]);
  await session.waitFor("return document.querySelector('#pairing-device-name') !== null", { tries: 300 });
  await session.execute(TYPE, ["#pairing-device-name", name]);
  return session;
}

// The pixels of the QR the sync page shows.
const QR_PIXELS = `
  const image = document.querySelector('img[alt="Pairing QR code"]');
  if (!image?.complete || image.naturalWidth === 0) return false;
  const canvas = document.createElement("canvas");
  canvas.width = image.naturalWidth;
  canvas.height = image.naturalHeight;
  const context = canvas.getContext("2d");
  context.drawImage(image, 0, 0);
  return { width: canvas.width, height: canvas.height, data: Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data) };`;

// `shower` shows its QR on its sync page; `scanner` reads it and completes
// the pairing, as its page does once its camera has read it.
async function pair(shower, scanner, scannerName, onLoopback) {
  await shower.waitFor(pressHolding("Show QR Code"), { tries: 200 });
  const { width, height, data } = await shower.waitFor(QR_PIXELS, { tries: 300 });
  const qr = JSON.parse(jsQR(Uint8ClampedArray.from(data), width, height).data);
  // Without namespaces the devices share this machine's network: loopback keeps every packet on it.
  const reachable = onLoopback ? { ...qr, ip: "127.0.0.1" } : qr;
  const answer = await scanner.executeAsync(
    `const [qrJson, pin, deviceName, done] = arguments;
     window.__QUORV__.invoke("sync_complete_pairing", { qrJson, pin, deviceName }).then(done, (error) => done({ success: false, message: String(error) }));`,
    [JSON.stringify(reachable), PIN, scannerName],
  );
  assert.equal(answer.success, true, answer.message);
  await shower.waitFor(showing(`Paired with ${scannerName}.`), { tries: 300 });
  await shower.execute(clickButton("Done"));
}

// Presses "Sync now" beside `peerName` on the sync page, and waits until this
// device merged what the peer sent back and the peer merged what it was sent.
async function syncWith(device, peer, peerName) {
  await device.execute(GO_TO, ["/sync"]);
  await device.execute(MARK_TOASTS);
  const merged = peer.output().length;
  await device.waitFor(
    `const row = [...document.querySelectorAll("li")].find((li) => li.textContent.includes(${JSON.stringify(peerName)}));
     const button = row && [...row.querySelectorAll("button")].find((b) => b.textContent.trim() === "Sync now");
     if (!button || button.disabled) return false;
     button.click();
     return true;`,
    { tries: 200 },
  );
  const toast = await device.waitFor(newToast(`/Synced with |didn't complete|Sync failed/`), { tries: 600 });
  assert.match(toast, /Synced with /, `syncing with ${peerName}: ${toast}`);
  await peer.waitForOutput("IMPORT: daily_data", { from: merged, tries: 900 });
}

async function openReflection(device) {
  await device.execute(GO_TO, ["/"]);
  await device.waitFor(
    `const button = [...document.querySelectorAll("button")].find((b) => ["Edit reflection", "Reflect on this"].includes(b.textContent.trim()));
     button?.click();
     return Boolean(button);`,
    { tries: 300 },
  );
  await device.waitFor(`return document.querySelector("${REFLECTION_FIELD}") !== null`, { tries: 300 });
}

async function writeReflectionLine(device, line) {
  await openReflection(device);
  const text = await device.execute(REFLECTION_TEXT);
  await device.execute(TYPE, [REFLECTION_FIELD, text ? `${text}\n${line}` : line]);
  await device.execute(clickButton("Save"));
  await device.waitFor(`return document.querySelector("${REFLECTION_FIELD}") === null`, { tries: 300 });
}

async function logSeizure(device, note) {
  await device.execute(GO_TO, ["/seizure"]);
  await device.execute(MARK_TOASTS);
  await device.waitFor(pressHolding("Tonic-Clonic"), { tries: 300 });
  await device.waitFor(pressHolding("Notes (Optional)"), { tries: 100 });
  await device.waitFor(fill("Notes", note));
  await device.execute(clickButton("Save Seizure Event"));
  await device.waitFor(newToast("/Seizure Recorded/"), { tries: 300 });
}

// The notes of the seizures on the history tab.
async function seizureNotes(device) {
  await device.execute(GO_TO, ["/seizure"]);
  await device.waitFor(
    `const tab = [...document.querySelectorAll("[role=tab]")].find((t) => t.textContent.trim() === "History");
     // The tabs switch as the pointer goes down.
     tab?.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0 }));
     return tab?.getAttribute("aria-selected") === "true";`,
    { tries: 300 },
  );
  const panel = `document.querySelector("[role=tabpanel][data-state=active]")`;
  const shown = await device.waitFor(`return ${panel}?.innerText.includes("Notes:") && ${panel}.innerText`, { tries: 300 });
  return shown.split("\n").filter((line) => line.startsWith("Notes:")).join("\n");
}

const timesIn = (text, words) => text.split(words).length - 1;
// How often each typed line stands in the text, and what else it holds. Lines
// typed at once at one place (the first lines of an empty page on two
// devices) may stand side by side without a break between them.
function linesIn(text, typedLines) {
  const rest = typedLines.reduce((left, line) => left.split(line).join("\n"), text);
  return { times: Object.fromEntries(typedLines.map((line) => [line, timesIn(text, line)])), rest: rest.trim() };
}

describe("four devices paired in a ring", { skip: !process.env.DISPLAY && "no display" }, () => {
  let namespaces;
  let devices = [];
  const typed = { journal: [], reflection: [], seizures: [] };
  before(async () => {
    namespaces = namespacesOnOneNetwork(NAMES.length);
    devices = await Promise.all(NAMES.map((name, i) => startDevice(name, namespaces?.devices[i])));
    for (const [i, device] of devices.entries()) {
      const next = (i + 1) % devices.length;
      await pair(device, devices[next], NAMES[next], !namespaces);
    }
  });
  after(async () => {
    await Promise.all(devices.map((device) => device.close()));
    namespaces?.remove();
  });

  // Round the ring: each device syncs with the next, once the one before has synced with it.
  const syncRoundTheRing = async () => {
    for (const [i, device] of devices.entries()) {
      const next = (i + 1) % devices.length;
      await syncWith(device, devices[next], NAMES[next]);
    }
  };

  for (let round = 1; round <= ROUNDS; round++) {
    it(`round ${round}: each device writes a line into the journal page and the reflection and logs a seizure, then syncs with the next`, async () => {
      await Promise.all(
        devices.map(async (device, i) => {
          const who = NAMES[i];
          const words = { journal: `${who} wrote in round ${round}.`, reflection: `${who} reflected in round ${round}.`, seizures: `${who} seized in round ${round}.` };
          await writeJournalLine(device, words.journal);
          await writeReflectionLine(device, words.reflection);
          await logSeizure(device, words.seizures);
          for (const [kind, text] of Object.entries(words)) typed[kind].push(text);
        }),
      );
      await syncRoundTheRing();
    });
  }

  it("after a round of syncs with no writing, every device holds the same texts, each typed line once, and every seizure once", async () => {
    await syncRoundTheRing();
    const held = [];
    for (const device of devices) {
      await device.execute(GO_TO, ["/journal"]);
      await device.waitFor(JOURNAL_OPEN, { tries: 300 });
      const journal = await device.execute(JOURNAL_TEXT);
      await openReflection(device);
      const reflection = await device.execute(REFLECTION_TEXT);
      await device.execute(clickButton("Cancel"));
      held.push({ journal, reflection, seizures: await seizureNotes(device) });
    }
    const report = JSON.stringify(Object.fromEntries(held.map((h, i) => [NAMES[i], h])), null, 1);
    for (const kind of ["journal", "reflection"]) {
      assert.deepEqual(new Set(held.map((h) => h[kind])).size, 1, `the ${kind} differs between devices: ${report}`);
      const { times, rest } = linesIn(held[0][kind], typed[kind]);
      const wrong = Object.entries(times).filter(([, n]) => n !== 1);
      assert.deepEqual(wrong, [], `lines of the ${kind} that do not stand once: ${report}`);
      assert.equal(rest, "", `the ${kind} holds more than what was typed: ${report}`);
    }
    for (const [i, { seizures }] of held.entries()) {
      for (const note of typed.seizures) assert.equal(timesIn(seizures, note), 1, `${NAMES[i]} shows "${note}" ${timesIn(seizures, note)} times: ${report}`);
    }
  });

  it("a provider whose phone and notes changed on one device and address and notes on another keeps all of it on both", async () => {
    const [first, second] = devices;
    const NAME = "Dr. Ring Provider";
    const openForm = async (device, button) => {
      await device.execute(GO_TO, ["/providers"]);
      await device.waitFor(button.startsWith("Edit ") ? pressNamed(button) : clickButton(button), { tries: 300 });
      await device.waitFor(shows("Provider Name *"), { tries: 100 });
    };
    const type = async (device, label, text) => assert.equal(await device.execute(fill(label, text)), true, label);
    const save = async (device, label) => {
      await device.execute(clickButton(label));
      await device.waitFor(shows("Provider Name *", false), { tries: 300 });
    };

    await openForm(first, "Add Your First Provider");
    for (const [label, text] of [["Provider Name *", NAME], ["Phone Number", "(555) 100-0001"], ["Full Address", "1 Old Road, Anytown"], ["Notes", "Seen since spring."]]) {
      await type(first, label, text);
    }
    await save(first, "Save Provider");
    await syncWith(first, second, NAMES[1]);

    await openForm(first, `Edit ${NAME}`);
    await type(first, "Phone Number", "(555) 200-0002");
    await type(first, "Notes", "Seen since spring.\nCalls back the same day.");
    await save(first, "Update Provider");
    await openForm(second, `Edit ${NAME}`);
    await type(second, "Full Address", "22 New Street, Anytown");
    await type(second, "Notes", "Seen since spring.\nParking behind the clinic.");
    await save(second, "Update Provider");

    await syncWith(first, second, NAMES[1]);
    await syncWith(second, first, NAMES[0]);
    for (const [i, device] of [first, second].entries()) {
      await openForm(device, `Edit ${NAME}`);
      const shown = {};
      for (const label of ["Phone Number", "Full Address", "Notes"]) shown[label] = await device.execute(valueOf(label));
      await device.execute(clickButton("Cancel"));
      const report = `${NAMES[i]} shows ${JSON.stringify(shown)}`;
      assert.equal(shown["Phone Number"], "(555) 200-0002", report);
      assert.equal(shown["Full Address"], "22 New Street, Anytown", report);
      for (const words of ["Seen since spring.", "Calls back the same day.", "Parking behind the clinic."]) {
        assert.equal(timesIn(shown.Notes, words), 1, report);
      }
    }
  });
});
