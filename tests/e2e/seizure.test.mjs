// The seizure log in Chromium, driven by the keyboard alone.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;

async function press(locator, key = "Enter") {
  await locator.focus();
  await locator.press(key);
}

describe("seizure log", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("adds, edits and deletes an entry by keyboard, warning without blocking the save", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    await page.goto(server.url + "/seizure");
    await unlock(page, "13579");
    await closeFirstVisitScreens(page);
    // The first-run screens end on home; the page itself opens on a fresh load.
    await page.goto(server.url + "/seizure");
    await unlock(page, "13579");
    await closeFirstVisitScreens(page);
    await page.getByRole("heading", { name: "⚡ Seizure Log" }).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/seizure-page.png`, fullPage: true });

    await press(page.getByRole("button", { name: /Tonic-Clonic/ }));
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("heading", { name: "⚡ Seizure Event" }).waitFor();
    assert.equal(await dialog.getByRole("alert").count(), 0);

    await press(dialog.getByRole("button", { name: "Duration", exact: true }));
    await press(dialog.getByLabel("Duration category"), "5");
    await dialog.getByRole("alert").getByText("🚨 Red flags detected").waitFor();
    await press(dialog.getByRole("button", { name: "Emergency markers (Optional)" }));
    assert.equal(await dialog.getByLabel("Status epilepticus (single seizure ≥5 min)").isChecked(), true);
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/seizure-dialog.png` });
    await press(dialog.getByRole("button", { name: /Overall severity/ }));
    await press(dialog.getByRole("radio", { name: /^1 of 10/ }), "End");
    await page.keyboard.press("ArrowLeft");
    await dialog.getByRole("button", { name: /Overall severity: 9/ }).waitFor();

    await press(dialog.getByRole("button", { name: "Save Seizure Event" }));
    await page.getByText("Seizure Recorded", { exact: true }).waitFor();
    await page.getByRole("heading", { name: "Today's Events (1)" }).waitFor();

    await press(page.getByRole("button", { name: "Edit Tonic-Clonic seizure" }));
    await press(dialog.getByRole("button", { name: "Notes (Optional)" }));
    await dialog.getByLabel("Notes").focus();
    await page.keyboard.type("after lunch");
    await press(dialog.getByRole("button", { name: "Update Seizure" }));
    await page.getByText("Seizure Updated", { exact: true }).waitFor();
    await press(page.getByRole("tab", { name: "History" }));
    await page.getByText("Notes: after lunch").waitFor();
    await page.getByText("Status epi.", { exact: true }).first().waitFor();
    await page.getByText("Critical", { exact: true }).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/seizure-history.png`, fullPage: true });
    await press(page.getByRole("tab", { name: "Analytics" }));
    await page.getByText(/^~[0-9.]+\/mo$/).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/seizure-analytics.png`, fullPage: true });

    await press(page.getByRole("tab", { name: "Add Event" }));
    await press(page.getByRole("button", { name: "Delete Tonic-Clonic seizure" }));
    await page.getByText("Seizure Deleted", { exact: true }).waitFor();
    await page.getByRole("heading", { name: /Today's Events/ }).waitFor({ state: "detached" });
    assert.deepEqual(errors, []);
    await page.close();
  });
});
