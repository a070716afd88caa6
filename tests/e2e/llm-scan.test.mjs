// The pages' model runner, document scan and importer against the real
// desktop host and a small generated test model: the model loads on demand
// and answers, none of its nonsense becomes a finding or an impression item,
// and an imported lab PDF is saved only on approval. Skipped when the host was
// built without the language model or the test model was not generated.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { clickButton, pastFirstVisit, showing, unlock } from "./desktop-profile.mjs";
import { labPdf } from "./fixtures/lab-pdf.mjs";
import { awaitInPage, pageScript, startSessionWithTestModel, testModelOf } from "./test-model.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const testModel = testModelOf(binary);

const SOURCE = [
  "RADIOLOGY REPORT",
  "Findings: Mild degenerative disc disease at L4-L5 with small foraminal narrowing.",
  "Impression:",
  "1. Degenerative disc disease at L4-L5.",
].join("\n");

const PIN = "86420";

// Hands the lab PDF to the importer's file input as a picked file.
const PICK_PDF = `
  const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
  const picked = new DataTransfer();
  picked.items.add(new File([bytes], "labs.pdf", { type: "application/pdf" }));
  const input = document.querySelector("input[aria-label='Choose files to import']");
  input.files = picked.files;
  input.dispatchEvent(new Event("change", { bubbles: true }));`;

const skip = (!process.env.DISPLAY && "no display") || (!existsSync(testModel) && "no generated test model");

describe("document scan with the host's model", { skip }, () => {
  let session;
  before(async () => (session = await startSessionWithTestModel(binary)));
  after(async () => session?.close());

  it("loads the model on demand, generates, and drops the answer's lines as ungrounded", async () => {
    const script = await pageScript("tests/e2e/fixtures/scan-in-page.ts", "QuorvScan");
    const outcome = await awaitInPage(session, script, "QuorvScan.scanWithHostModel(arguments[0])", [SOURCE]);
    assert.equal(outcome.loaded, true, JSON.stringify(outcome));
    assert.equal(typeof outcome.answer, "string");
    assert.ok(outcome.scan, "the scan got an answer for its only chunk");
    const kept = [...outcome.scan.findings.map((f) => f.text), ...outcome.scan.impressionItems.map((i) => i.text)];
    assert.deepEqual(kept, [], "nothing the model made up is kept");
  });

  // Three generations on two busy cores can pass the runner's five minutes a test.
  it("imports a lab PDF with AI parsing on: nothing saved before approval, saved on approval, a second import caught", { timeout: 900_000 }, async () => {
    // Pages are followed as links are, inside the one unlocked profile: what
    // this test reads back comes from the store, not from a fresh unlock.
    const open = async (path, until) => {
      await session.execute(`history.pushState(null, "", ${JSON.stringify(path)}); dispatchEvent(new PopStateEvent("popstate"));`);
      await session.waitFor(until, { tries: 300 });
    };
    const IMPORT_PAGE = pastFirstVisit("Import Medical Records");
    // Generation on a busy machine can take minutes.
    const slow = { tries: 1200, every: 500 };
    const importOnce = async () => {
      await session.waitFor(showing("AI model ready — upload unlocked."), slow);
      await session.execute(PICK_PDF, [Buffer.from(labPdf()).toString("base64")]);
      await session.waitFor("return /✅ Found \\d+ medical events? \\+ 2 lab results/.test(document.body.textContent)", slow);
      await session.waitFor(clickButton("Review"));
    };
    await unlock(session, PIN);
    // The report prints its date month first, as this user chose; with no choice made its date would be asked for.
    await session.execute("localStorage.setItem('quorv-date-format', 'us');");
    // The host holds the test model (it is not the size of the published file the page would download).
    await session.executeAsync("const done = arguments[0]; window.__QUORV__.invoke('llm_load_model', {}).then(done, done);");
    await open("/import", IMPORT_PAGE);
    await session.waitFor("const s = document.querySelector('#ai-parsing'); s?.click(); return Boolean(s);");
    await importOnce();
    await session.waitFor(showing("Verify reading: Potassium of 6.9 mmol/L would be a medical emergency"));
    await session.waitFor(clickButton("Continue Editing"));
    await session.waitFor(clickButton("Clear All"));
    await open("/lab-results", showing("No lab results yet"));
    await open("/timeline", showing("No medical events found"));

    await open("/import", IMPORT_PAGE);
    await importOnce();
    await session.waitFor(clickButton("Save Approved 2 labs"));
    await session.waitFor(showing("Saved 2 lab results to your Labs dashboard"), slow);
    await importOnce();
    await session.waitFor(clickButton("Save Approved 2 labs"));
    await session.waitFor(showing("2 of these results are already in your records"));
    await session.waitFor(clickButton("Go back"));

    await open("/timeline", showing("Abnormal labs: labs.pdf"));
    await open("/lab-results", clickButton("labs.pdf"));
    await session.waitFor(showing("Potassium"));
    const reports = "return [...document.querySelectorAll('button')].filter((b) => b.textContent.trim() === 'labs.pdf').length";
    assert.equal(await session.execute(reports), 1);
  });
});
