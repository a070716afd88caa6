// The desktop host when its web content process is killed: it says so on its
// error output, stays up and loads the page again, which opens locked (the
// keys lived in the killed process); the profile unlocks with its entry.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { startDesktopSession } from "./webdriver.mjs";
import { clickButton, showing, TYPE, unlock } from "./desktop-profile.mjs";
import { descendants, isRunning } from "./processes.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const PIN = "86420";
const REFLECTION = "Walked to the corner shop and back";
const ENDED = "[quorv-shell] the web content process ended (crash); reloading the page";
const REFLECTION_SAVED = `
  return document.querySelector("textarea[aria-label='Your reflection']") === null &&
    document.body.textContent.includes(${JSON.stringify(REFLECTION)});`;

describe("web content process ending under the desktop host", { skip: !process.env.DISPLAY && "no display" }, () => {
  let session;
  before(async () => {
    const home = mkdtempSync(join(tmpdir(), "quorv-e2e-webproc-"));
    session = await startDesktopSession({ binary, env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") } });
  });
  after(async () => session?.close());

  it("reloads the page locked, and the profile unlocks with its entry", async () => {
    await unlock(session, PIN);
    await session.waitFor(clickButton("Reflect on this"));
    // The editor opens once the stored answer is read.
    await session.waitFor("return document.querySelector(\"textarea[aria-label='Your reflection']\") !== null");
    await session.execute(TYPE, ["textarea[aria-label='Your reflection']", REFLECTION]);
    await session.execute(clickButton("Save"));
    await session.waitFor(REFLECTION_SAVED);

    const host = session.hostPid();
    const webProcesses = descendants(host).filter((p) => p.name === "WebKitWebProcess");
    assert.ok(webProcesses.length > 0, "the host runs a web content process");
    for (const { pid } of webProcesses) process.kill(pid, "SIGKILL");

    for (let i = 0; i < 300 && !session.output().includes(ENDED); i++) await sleep(100);
    assert.ok(session.output().includes(ENDED), `the host says so:\n${session.output().slice(-2000)}`);
    assert.ok(isRunning(host), "the host is still running");

    await session.reattach();
    assert.equal(session.hostPid(), host);
    await session.waitFor(showing("Enter your PIN to access your secure data"), { tries: 300 });
    await unlock(session, PIN);
    await session.waitFor(REFLECTION_SAVED, { tries: 300 });
  });
});
