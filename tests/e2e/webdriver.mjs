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

// Starts WebKitWebDriver and a session whose browser is `binary`.
export async function startDesktopSession({ binary, env }) {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`, "--host=127.0.0.1"], {
    env,
    stdio: ["ignore", "pipe", "pipe"],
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
    output: () => output,
    url: () => request(base, "GET", `/session/${id}/url`),
    navigate: (url) => request(base, "POST", `/session/${id}/url`, { url }),
    execute: (script, args = []) => request(base, "POST", `/session/${id}/execute/sync`, { script, args }),
    executeAsync: (script, args = []) => request(base, "POST", `/session/${id}/execute/async`, { script, args }),
    async waitFor(script, { tries = 100, every = 100 } = {}) {
      for (let i = 0; i < tries; i++) {
        const value = await session.execute(script).catch(() => undefined);
        if (value) return value;
        await sleep(every);
      }
      throw new Error(`timed out waiting for: ${script}`);
    },
    async close() {
      await request(base, "DELETE", `/session/${id}`).catch(() => {});
      driver.kill();
    },
  };
  return session;
}
