// The AI-access road through the real desktop host: an AI client's tool call
// on the loopback endpoint reaches a listener in the page as
// "quorv:mcp-request", and the page's `mcp_respond` comes back as the result.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { startDesktopSession } from "./webdriver.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
let token;

const INVOKE = `
  const [command, args, done] = arguments;
  window.__QUORV__.invoke(command, args).then(
    (value) => done({ ok: true, value }),
    (error) => done({ ok: false, error }));`;

// A stand-in for the page side of AI access: answers every tool call with its name and arguments.
const ANSWER_TOOL_CALLS = `
  window.__QUORV__.listen("quorv:mcp-request", ({ id, tool, args }) => {
    window.__QUORV__.invoke("mcp_respond", { id, ok: true, result: { tool, args } });
  });
  return true;`;

async function rpc(port, message, bearer = token) {
  const response = await fetch(`http://127.0.0.1:${port}/mcp`, {
    method: "POST",
    headers: { authorization: `Bearer ${bearer}`, "content-type": "application/json" },
    body: JSON.stringify(message),
  });
  return { status: response.status, body: await response.text() };
}

describe("AI access through the desktop host", { skip: !process.env.DISPLAY && "no display" }, () => {
  let session;
  let port;
  before(async () => {
    const home = mkdtempSync(join(tmpdir(), "quorv-e2e-mcp-"));
    const dataDir = join(home, "data", "com.plimbrook.quorvane");
    mkdirSync(dataDir, { recursive: true });
    writeFileSync(join(dataDir, "mcp_access.json"), JSON.stringify({ enabled: true, token: "", port: 0 }));
    session = await startDesktopSession({ binary, env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") } });
    await session.waitFor("return document.querySelector('h1') !== null");
  });
  after(async () => session?.close());

  it("runs the server that the settings file switched on, and issues a profile's token once", async () => {
    const status = await session.executeAsync(INVOKE, ["mcp_get_status", {}]);
    assert.equal(status.ok, true);
    assert.equal(status.value.running, true);
    assert.equal("token" in status.value, false);
    port = status.value.port;
    assert.equal(status.value.url, `http://127.0.0.1:${port}/mcp`);
    const issued = await session.executeAsync(INVOKE, ["mcp_issue_token", { previous: null, level: "read" }]);
    assert.equal(issued.ok, true);
    token = issued.value.token;
    assert.match(token, /^[0-9a-f]{64}$/);
  });

  it("relays a tool call to the page and returns its answer", async () => {
    assert.equal(await session.execute(ANSWER_TOOL_CALLS), true);
    const answer = await rpc(port, {
      jsonrpc: "2.0",
      id: 1,
      method: "tools/call",
      params: { name: "quorv_read_entries", arguments: { start_date: "2026-01-01", end_date: "2026-01-02" } },
    });
    assert.equal(answer.status, 200);
    const expected = { args: { end_date: "2026-01-02", start_date: "2026-01-01" }, tool: "quorv_read_entries" };
    assert.deepEqual(JSON.parse(answer.body).result, {
      content: [{ text: JSON.stringify(expected, null, 2), type: "text" }],
      structuredContent: expected,
    });
  });

  it("refuses a wrong token and, once switched off, stops listening", async () => {
    assert.equal((await rpc(port, { id: 1, method: "ping" }, "wrong")).status, 401);
    const off = await session.executeAsync(INVOKE, ["mcp_set_enabled", { enabled: false }]);
    assert.deepEqual(off.value, { enabled: false, port: null, running: false, url: null });
    // The listener sees its stop flag between connections: it is gone once a ping is refused.
    const ping = () => rpc(port, { id: 1, method: "ping" });
    for (let tries = 0; tries < 50 && (await ping().then(() => true, () => false)); tries++) await sleep(100);
    await assert.rejects(ping());
  });
});
