// The encrypted store inside the desktop web view: a reflection saved in one
// session is stored encrypted and reads back after a reload and a new unlock.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { startDesktopSession } from "./webdriver.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const PIN = "97531";
const REFLECTION = "Sat outside for ten minutes";

// Sets a field's value the way React sees typing.
const TYPE = `
  const [selector, text] = arguments;
  const field = document.querySelector(selector);
  const prototype = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(prototype, "value").set.call(field, text);
  field.dispatchEvent(new Event("input", { bubbles: true }));`;

const clickButton = (name) => `
  const button = [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === ${JSON.stringify(name)});
  button?.click();
  return button !== undefined;`;

// Closes first-visit screens until the dashboard's reflection card shows.
const UNTIL_REFLECTION = `
  for (const name of ["Got it", "I understand — continue", "Skip — Just Open the App", "Skip for now"]) {
    [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === name)?.click();
  }
  return document.body.textContent.includes("Daily Reflection");`;

const RAW_CONTENTS = `
  const done = arguments[0];
  const open = indexedDB.open("Quorvane_" + localStorage.getItem("qv.ns"));
  open.onsuccess = () => {
    const request = open.result.transaction("daily_data").objectStore("daily_data").getAll();
    request.onsuccess = () => { open.result.close(); done(request.result.map((row) => row.content)); };
  };`;

async function unlock(session, pin) {
  await session.waitFor("return document.querySelector('input[type=password]') !== null");
  await session.execute(TYPE, ["input[type=password]", pin]);
  await session.execute("document.querySelector('input[type=password]').form.requestSubmit()");
  await session.waitFor(UNTIL_REFLECTION, { tries: 200 });
}

describe("encrypted store in the desktop web view", { skip: !process.env.DISPLAY && "no display" }, () => {
  let session;
  before(async () => {
    const home = mkdtempSync(join(tmpdir(), "quorv-e2e-"));
    session = await startDesktopSession({ binary, env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") } });
  });
  after(async () => session?.close());

  it("stores a saved entry encrypted and reads it back after a reload", async () => {
    await unlock(session, PIN);
    await session.waitFor(clickButton("Reflect on this"));
    await session.execute(TYPE, ["textarea[aria-label='Your reflection']", REFLECTION]);
    await session.execute(clickButton("Save"));
    await session.waitFor(`return document.body.textContent.includes(${JSON.stringify(REFLECTION)})`);

    const contents = await session.executeAsync(RAW_CONTENTS);
    assert.ok(contents.length > 0);
    assert.ok(contents.every((content) => typeof content === "string" && content.startsWith("enc:v1:")));

    await session.navigate("quorv://localhost/");
    await unlock(session, PIN);
    await session.waitFor(`return document.body.textContent.includes(${JSON.stringify(REFLECTION)})`);
  });
});
