// The encrypted store inside the desktop web view: a reflection saved in one
// session is stored encrypted and reads back after a reload and a new unlock.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { startDesktopSession } from "./webdriver.mjs";
import { clickButton, typeInto, unlock } from "./desktop-profile.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const PIN = "97531";
const REFLECTION = "Sat outside for ten minutes";

const RAW_CONTENTS = `
  const done = arguments[0];
  const open = indexedDB.open("Quorvane_" + localStorage.getItem("qv.ns"));
  open.onsuccess = () => {
    const request = open.result.transaction("daily_data").objectStore("daily_data").getAll();
    request.onsuccess = () => { open.result.close(); done(request.result.map((row) => row.content)); };
  };`;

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
    await typeInto(session, "textarea[aria-label='Your reflection']", REFLECTION);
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
