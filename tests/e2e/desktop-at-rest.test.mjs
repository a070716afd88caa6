// What a stolen disk shows: after a session in the desktop host with a custom
// tracker, a tagged entry and a tag of the tag manager, none of the names the
// person typed stands in the profile's files, as bytes or as UTF-16, nor in
// the host's output (which carries the page's console). The same for words
// typed into the dashboard's gear and self-care lists and a routine's name,
// which are kept outside the records, in every file the host leaves.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { startDesktopSession } from "./webdriver.mjs";
import { clickButton, PASTE_PICTURE, showing, TYPE, unlock } from "./desktop-profile.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");

// A desktop host whose every file lies under a new temporary home.
async function startInHome(home) {
  const env = { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data"), XDG_CONFIG_HOME: join(home, "config") };
  return { home, session: await startDesktopSession({ binary, env }) };
}
const startInFreshHome = () => startInHome(mkdtempSync(join(tmpdir(), "quorv-e2e-")));
const PIN = "80246";
const TRACKER = "Tremorqz Diary";
const ENTRY_TAG = "flarezq";
const MANAGED_TAG = "gloomqz";
const WORDS = ["tremorqz", ENTRY_TAG, MANAGED_TAG];

// Picks an option of a select the way React sees it.
const CHOOSE = `
  const [selector, value] = arguments;
  const select = document.querySelector(selector);
  Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(select, value);
  select.dispatchEvent(new Event("change", { bubbles: true }));`;

// Tabs switch on a pressed mouse button, not on a click.
const openTab = (name) => `
  const tab = [...document.querySelectorAll("[role=tab]")].find((t) => t.textContent.trim() === ${JSON.stringify(name)});
  if (!tab) return false;
  tab.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0 }));
  return true;`;

// Client-side navigation keeps the profile unlocked.
const go = (path) => `history.pushState({}, "", ${JSON.stringify(path)}); dispatchEvent(new PopStateEvent("popstate"));`;

const clickMatching = (selector, pattern) => `
  const element = [...document.querySelectorAll(${JSON.stringify(selector)})].find((e) => ${pattern}.test(e.textContent.trim()));
  if (!element) return false;
  element.click();
  return true;`;

function filesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return filesUnder(path);
    return entry.isFile() ? [path] : [];
  });
}

// The file's text as single bytes and as UTF-16 from either byte, lower-cased.
function readings(path) {
  const bytes = readFileSync(path);
  return [bytes.toString("latin1"), bytes.toString("utf16le"), bytes.subarray(1).toString("utf16le")].map((text) => text.toLowerCase());
}

// Each of the words that stands in one of the files, as "word in path".
function wordsIn(files, words) {
  return files.flatMap((path) => words.filter((word) => readings(path).some((text) => text.includes(word))).map((word) => `${word} in ${path}`));
}

describe("health words at rest in the desktop host", { skip: !process.env.DISPLAY && "no display" }, () => {
  let session;
  let home;
  before(async () => ({ home, session } = await startInFreshHome()));
  after(async () => session?.close());

  it("keeps tracker names and tags out of the profile's files and the console", async () => {
    await unlock(session, PIN);

    await session.execute(go("/forge"));
    await session.waitFor(showing("Tracker Details"));
    await session.execute(TYPE, ["input[placeholder='e.g., Custom Pain Tracker']", TRACKER]);
    await session.execute(CHOOSE, ["label select", "number"]);
    await session.waitFor(clickMatching("button[data-term='Pain']", /^Add as Number$/));
    await session.waitFor(openTab("Save & Deploy"));
    await session.waitFor(clickButton("Deploy Tracker"));
    await session.waitFor(showing(`${TRACKER} has been added to your CUSTOM section!`));

    await session.execute(go("/custom"));
    await session.waitFor(clickMatching("a[href^='/custom-tracker']", new RegExp(TRACKER)));
    await session.waitFor("return document.querySelector(\"main input[inputmode=decimal]\") !== null", { tries: 300 });
    await session.execute(TYPE, ["main input[inputmode=decimal]", "4"]);
    await session.waitFor(clickButton("Save Today's Data"));
    await session.waitFor(showing(" data saved for "));

    await session.execute(go("/brain-fog"));
    await session.waitFor(clickButton("Log Brain Fog Symptoms"));
    await session.waitFor(clickMatching("[role=dialog] button", /^Brain Fog Level/));
    await session.waitFor(clickMatching("[role=dialog] [role=radio]", /^7/));
    await session.waitFor(clickMatching("[role=dialog] button", /^Cognitive Symptoms/));
    await session.waitFor(clickMatching("[role=dialog] label", /Can't find the right words/));
    await session.waitFor(clickMatching("[role=dialog] button", /^Tags/));
    await session.waitFor("return document.querySelector(\"[role=dialog] input[placeholder='Add a tag...']\") !== null");
    await session.execute(TYPE, ["[role=dialog] input[placeholder='Add a tag...']", ENTRY_TAG]);
    await session.waitFor(clickMatching("[role=dialog] button", /^Add$/));
    await session.waitFor(`return document.querySelector("[aria-label='Remove ${ENTRY_TAG} tag']") !== null`);
    await session.waitFor(clickButton("Save Entry"));
    await session.waitFor(showing("Entry Saved!"));

    await session.execute(go("/settings?section=tags"));
    await session.waitFor("return document.querySelector(\"input[placeholder='Enter tag name']\") !== null");
    await session.execute(TYPE, ["input[placeholder='Enter tag name']", MANAGED_TAG]);
    await session.waitFor(clickButton("Add Tag"));
    await session.waitFor(showing(MANAGED_TAG));

    // What was typed is there to be read with the PIN.
    await session.execute(go("/brain-fog"));
    await session.waitFor(showing(ENTRY_TAG));
    const output = session.output().toLowerCase();
    await session.close();
    session = undefined;

    const files = filesUnder(home).filter((path) => statSync(path).size > 0);
    const stores = files.filter((path) => /indexeddb/i.test(path));
    assert.ok(stores.length > 0, "the profile's IndexedDB files are found");
    // The files are read as they should be: the row keys stay in clear.
    assert.ok(stores.some((path) => readings(path).some((text) => text.includes("brain-fog"))), "a row key in clear is found");
    assert.deepEqual(wordsIn(files, WORDS), []);
    assert.deepEqual(WORDS.filter((word) => output.includes(word)), []);
  });
});

describe("words typed outside the records at rest in the desktop host", { skip: !process.env.DISPLAY && "no display" }, () => {
  const GEAR = "pensqzgear";
  const SELF_CARE = "stretchqzcare";
  const ROUTINE = "eveningqzroutine";
  let session;
  let home;
  before(async () => ({ home, session } = await startInFreshHome()));
  after(async () => session?.close());

  it("keeps the gear list, the self-care list and routine names out of every file", async () => {
    await unlock(session, PIN);
    // The self-care list takes new items in its edit mode.
    const clickLabelled = (label) => `const b = document.querySelector(${JSON.stringify(`button[aria-label='${label}']`)}); b?.click(); return Boolean(b);`;
    for (const [placeholder, word, button, opener] of [
      ["Add gear item (meds, kid stuff, etc.)", GEAR, "Add gear item"],
      ["Add self-care item...", SELF_CARE, "Add self-care item", "Edit self-care items"],
    ]) {
      if (opener) await session.waitFor(clickLabelled(opener), { tries: 300 });
      await session.waitFor(`return document.querySelector(${JSON.stringify(`input[placeholder='${placeholder}']`)}) !== null`, { tries: 300 });
      await session.execute(TYPE, [`input[placeholder='${placeholder}']`, word]);
      await session.waitFor(clickLabelled(button));
      await session.waitFor(showing(word));
    }

    await session.execute(go("/routines"));
    await session.waitFor(clickButton("Create your first routine"));
    await session.waitFor("return document.querySelector(\"[role=dialog] input[placeholder='Morning, Night, Pre-Meal…']\") !== null");
    await session.execute(TYPE, ["[role=dialog] input[placeholder='Morning, Night, Pre-Meal…']", ROUTINE]);
    await session.waitFor(clickMatching("[role=dialog] button.text-left", /Pain/));
    await session.waitFor(clickButton("Create routine"));
    await session.waitFor(showing(ROUTINE));

    // Read back after a reload and a new unlock: kept, and only sealed on disk.
    await session.execute(go("/"));
    await session.execute("location.reload(); return true");
    await unlock(session, PIN);
    await session.waitFor(showing(GEAR));
    await session.waitFor(showing(SELF_CARE));
    await session.execute(go("/routines"));
    await session.waitFor(showing(ROUTINE));
    const output = session.output().toLowerCase();
    await session.close();
    session = undefined;

    const words = [GEAR, SELF_CARE, ROUTINE];
    const files = filesUnder(home).filter((path) => statSync(path).size > 0);
    assert.ok(files.some((path) => /localstorage/i.test(path)), "the web view's local-storage file is found");
    assert.deepEqual(wordsIn(files, words), []);
    assert.deepEqual(words.filter((word) => output.includes(word)), []);
  });
});

// A one-pixel PNG with the marker after its end, where an image reader ignores it.
const PICTURE_MARKER = "qzpicturebytes";
const markedPicture = () => Buffer.concat([Buffer.from("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==", "base64"), Buffer.from(PICTURE_MARKER)]).toString("base64");

describe("a pasted picture at rest in the desktop host", { skip: !process.env.DISPLAY && "no display" }, () => {
  const NAME_MARKER = "qzpicturename";
  let session;
  let home;
  before(async () => ({ home, session } = await startInFreshHome()));
  after(async () => session?.close());

  it("keeps the picture's bytes and file name out of every file, and shows it again after an unlock", async () => {
    const picture = "return document.querySelector('[role=textbox] img[alt=\"Pasted image\"]') !== null";
    await unlock(session, PIN);
    await session.execute(go("/journal"));
    await session.waitFor("return document.querySelector('[role=textbox][contenteditable=true]') !== null", { tries: 300 });
    await session.execute(PASTE_PICTURE, [markedPicture(), `${NAME_MARKER}.png`]);
    await session.waitFor(picture, { tries: 300 });
    await session.waitForOutput("📝 Auto-saved: ");

    await session.execute(go("/"));
    await session.execute("location.reload(); return true");
    await unlock(session, PIN);
    await session.execute(go("/journal"));
    await session.waitFor(picture, { tries: 300 });
    const output = session.output().toLowerCase();
    await session.close();
    session = undefined;

    const words = [PICTURE_MARKER, NAME_MARKER];
    const files = filesUnder(home).filter((path) => statSync(path).size > 0);
    assert.ok(files.some((path) => /indexeddb/i.test(path)), "the profile's IndexedDB files are found");
    assert.deepEqual(wordsIn(files, words), []);
    assert.deepEqual(words.filter((word) => output.includes(word)), []);
  });
});

describe("About You at rest in the desktop host", { skip: !process.env.DISPLAY && "no display" }, () => {
  const NAME = "robinqzname";
  const OLD = { "quorv-personalization-gender": "nonbinaryqzold", "quorv-personalization-pronouns-custom": "zeqz/zirqz" };
  const NAME_BOX = "input[placeholder='What should we call you?']";
  let session;
  let home;
  before(async () => ({ home, session } = await startInFreshHome()));
  after(async () => session?.close());

  it("keeps a typed name, and the values an earlier version kept in clear, out of every file", async () => {
    await unlock(session, PIN);
    const namespace = await session.execute("return Object.keys(localStorage).find((k) => k.startsWith('quorv-pref:'))?.split(':')[1] ?? null");
    assert.ok(namespace, "the profile's preferences are found");
    // As an earlier version kept them: in clear, and written more than once.
    for (const [key, word] of Object.entries(OLD)) {
      for (const round of ["", "-again"]) await session.execute("localStorage.setItem(arguments[0], arguments[1]); return true", [`quorv-pref:${namespace}:${key}`, word + round]);
      await session.execute("localStorage.setItem(arguments[0], arguments[1]); return true", [`quorv-pref:${namespace}:${key}`, word]);
    }
    const openAboutYou = async () => {
      await session.execute(go("/customize"));
      await session.waitFor(clickMatching("button[aria-expanded=false]", /About You/), { tries: 300 });
      await session.waitFor(`return document.querySelector(${JSON.stringify(NAME_BOX)}) !== null`);
    };
    await openAboutYou();
    await session.execute(TYPE, [NAME_BOX, NAME]);

    // The next unlock seals the old values, and the next start rewrites the files.
    await session.execute(go("/"));
    await session.execute("location.reload(); return true");
    await unlock(session, PIN);
    await openAboutYou();
    await session.waitFor(`return document.querySelector(${JSON.stringify(NAME_BOX)})?.value === ${JSON.stringify(NAME)}`, { tries: 300 });
    const firstOutput = session.output();
    await session.close();
    ({ session } = await startInHome(home));
    await session.waitForOutput("Rewrote 1 local-storage file(s)");
    await unlock(session, PIN);
    await openAboutYou();
    await session.waitFor(`return document.querySelector(${JSON.stringify(NAME_BOX)})?.value === ${JSON.stringify(NAME)}`, { tries: 300 });
    await session.waitFor(`return [...document.querySelectorAll("input")].some((box) => box.value === ${JSON.stringify(OLD["quorv-personalization-gender"])})`);
    const output = (firstOutput + session.output()).toLowerCase();
    await session.close();
    session = undefined;

    const words = [NAME, ...Object.values(OLD)];
    const files = filesUnder(home).filter((path) => statSync(path).size > 0);
    assert.ok(files.some((path) => /localstorage/i.test(path)), "the web view's local-storage file is found");
    assert.deepEqual(wordsIn(files, words), []);
    assert.deepEqual(words.filter((word) => output.includes(word)), []);
  });
});
