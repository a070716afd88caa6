// The pages' model runner and document scan against the real desktop host and
// a small generated test model: the model loads on demand and answers, and
// none of its nonsense becomes a finding or an impression item. Skipped when
// the host was built without the language model or the test model was not
// generated.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { build } from "vite";
import { startDesktopSession } from "./webdriver.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const testModel = join(dirname(binary), "test-models", "tiny.gguf");

async function pageScript() {
  const output = await build({
    configFile: false,
    logLevel: "error",
    resolve: { alias: { "@": resolve(".") } },
    build: {
      write: false,
      minify: false,
      lib: { entry: resolve("tests/e2e/fixtures/scan-in-page.ts"), formats: ["iife"], name: "QuorvScan" },
    },
  });
  return [output].flat()[0].output[0].code;
}

const SOURCE = [
  "RADIOLOGY REPORT",
  "Findings: Mild degenerative disc disease at L4-L5 with small foraminal narrowing.",
  "Impression:",
  "1. Degenerative disc disease at L4-L5.",
].join("\n");

const skip = (!process.env.DISPLAY && "no display") || (!existsSync(testModel) && "no generated test model");

describe("document scan with the host's model", { skip }, () => {
  let session;
  before(async () => {
    const home = mkdtempSync(join(tmpdir(), "quorv-e2e-"));
    const models = join(home, "data", "com.plimbrook.quorvane", "models");
    mkdirSync(models, { recursive: true });
    copyFileSync(testModel, join(models, "medgemma-4b-it-Q3_K_M.gguf"));
    // Compute threads that sleep at barriers instead of spinning keep a busy
    // machine from starving generation.
    const env = { ...process.env, OMP_WAIT_POLICY: "passive", HOME: home, XDG_DATA_HOME: join(home, "data") };
    session = await startDesktopSession({ binary, env });
    await session.waitFor("return document.querySelector('h1') !== null");
  });
  after(async () => session?.close());

  it("loads the model on demand, generates, and drops the answer's lines as ungrounded", async () => {
    // Generation outlasts the driver's script time-out: start it, then poll.
    const start = "\nQuorvScan.scanWithHostModel(arguments[0]).then((r) => (window.__quorvScan = r), (e) => (window.__quorvScan = { error: String(e) }));";
    await session.execute((await pageScript()) + start, [SOURCE]);
    await session.waitFor("return window.__quorvScan !== undefined", { tries: 1200, every: 500 });
    const outcome = await session.execute("return window.__quorvScan");
    assert.equal(outcome.loaded, true, JSON.stringify(outcome));
    assert.equal(typeof outcome.answer, "string");
    assert.ok(outcome.scan, "the scan got an answer for its only chunk");
    const kept = [...outcome.scan.findings.map((f) => f.text), ...outcome.scan.impressionItems.map((i) => i.text)];
    assert.deepEqual(kept, [], "nothing the model made up is kept");
  });
});
