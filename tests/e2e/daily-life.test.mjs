// The daily-life trackers in Chromium: the reproductive-health page logged by
// keyboard alone, its calendar marks, and the profile switch that hides the
// fertility features.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;
const PIN = "13579";

async function open(page, url) {
  await page.goto(url);
  await unlock(page, PIN);
  await closeFirstVisitScreens(page);
}

describe("reproductive health page", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("logs a day by keyboard, marks the calendar, and hides fertility features when the profile says so", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    const url = server.url + "/reproductive-health";
    await open(page, url);
    await open(page, url);
    await page.getByRole("heading", { name: /Reproductive Health/ }).waitFor();
    await page.evaluate(() => localStorage.setItem("quorv-confetti-level", "none"));

    // Menstrual tab, keys only: the LMP, a heavy flow, then save.
    await page.getByLabel("Date of LMP").focus();
    const today = new Date();
    await page.keyboard.type(`${String(today.getMonth() + 1).padStart(2, "0")}${String(today.getDate()).padStart(2, "0")}${today.getFullYear()}`);
    await page.getByRole("radio", { name: /Heavy/ }).focus();
    await page.keyboard.press("Space");
    await page.getByRole("button", { name: "💾 Save Menstrual Entry" }).focus();
    await page.keyboard.press("Enter");
    await page.getByText("🌙 Reproductive Health Entry Saved!", { exact: true }).waitFor();

    // Ovulation tab: a peak OPK with egg-white fluid.
    await page.getByRole("tab", { name: "Ovulation" }).focus();
    await page.keyboard.press("Enter");
    await page.getByRole("radio", { name: "Peak" }).focus();
    await page.keyboard.press("Enter");
    await page.getByRole("radio", { name: "Egg-white" }).focus();
    await page.keyboard.press("Enter");
    await page.getByRole("button", { name: "🌺 Save Fertility Entry" }).focus();
    await page.keyboard.press("Enter");
    await page.getByText("🌙 Reproductive Health Entry Saved!", { exact: true }).first().waitFor();

    await page.getByRole("tab", { name: "BBT Chart" }).click();
    await page.getByText(/OPK peak detected with egg-white CM/).waitFor();
    await page.getByRole("tab", { name: "Calendar" }).click();
    await page.getByText("of your cycle").waitFor();
    const marks = async () => ({
      menstrual: await page.locator(".rdp-root .bg-red-200").count(),
      fertile: await page.locator(".rdp-root .bg-green-200").count(),
      ovulation: await page.locator(".rdp-root .ring-purple-500").count(),
    });
    assert.deepEqual(await marks(), { menstrual: 1, fertile: 1, ovulation: 1 });
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/reproductive-calendar.png`, fullPage: true });
    assert.deepEqual(await axeViolations(page), []);

    // The profile hides fertility features: no second tab row, no fertile or ovulation marks, the history keeps the OPK.
    await page.evaluate(() => localStorage.setItem("quorv-hide-fertility-features", "true"));
    await open(page, url);
    await page.getByText("Track your menstrual cycle and reproductive wellness").waitFor();
    assert.equal(await page.getByRole("tab", { name: "Ovulation" }).count(), 0);
    assert.equal(await page.getByRole("tab", { name: "BBT Chart" }).count(), 0);
    await page.getByRole("tab", { name: "Calendar" }).click();
    await page.getByText("Menstrual Days").waitFor();
    assert.equal(await page.getByText("Fertile Days").count(), 0);
    assert.deepEqual(await marks(), { menstrual: 1, fertile: 0, ovulation: 0 });
    await page.getByRole("tab", { name: "History" }).click();
    await page.getByText("OPK:").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/reproductive-hidden.png`, fullPage: true });
    assert.deepEqual(errors, []);
    await page.close();
  });
});
