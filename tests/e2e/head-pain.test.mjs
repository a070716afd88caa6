// The head pain page in Chromium: the second page built on the tracker layer.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;

describe("head pain page", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("flags a worst-of-life episode, ticks multi-rescue for two triptans and shows the saved episode", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    await page.goto(server.url + "/head-pain");
    await unlock(page, "24680");
    await closeFirstVisitScreens(page);
    await page.goto(server.url + "/head-pain");
    await unlock(page, "24680");
    await closeFirstVisitScreens(page);
    await page.getByRole("heading", { name: "🧠 Skull Says No" }).waitFor();

    await page.getByRole("button", { name: /Worst of Life/ }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("heading", { name: "🧠 Head Pain Episode" }).waitFor();
    const alert = dialog.getByRole("alert");
    await alert.getByText(/possible subarachnoid hemorrhage/).waitFor();
    await alert.getByText(/Do NOT take blood thinners, aspirin, or NSAIDs/).waitFor();
    await dialog.getByRole("button", { name: "🚨 Red flag check" }).click();
    assert.equal(await dialog.getByLabel('🚨 "Worst headache of my life"').isChecked(), true);

    await dialog.getByRole("button", { name: "Pain — not reported" }).click();
    await dialog.getByRole("radio", { name: /^7 of 10/ }).click();
    await dialog.getByRole("button", { name: /Pain: 7\/10/ }).waitFor();
    await dialog.getByRole("button", { name: "Treatments (0)" }).click();
    assert.equal(await dialog.getByLabel("Multiple rescue meds needed (e.g., Nurtec + Imitrex)").count(), 0);
    await dialog.getByLabel("Sumatriptan").check();
    await dialog.getByLabel("Rizatriptan").check();
    assert.equal(await dialog.getByLabel("Multiple rescue meds needed (e.g., Nurtec + Imitrex)").isChecked(), true);
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/head-pain-dialog.png` });
    assert.deepEqual(await axeViolations(page), []);

    await dialog.getByRole("button", { name: "Save Head Pain Episode" }).click();
    await page.getByText("🧠 Head Pain Logged", { exact: true }).waitFor();
    await page.getByRole("heading", { name: "Today's Episodes (1)" }).waitFor();
    await page.getByText("WHOL", { exact: true }).waitFor();
    await page.getByText("Multi-rescue", { exact: true }).waitFor();

    await page.getByRole("tab", { name: "History" }).click();
    await page.getByText("Treatments: sumatriptan, rizatriptan").waitFor();
    await page.getByRole("tab", { name: "Analytics" }).click();
    await page.getByText("Episode type breakdown").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/head-pain-analytics.png`, fullPage: true });
    assert.deepEqual(errors, []);
    await page.close();
  });
});
