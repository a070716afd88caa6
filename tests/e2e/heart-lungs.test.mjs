// The heart, lung and nerve tracker pages in Chromium, driven by keyboard:
// each day-list page adds, edits and deletes an entry.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;

/** Focuses the control and presses a key on it, as a keyboard user would after tabbing there. */
const press = (locator, key = "Enter") => locator.press(key);
async function typeInto(locator, text) {
  await locator.focus();
  await locator.page().keyboard.press("ControlOrMeta+A");
  await locator.page().keyboard.type(text);
}

describe("heart, lung and nerve pages", () => {
  let server;
  let browser;
  let page;
  let errors;
  before(async () => {
    ({ server, browser } = await openWebBuild());
    page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
    errors = watchConsole(page);
    await page.goto(server.url + "/cardiac");
    await unlock(page, "13579");
    await closeFirstVisitScreens(page);
  });
  after(async () => {
    await page?.close();
    await closeWebBuild({ server, browser });
  });

  it("cardiac: flags a fast chest-pain event live, saves it, edits it and deletes it", async () => {
    await page.goto(server.url + "/cardiac");
    await unlock(page, "13579");
    await closeFirstVisitScreens(page);
    await page.getByRole("heading", { name: "❤️ Heart Drama" }).waitFor();

    await press(page.getByRole("button", { name: /Chest Pain Chest pain, pressure/ }));
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("heading", { name: "🫀 Cardiac Event" }).waitFor();
    await press(dialog.getByRole("button", { name: "Vitals at Event (Optional)" }));
    await typeInto(dialog.getByLabel("Peak HR (bpm)"), "185");
    await dialog.getByRole("alert").getByText("Sustained HR ≥180 bpm — call 911").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/cardiac-dialog.png` });
    assert.deepEqual(await axeViolations(page), []);
    await press(dialog.getByRole("button", { name: "Save Cardiac Event" }));
    await page.getByText("💔 Event Saved", { exact: true }).waitFor();
    await page.getByRole("heading", { name: "Today's Events (1)" }).waitFor();

    await press(page.getByRole("button", { name: /^Edit Chest Pain/ }));
    await dialog.getByRole("button", { name: "Vitals at Event (Optional)" }).waitFor();
    await press(dialog.getByRole("button", { name: "Vitals at Event (Optional)" }));
    await typeInto(dialog.getByLabel("Peak HR (bpm)"), "120");
    await press(dialog.getByRole("button", { name: "Update Event" }));
    await page.getByText("Event Updated", { exact: true }).waitFor();
    await page.getByText(/Peak HR 120/).waitFor();

    await press(page.getByRole("tab", { name: "History" }), "Enter");
    await page.getByRole("heading", { name: "90-Day Cardiac History (1 events)" }).waitFor();
    await press(page.getByRole("tab", { name: "Analytics" }), "Enter");
    await page.getByText("Events by Type").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/cardiac-analytics.png`, fullPage: true });
    await press(page.getByRole("tab", { name: "Add Event" }), "Enter");
    await press(page.getByRole("button", { name: /^Delete Chest Pain/ }));
    await page.getByText("Event Deleted", { exact: true }).waitFor();
    assert.equal(await page.getByRole("heading", { name: /Today's Events/ }).count(), 0);
    assert.deepEqual(errors, []);
  });
});
