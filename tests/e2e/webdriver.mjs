// A small W3C WebDriver client for driving the desktop host through
// WebKitWebDriver: start the driver, open a session on our binary, run scripts.
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { setTimeout as sleep } from "node:timers/promises";

export async function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function request(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(json.value ?? json)}`);
  return json.value;
}

// Starts a private session bus (the host's tray and notifications live there)
// and resolves with its address and the daemon process.
export async function startSessionBus() {
  const daemon = spawn("dbus-daemon", ["--session", "--nofork", "--print-address=1"], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  const address = await new Promise((resolve, reject) => {
    let text = "";
    daemon.stdout.on("data", (d) => {
      text += d;
      if (text.includes("\n")) resolve(text.trim());
    });
    daemon.once("exit", (code) => reject(new Error(`dbus-daemon exited with ${code}`)));
  });
  return { address, stop: () => daemon.kill() };
}

// Ends the driver and everything it started, giving them a moment to exit cleanly.
async function endProcessGroup(child) {
  const signal = (name) => {
    try {
      process.kill(-child.pid, name);
    } catch {
      // already gone
    }
  };
  signal("SIGTERM");
  for (let i = 0; i < 30 && child.exitCode === null && child.signalCode === null; i++) await sleep(100);
  signal("SIGKILL");
  child.stdout?.destroy();
  child.stderr?.destroy();
}

// Starts WebKitWebDriver and a session whose browser is `binary`, on a private
// session bus (`session.busAddress`).
export async function startDesktopSession({ binary, env }) {
  const port = await freePort();
  const bus = await startSessionBus();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`, "--host=127.0.0.1"], {
    // Under Xvfb the web view composites through Mesa's software GL, whose
    // rasteriser now and then crashes the web content process and with it the
    // session; painting without compositing keeps GL out of the test runs.
    env: { WEBKIT_DISABLE_COMPOSITING_MODE: "1", ...env, DBUS_SESSION_BUS_ADDRESS: bus.address },
    stdio: ["ignore", "pipe", "pipe"],
    // Its own process group, so closing the session also ends the host it
    // started: a host left running would hold our pipes open for ever.
    detached: true,
  });
  let output = "";
  driver.stdout.on("data", (d) => (output += d));
  driver.stderr.on("data", (d) => (output += d));
  const base = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 100; i++) {
    try {
      await request(base, "GET", "/status");
      break;
    } catch {
      await sleep(100);
    }
  }
  const created = await request(base, "POST", "/session", {
    capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary, args: [] } } },
  });
  const id = created.sessionId;
  const session = {
    busAddress: bus.address,
    output: () => output,
    url: () => request(base, "GET", `/session/${id}/url`),
    navigate: (url) => request(base, "POST", `/session/${id}/url`, { url }),
    execute: (script, args = []) => request(base, "POST", `/session/${id}/execute/sync`, { script, args }),
    executeAsync: (script, args = []) => request(base, "POST", `/session/${id}/execute/async`, { script, args }),
    // Presses and releases each key in turn, as the keyboard would.
    keys: (...values) =>
      request(base, "POST", `/session/${id}/actions`, {
        actions: [{ type: "key", id: "keyboard", actions: values.flatMap((value) => [{ type: "keyDown", value }, { type: "keyUp", value }]) }],
      }),
    async waitFor(script, { tries = 100, every = 100 } = {}) {
      for (let i = 0; i < tries; i++) {
        const value = await session.execute(script).catch(() => undefined);
        if (value) return value;
        await sleep(every);
      }
      // Says where the page stood, so a time-out on a busy machine can be told
      // from a page that went somewhere else.
      const page = await session
        .execute("return location.pathname + ': ' + document.body.innerText.replace(/\\s+/g, ' ').slice(0, 600)")
        .catch((error) => `(page unreadable: ${error.message})`);
      throw new Error(`timed out waiting for: ${script}\n  page: ${page}\n  host said: ${output.slice(-2000)}`);
    },
    async close() {
      await request(base, "DELETE", `/session/${id}`).catch(() => {});
      await endProcessGroup(driver);
      bus.stop();
    },
  };
  return session;
}
