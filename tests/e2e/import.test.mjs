// The document importer in Chromium: a lab PDF is read, held for review,
// saved on approval, and a second import of the same file hits the
// duplicate check; the lab results page then shows the report.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { labPdf } from "./fixtures/lab-pdf.mjs";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const PIN = "86420";

function labPdfFile() {
  const path = join(mkdtempSync(join(tmpdir(), "quorv-import-")), "labs.pdf");
  writeFileSync(path, labPdf());
  return path;
}

describe("document import", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("saves nothing before approval, saves on approval and catches a second import of the same file", async () => {
    const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
    watchConsole(page);
    const pdf = labPdfFile();
    for (let visit = 0; visit < 2; visit++) {
      await page.goto(server.url + "/import");
      await unlock(page, PIN);
      await closeFirstVisitScreens(page);
    }
    await page.getByRole("heading", { name: "Import Medical Records" }).waitFor();
    // The report prints its date month first, as this user chose; with no choice made its date would be asked for.
    await page.evaluate(() => localStorage.setItem("quorv-date-format", "us"));
    const importOnce = async () => {
      await page.getByLabel("Choose files to import").setInputFiles(pdf);
      await page.getByText("✅ Found 0 medical events + 2 lab results").last().waitFor({ timeout: 60_000 });
      await page.getByRole("button", { name: "Review", exact: true }).click();
    };
    await importOnce();
    const review = page.getByRole("dialog");
    await review.getByText("Verify reading: Potassium of 6.9 mmol/L would be a medical emergency", { exact: false }).waitFor();
    assert.equal(await review.getByLabel("Collection date:").inputValue(), "2024-03-04");
    assert.deepEqual(await axeViolations(page), []);
    await review.getByRole("button", { name: "Continue Editing" }).click();
    await page.goto(server.url + "/lab-results");
    await unlock(page, PIN);
    await page.getByText("No lab results yet").waitFor();

    await page.goto(server.url + "/import");
    await unlock(page, PIN);
    await importOnce();
    await page.getByRole("button", { name: "Save Approved 2 labs" }).click();
    await page.getByText("Saved 2 lab results to your Labs dashboard • Added 1 item to your timeline (incl. 1 abnormal lab)").waitFor();

    await importOnce();
    await page.getByRole("button", { name: "Save Approved 2 labs" }).click();
    const gate = page.getByRole("dialog", { name: "Quick gut-check before saving" });
    await gate.getByText("2 of these results are already in your records", { exact: false }).waitFor();
    await gate.getByRole("button", { name: "Go back" }).click();

    await page.goto(server.url + "/lab-results");
    await unlock(page, PIN);
    await page.getByRole("button", { name: "labs.pdf" }).click();
    await page.getByRole("cell", { name: "Potassium", exact: true }).waitFor();
    assert.equal(await page.getByRole("button", { name: "labs.pdf" }).count(), 1);
    assert.deepEqual(await axeViolations(page), []);
    // On a phone the table's rows stand as blocks: nothing runs past the screen.
    await page.setViewportSize({ width: 390, height: 844 });
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 390);
    await page.close();
  });

  it("answers a click while a long pasted line is read, and refuses a paste of too many lines with a sentence", async () => {
    const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
    watchConsole(page);
    for (let visit = 0; visit < 2; visit++) {
      await page.goto(server.url + "/import");
      await unlock(page, PIN);
      await closeFirstVisitScreens(page);
    }
    // A paste of `piece` repeated, made in the page: typing megabytes would take minutes.
    const paste = async (piece, times) => {
      await page.getByRole("button", { name: "Paste Text" }).click();
      const dialog = page.getByRole("dialog");
      await dialog.getByLabel("Your notes").evaluate(
        (box, [piece, times]) => {
          const text = Array.from({ length: times }, (_, at) => piece.replace("#", String(at))).join("");
          Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value").set.call(box, text);
          box.dispatchEvent(new Event("input", { bubbles: true }));
        },
        [piece, times],
      );
      await dialog.getByRole("button", { name: "Parse & Extract" }).click();
      return dialog;
    };
    // Two megabytes on one line.
    const dialog = await paste("the patient was seen today and is doing well ", 45_000);
    await dialog.getByRole("button", { name: "Parsing..." }).waitFor();
    // The click is handled while the reading still runs: the page is not held up by it.
    await page.evaluate(() =>
      document.addEventListener("click", () => (window.clickSawParsing = document.body.innerText.includes("Parsing...")), { once: true, capture: true }),
    );
    await page.mouse.click(5, 5);
    await page.waitForFunction(() => window.clickSawParsing !== undefined);
    assert.equal(await page.evaluate(() => window.clickSawParsing), true);
    await page.getByRole("dialog").getByText(/^Review & Approve/).waitFor({ timeout: 120_000 });
    await page.getByRole("button", { name: "Continue Editing" }).click();

    const refused = await paste("note #\n", 100_000);
    await refused.getByText("This text has more than 20,000 lines", { exact: false }).waitFor();
    await page.close();
  });
});
