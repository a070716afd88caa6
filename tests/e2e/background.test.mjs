// Background mode with the real desktop host: closing the window hides it while
// background mode is on, the tray brings it back, and "Quit" or a close with
// background mode off ends the process with exit code 0, once the words typed
// into the journal just before are stored. The tray is driven over the
// session bus exactly as a tray host drives it.
import { after, describe, it } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { chmodSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { promisify } from "node:util";
import { setTimeout as sleep } from "node:timers/promises";
import { startDesktopSession } from "./webdriver.mjs";
import { TYPE_LINE_AT_END, unlock } from "./desktop-profile.mjs";

const run = promisify(execFile);
const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");

const INVOKE = `
  const [command, args, done] = arguments;
  window.__QUORV__.invoke(command, args).then(
    (value) => done({ ok: true, value }),
    (error) => done({ ok: false, error }));`;

// Starts the host through a wrapper that records its exit code in a file.
async function startHost(home = mkdtempSync(join(tmpdir(), "quorv-bg-"))) {
  const exitFile = join(home, "exit-code");
  rmSync(exitFile, { force: true });
  const wrapper = join(home, "host.sh");
  writeFileSync(wrapper, `#!/bin/sh\n"${binary}" "$@"\necho $? > "${exitFile}"\n`);
  chmodSync(wrapper, 0o755);
  const session = await startDesktopSession({
    binary: wrapper,
    env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data"), XDG_CONFIG_HOME: join(home, "config") },
  });
  await session.waitFor("return document.querySelector('h1') !== null");
  const gdbus = async (...args) => (await run("gdbus", ["call", "--address", session.busAddress, ...args])).stdout;
  const trayName = async () => {
    for (let i = 0; i < 50; i++) {
      const names = await gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
        "--method", "org.freedesktop.DBus.ListNames");
      const found = names.match(/org\.kde\.StatusNotifierItem-[0-9-]+/);
      if (found) return found[0];
      await sleep(100);
    }
    throw new Error("the tray icon never appeared on the bus");
  };
  const name = await trayName();
  return {
    session,
    invoke: (command, args = {}) => session.executeAsync(INVOKE, [command, args]),
    visibility: () => session.execute("return document.visibilityState"),
    // Not awaited: with background mode off the process ends before it could answer.
    requestClose: () =>
      session.execute("window.__QUORV__.invoke('test_request_close', {}); return true").catch(() => false),
    tray: (method) => gdbus("--dest", name, "--object-path", "/StatusNotifierItem", "--method",
      `org.kde.StatusNotifierItem.${method}`, "0", "0"),
    async menu(label) {
      const layout = await gdbus("--dest", name, "--object-path", "/MenuBar", "--method",
        "com.canonical.dbusmenu.GetLayout", "--", "0", "-1", "@as []");
      const id = layout.match(new RegExp(`\\((\\d+), \\{'label': <'${label}'>`))[1];
      return gdbus("--dest", name, "--object-path", "/MenuBar", "--method", "com.canonical.dbusmenu.Event",
        "--", id, "clicked", "<0>", "0");
    },
    async exitCode() {
      for (let i = 0; i < 100; i++) {
        if (existsSync(exitFile)) return Number(readFileSync(exitFile, "utf8").trim());
        await sleep(100);
      }
      return undefined;
    },
    alive: () => !existsSync(exitFile),
  };
}

async function waitForVisibility(host, state) {
  for (let i = 0; i < 50; i++) {
    if ((await host.visibility()) === state) return;
    await sleep(100);
  }
  assert.fail(`the page never became ${state}`);
}

describe("background mode", { skip: !process.env.DISPLAY && "no display" }, () => {
  const sessions = [];
  after(async () => Promise.all(sessions.map((s) => s.close())));

  it("hides on close, comes back on a tray left click, and quits with 0 from the menu", async () => {
    const host = await startHost();
    sessions.push(host.session);
    assert.deepEqual(await host.invoke("set_background_mode", { enabled: true }), { ok: true, value: null });
    await waitForVisibility(host, "visible");

    await host.session.execute("window.__ticks = 0; setInterval(() => window.__ticks++, 100); return true");
    await host.requestClose();
    await waitForVisibility(host, "hidden");
    const ticks = await host.session.execute("return window.__ticks");
    // A second of the page's timers running on while the host stays up.
    await host.session.waitFor(`return window.__ticks >= ${ticks + 10}`, { tries: 300 });
    assert.equal(host.alive(), true);

    await host.tray("ContextMenu");  // a right click opens the menu only
    await sleep(300);
    assert.equal(await host.visibility(), "hidden");

    await host.tray("Activate");
    await waitForVisibility(host, "visible");

    await host.menu("Quit");
    assert.equal(await host.exitCode(), 0);
  });

  it("ends with 0 on close while background mode is off, and refuses a string flag", async () => {
    const host = await startHost();
    sessions.push(host.session);
    const refused = await host.invoke("set_background_mode", { enabled: "true" });
    assert.equal(refused.ok, false);
    assert.match(refused.error, /^invalid args `enabled` for command `set_background_mode`: /);

    await host.requestClose();
    assert.equal(await host.exitCode(), 0);
  });

  it("stores the journal's last words, typed within its auto-save pause, before a close or Quit ends it", async () => {
    const PIN = "35791";
    const home = mkdtempSync(join(tmpdir(), "quorv-bg-"));
    const editor = "document.querySelector('[role=textbox][contenteditable=true]')";
    const openJournal = async (host) => {
      await host.session.execute(`history.pushState({}, "", "/journal"); dispatchEvent(new PopStateEvent("popstate")); return true;`);
      await host.session.waitFor(`return ${editor} !== null`, { tries: 300 });
    };
    const restart = async () => {
      const host = await startHost(home);
      sessions.push(host.session);
      await unlock(host.session, PIN);
      await openJournal(host);
      return host;
    };
    let host = await restart();
    const lines = [];
    for (const [line, end] of [
      ["Typed just before the close.", () => host.requestClose()],
      ["Typed just before Quit.", () => host.menu("Quit")],
    ]) {
      await host.session.execute(TYPE_LINE_AT_END, [line]);
      lines.push(line);
      await end();
      assert.equal(await host.exitCode(), 0);
      host = await restart();
      assert.equal(await host.session.execute(`return ${editor}.innerText`), lines.join("\n"));
    }
  });
});
