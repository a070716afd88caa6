// The PDF text reader shipped with the pages: its module and worker are served
// at the site root, and read a document's text and glyphs in Chromium and in
// the desktop host under its content-security policy (no eval, scripts from
// 'self' only).
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { minimalPdf } from "../support/minimalPdf.mjs";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { startDesktopSession } from "./webdriver.mjs";

const pdfBase64 = Buffer.from(
  minimalPdf([[{ x: 72, y: 700, text: "Potassium 7.1 mmol/L" }], [{ x: 72, y: 700, text: "Impression" }]]),
).toString("base64");

// Opens the document the way the pages do and answers each page's texts.
async function readInPage(base64) {
  const reader = await import(location.origin + "/pdf.min.mjs");
  reader.GlobalWorkerOptions.workerSrc = location.origin + "/pdf.worker.min.mjs";
  const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const options = { data, useWorkerFetch: false, disableAutoFetch: false, isEvalSupported: false, enableXfa: false, useWasm: false };
  const document = await reader.getDocument(options).promise;
  const pages = [];
  for (let number = 1; number <= document.numPages; number++) {
    const page = await document.getPage(number);
    const content = await page.getTextContent();
    // The pages place each glyph from the drawing operations: they must come through here too.
    const drawn = await page.getOperatorList({ annotationMode: reader.AnnotationMode.DISABLE });
    const glyphs = drawn.fnArray.flatMap((fn, index) => (fn === reader.OPS.showText ? drawn.argsArray[index][0] : []));
    const glyphText = glyphs.map((glyph) => (typeof glyph === "object" ? glyph.unicode : "")).join("");
    pages.push({ text: content.items.map((item) => item.str).join(""), glyphText });
  }
  return pages;
}

const expected = [
  { text: "Potassium 7.1 mmol/L", glyphText: "Potassium 7.1 mmol/L" },
  { text: "Impression", glyphText: "Impression" },
];

describe("PDF reader in the web build", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("reads the pages' text and glyphs through its worker", async () => {
    const page = await browser.newPage();
    await page.goto(server.url + "/");
    assert.deepEqual(await page.evaluate(readInPage, pdfBase64), expected);
    await page.close();
  });
});

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");

describe("PDF reader in the desktop host", { skip: !process.env.DISPLAY && "no display" }, () => {
  let session;
  before(async () => {
    const home = mkdtempSync(join(tmpdir(), "quorv-e2e-"));
    session = await startDesktopSession({ binary, env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") } });
    await session.waitFor("return document.querySelector('h1') !== null");
  });
  after(async () => session?.close());

  it("reads the pages' text and glyphs from the embedded assets", async () => {
    const script = `const done = arguments[1];
      (${readInPage.toString()})(arguments[0]).then(done, (error) => done({ error: String(error) }));`;
    assert.deepEqual(await session.executeAsync(script, [pdfBase64]), expected);
  });
});
