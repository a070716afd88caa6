// The crisis support page in Chromium, driven by the keyboard: the directory's
// filters, a safety plan typed and saved and read back after a reload, a crisis
// documented, and an accessibility scan of every tab.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;

async function press(locator, key = "Enter") {
  await locator.focus();
  await locator.press(key);
}

async function type(locator, text) {
  await locator.focus();
  await locator.page().keyboard.type(text);
}

describe("crisis support page", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("filters the directory, keeps a safety plan across a reload and documents a crisis, by keyboard", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    const open = async () => {
      await page.goto(server.url + "/crisis-support");
      await unlock(page, "97531");
      await closeFirstVisitScreens(page);
    };
    await open();
    await open();
    await page.getByRole("heading", { name: "Crisis Support" }).waitFor();
    assert.deepEqual(await axeViolations(page), []);

    const tab = (name) => page.getByRole("tab", { name });
    // Inactive tabs stay mounted but hidden; the shown one is the only tab panel.
    const panel = page.getByRole("tabpanel");
    await press(tab("Help"), "ArrowRight");
    await page.getByRole("tab", { name: "Resources", selected: true }).waitFor();
    await type(panel.getByLabel("Search"), "ptsd");
    await page.getByRole("heading", { name: "Veterans Crisis Line" }).waitFor();
    assert.equal(await page.getByRole("list", { name: "Crisis resources" }).getByRole("listitem").count(), 1);
    await panel.getByLabel("Search").fill("");
    await panel.getByLabel(/^Country/).selectOption("international");
    await page.getByText("No resources match your filters").waitFor();
    assert.deepEqual(await axeViolations(page), []);

    await press(tab("Resources"), "End");
    await press(tab("Insights"), "ArrowLeft");
    await press(tab("Track"), "ArrowLeft");
    await press(tab("Hope"), "ArrowLeft");
    await page.getByRole("tab", { name: "Safety", selected: true }).waitFor();
    await press(page.getByRole("button", { name: "Edit Plan" }));
    await type(panel.getByPlaceholder("Add warning sign..."), "Not sleeping");
    await page.keyboard.press("Enter");
    // Typed but never added: the save folds it in.
    await type(panel.getByPlaceholder("Add reason to live..."), "My niece");
    await type(panel.getByLabel("Contact name").nth(1), "Sam");
    await press(page.getByRole("button", { name: "Save Safety Plan" }));
    await page.getByText("Not saved yet", { exact: true }).waitFor();
    assert.equal(await page.getByRole("button", { name: "Save Changes" }).count(), 1);
    await type(panel.getByLabel("Phone number").nth(1), "5551234567");
    await press(page.getByRole("button", { name: "Save Safety Plan" }));
    await page.getByText("Safety plan updated 💜", { exact: true }).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/crisis-safety-plan.png`, fullPage: true });
    assert.deepEqual(await axeViolations(page), []);

    await page.reload();
    await unlock(page, "97531");
    await press(tab("Help"), "End");
    await press(tab("Insights"), "ArrowLeft");
    await press(tab("Track"), "ArrowLeft");
    await press(tab("Hope"), "ArrowLeft");
    for (const text of ["Not sleeping", "My niece", "Sam", "(555) 123-4567"]) await panel.getByText(text, { exact: true }).waitFor();

    await press(tab("Safety"), "ArrowRight");
    await page.getByText("Hope Reminder for You").waitFor();
    assert.deepEqual(await axeViolations(page), []);
    await press(tab("Hope"), "ArrowRight");
    await press(page.getByRole("button", { name: "Record Crisis Experience" }));
    await press(panel.getByLabel(/^Type of Crisis/), "ArrowDown");
    await panel.getByLabel(/^Type of Crisis/).selectOption("panic");
    await type(panel.getByLabel("Additional notes"), "Shaking at the bus stop");
    await press(page.getByRole("button", { name: "Save Entry" }));
    await page.getByText("Crisis entry saved with courage 💜", { exact: true }).waitFor();
    await panel.getByText("Shaking at the bus stop").waitFor();
    assert.deepEqual(await axeViolations(page), []);
    await press(tab("Track"), "ArrowRight");
    await page.getByText("Tracking 1 crisis experiences takes immense courage.", { exact: false }).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/crisis-insights.png`, fullPage: true });
    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
