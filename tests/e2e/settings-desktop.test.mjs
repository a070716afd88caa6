// The settings' AI Access panel in the real desktop host, with a client of the
// protocol's own SDK: "Read only" chosen in the panel gives this profile its
// own token, which lets the client list the four tools and read entries; a
// profile level of off gets the refusal, and "Off" retires the token and stops
// the server.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { Client } from "@modelcontextprotocol/sdk/client/index.js";
import { StreamableHTTPClientTransport } from "@modelcontextprotocol/sdk/client/streamableHttp.js";
import { createRequire } from "node:module";
import { startDesktopSession } from "./webdriver.mjs";
import { unlock } from "./desktop-profile.mjs";
import { turnOnAiAccess } from "./ai-access-panel.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");

const clickText = (text) => `
  const target = [...document.querySelectorAll("button, label")].find((b) => b.textContent.trim().startsWith(${JSON.stringify(text)}));
  if (!target) return false;
  target.click();
  return true;`;

const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const KEY = { Tab: "\uE004", Enter: "\uE007", Space: "\uE00D", Escape: "\uE00C" };
const CARDS = ["Visual Settings", "Localization", "Data Management", "Notifications", "Tags", "Support & Info", "Print / Export", "Auto-lock in background", "AI Access (MCP)", "Updates"];

const SERIOUS_VIOLATIONS = `
  const done = arguments[0];
  window.axe.run(document, { resultTypes: ["violations"] }).then(
    (result) => done(result.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id)),
    (error) => done(["axe failed: " + error]));`;

async function connect(address, token) {
  const client = new Client({ name: "settings-e2e", version: "1.0.0" });
  const transport = new StreamableHTTPClientTransport(new URL(address), { requestInit: { headers: { Authorization: `Bearer ${token}` } } });
  await client.connect(transport);
  return client;
}

describe("AI Access panel in the desktop host", { skip: !process.env.DISPLAY && "no display" }, () => {
  let session;
  let dataDir;
  before(async () => {
    const home = mkdtempSync(join(tmpdir(), "quorv-e2e-settings-"));
    dataDir = join(home, "data", "com.plimbrook.quorvane");
    mkdirSync(dataDir, { recursive: true });
    writeFileSync(join(dataDir, "mcp_access.json"), JSON.stringify({ enabled: false, token: "", port: 0 }));
    session = await startDesktopSession({ binary, env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") } });
    await unlock(session, "35791");
  });
  after(async () => session?.close());

  it("opens every section by keyboard alone, each free of serious accessibility faults", async () => {
    await session.execute(`history.pushState(null, "", "/settings"); dispatchEvent(new PopStateEvent("popstate"));`);
    await session.waitFor(`return document.querySelector("h1")?.textContent === "Settings & Customization"`);
    await session.execute(AXE + "; return true;");
    for (const [index, card] of CARDS.entries()) {
      await session.execute("document.activeElement?.blur(); document.body.focus();");
      let reached = false;
      for (let step = 0; step < 40 && !reached; step++) {
        await session.keys(KEY.Tab);
        reached = await session.execute(`return (document.activeElement?.textContent ?? "").startsWith(${JSON.stringify(card)})`);
      }
      assert.ok(reached, `Tab reaches ${card}`);
      await session.keys(index % 2 ? KEY.Space : KEY.Enter);
      await session.waitFor(`return document.querySelector("[role=dialog]") !== null`);
      assert.deepEqual(await session.executeAsync(SERIOUS_VIOLATIONS), [], card);
      await session.keys(KEY.Escape);
      await session.waitFor(`return document.querySelector("[role=dialog]") === null`);
    }
  });

  it("lets a protocol client in at the level chosen for the profile", async () => {
    const { address, token } = await turnOnAiAccess(session, "Read only");
    assert.match(address, /^http:\/\/127\.0\.0\.1:\d+\/mcp$/);
    assert.equal(readFileSync(join(dataDir, "mcp_tokens.json"), "utf8").includes(token), false);

    const client = await connect(address, token);
    const { tools } = await client.listTools();
    assert.deepEqual(tools.map((tool) => tool.name).sort(), ["quorv_add_entry", "quorv_list_trackers", "quorv_read_entries", "quorv_today"]);
    const read = await client.callTool({ name: "quorv_read_entries", arguments: { start_date: "2026-01-01", end_date: "2026-01-31" } });
    assert.notEqual(read.isError, true, JSON.stringify(read.content));

    await session.execute(`localStorage.setItem("quorv-pref:" + localStorage.getItem("qv.ns") + ":quorv-mcp-profile-allowed", "false");`);
    const refused = await client.callTool({ name: "quorv_today", arguments: {} });
    assert.equal(refused.isError, true);
    assert.match(refused.content[0].text, /AI Access is off for the profile/);
    await client.close();

    await session.execute(clickText("Off"));
    await session.waitFor(`return !document.body.textContent.includes("Address")`);
    await assert.rejects(connect(address, token));
  });
});
