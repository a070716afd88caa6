// A small W3C WebDriver client for driving the desktop host through
// WebKitWebDriver: start the driver, open a session on our binary, run scripts.
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { basename } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { descendants, environmentOf } from "./processes.mjs";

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

// Runs `program` with `args`, inside the network namespace `netns` when one is named.
function spawnIn(netns, program, args, options) {
  return netns ? spawn("ip", ["netns", "exec", netns, program, ...args], options) : spawn(program, args, options);
}

// Starts a private session bus (the host's tray and notifications live there)
// and resolves with its address and the daemon process. Its socket is one of
// the network namespace's own, so a host in a namespace needs a bus started there.
export async function startSessionBus(netns) {
  const daemon = spawnIn(netns, "dbus-daemon", ["--session", "--nofork", "--print-address=1"], {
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

// Starts WebKitWebDriver with `args`, in its own process group, so ending the
// driver also ends the host it started: a host left running would hold our
// pipes open for ever. Resolves once the driver answers. The port is free when
// picked but may be taken before the driver binds it (other tests run side by
// side); a driver that exits without answering is started again on another.
async function startDriver(args, env, onOutput, { netns, address = "127.0.0.1" } = {}) {
  for (let attempt = 1; ; attempt++) {
    const port = await freePort();
    const child = spawnIn(netns, "WebKitWebDriver", [`--port=${port}`, `--host=${address}`, ...args], {
      env,
      stdio: ["ignore", "pipe", "pipe"],
      detached: true,
    });
    child.stdout.on("data", onOutput);
    child.stderr.on("data", onOutput);
    const base = `http://${address}:${port}`;
    const exited = () => child.exitCode !== null || child.signalCode !== null;
    for (let i = 0; i < 100 && !exited(); i++) {
      try {
        await request(base, "GET", "/status");
        if (!exited()) return { child, base };
      } catch {
        await sleep(100);
      }
    }
    if (!exited() || attempt === 3) return { child, base };
  }
}

// Starts WebKitWebDriver and a session whose browser is `binary`, on a private
// session bus (`session.busAddress`). With `netns` ({ name, address }) the
// driver, the bus and the host run in that network namespace, and the driver
// answers at `address`, one of the namespace's own.
export async function startDesktopSession({ binary, env, netns }) {
  const place = { netns: netns?.name, address: netns?.address };
  const bus = await startSessionBus(place.netns);
  // Under Xvfb the web view composites through Mesa's software GL, whose
  // rasteriser now and then crashes the web content process and with it the
  // session; painting without compositing keeps GL out of the test runs.
  const driverEnv = { WEBKIT_DISABLE_COMPOSITING_MODE: "1", ...env, DBUS_SESSION_BUS_ADDRESS: bus.address };
  let output = "";
  const onOutput = (d) => (output += d);
  const drivers = [await startDriver([], driverEnv, onOutput, place)];
  let { base } = drivers[0];
  let id = (await request(base, "POST", "/session", {
    capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary, args: [] } } },
  })).sessionId;
  const hostPid = () => descendants(drivers[0].child.pid).find((p) => p.name === basename(binary))?.pid;
  const session = {
    busAddress: bus.address,
    output: () => output,
    hostPid,
    url: () => request(base, "GET", `/session/${id}/url`),
    navigate: (url) => request(base, "POST", `/session/${id}/url`, { url }),
    execute: (script, args = []) => request(base, "POST", `/session/${id}/execute/sync`, { script, args }),
    executeAsync: (script, args = []) => request(base, "POST", `/session/${id}/execute/async`, { script, args }),
    // Presses and releases each key in turn, as the keyboard would.
    keys: (...values) =>
      request(base, "POST", `/session/${id}/actions`, {
        actions: [{ type: "key", id: "keyboard", actions: values.flatMap((value) => [{ type: "keyDown", value }, { type: "keyUp", value }]) }],
      }),
    // The driver ends its session when the web content process dies, though
    // the host lives on: a second driver attaches to the running host through
    // the inspector server the first one gave it, and this session carries on there.
    async reattach() {
      const target = environmentOf(hostPid()).WEBKIT_INSPECTOR_SERVER;
      const attached = await startDriver([`--target=${target}`], driverEnv, onOutput, place);
      drivers.push(attached);
      base = attached.base;
      id = (await request(base, "POST", "/session", { capabilities: {} })).sessionId;
    },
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
    // Waits until the host's output (the page's console included) holds the
    // text, at or after the position `from` of it.
    async waitForOutput(text, { from = 0, tries = 300, every = 100 } = {}) {
      for (let i = 0; i < tries; i++) {
        if (output.indexOf(text, from) >= 0) return;
        await sleep(every);
      }
      throw new Error(`timed out waiting for the output: ${text}\n  host said: ${output.slice(-2000)}`);
    },
    async close() {
      await request(base, "DELETE", `/session/${id}`).catch(() => {});
      for (const driver of [...drivers].reverse()) await endProcessGroup(driver.child);
      bus.stop();
    },
  };
  return session;
}
