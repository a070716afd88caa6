// A tracker built in the Forge, logged from a routine run and read back in
// its history, all by keyboard, in Chromium.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;
const PIN = "86420";

describe("custom tracker in a routine", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("builds and deploys a tracker, runs it in a routine, and finds the entry in History", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    for (let visit = 0; visit < 2; visit++) {
      await page.goto(server.url + "/forge");
      await unlock(page, PIN);
      await closeFirstVisitScreens(page);
    }
    const press = (locator, key = "Enter") => locator.press(key);

    await page.getByPlaceholder("e.g., Custom Pain Tracker").pressSequentially("Knees");
    await page.getByRole("combobox", { name: "Add as" }).selectOption("number");
    await press(page.locator("button[data-term='Pain']", { hasText: "Add as Number" }));
    await press(page.getByRole("tab", { name: "Save & Deploy" }));
    await press(page.getByRole("button", { name: "Deploy Tracker" }));
    await page.getByText("Knees has been added to your CUSTOM section!", { exact: true }).waitFor();

    await press(page.getByRole("navigation", { name: "Main" }).getByRole("link", { name: /Routines/ }));
    await press(page.getByRole("button", { name: "Create your first routine" }));
    const dialog = page.getByRole("dialog");
    await dialog.getByPlaceholder("Morning, Night, Pre-Meal…").pressSequentially("Morning");
    await press(dialog.getByRole("button", { name: "🔧 Custom (1)" }));
    await press(dialog.getByRole("button", { name: "Knees", exact: true }));
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/routine-editor.png` });
    assert.deepEqual(await axeViolations(page), []);
    await press(dialog.getByRole("button", { name: "Create routine" }));
    await press(page.getByRole("button", { name: "Run" }));

    await page.getByText("0 of 1 done today").waitFor();
    await press(page.getByRole("group", { name: "Knees" }).getByRole("link", { name: "Log now" }));
    const bar = page.getByRole("navigation", { name: "Routine" });
    await bar.getByText("Step 1 of 1").waitFor();
    await page.getByRole("textbox", { name: "Pain" }).pressSequentially("4");
    await press(page.getByRole("button", { name: "Save Today's Data" }));
    await page.getByText(/^Knees data saved for/).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/custom-tracker-in-routine.png`, fullPage: true });

    await press(page.getByRole("tab", { name: "History" }));
    await page.getByRole("tabpanel").getByText("Pain:").waitFor();
    assert.equal(await page.getByRole("tabpanel").locator("dd").first().textContent(), "4");

    await press(bar.getByRole("link", { name: "📋 Morning" }));
    await page.getByText("All done ✓").waitFor();
    await page.getByText(/^Logged today/).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/routine-run.png`, fullPage: true });
    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
