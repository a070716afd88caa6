// Two tracker shapes in Chromium by keyboard alone, each read back after a
// reload: the bathroom day list (kidney red flags, "+1", one filter for
// History and Analytics) and the thyroid page, a one-row-per-entry tracker.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;
const PIN = "24680";

/** Focuses the control and presses keys on it, as a keyboard user would after tabbing there. */
async function press(locator, ...keys) {
  await locator.focus();
  for (const key of keys) await locator.page().keyboard.press(key);
}

async function typeInto(locator, text) {
  await locator.focus();
  await locator.page().keyboard.type(text);
}

async function openPage(page, url, heading) {
  await page.goto(url);
  await unlock(page, PIN);
  await closeFirstVisitScreens(page);
  await page.goto(url);
  await unlock(page, PIN);
  await closeFirstVisitScreens(page);
  await page.getByRole("heading", { name: heading }).waitFor();
}

/** A reload locks the profile: unlock again and wait for the page. */
async function reopen(page, heading) {
  await page.reload();
  await unlock(page, PIN);
  await page.getByRole("heading", { name: heading }).waitFor();
}

describe("digestive and endocrine trackers", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("logs bathroom entries by keyboard, flags the kidneys, counts a repeat and reads them back", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    await openPage(page, server.url + "/bathroom", "🚽 Potty Talk");
    const dialog = page.getByRole("dialog");

    await press(page.getByRole("button", { name: /^💩 Normal/ }), "Enter");
    await dialog.getByRole("heading", { name: "🚽 Log a Potty Adventure" }).waitFor();
    await press(dialog.getByRole("button", { name: "💩 Bowel detail" }), "Enter");
    await press(dialog.getByLabel("Bristol scale — closest match (Optional)"), "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown");
    await press(dialog.getByRole("button", { name: "Save Entry" }), "Enter");
    await page.getByRole("heading", { name: "Today (1)" }).waitFor();

    await press(page.getByRole("button", { name: /^🚽 Urinary/ }), "Enter");
    await press(dialog.getByRole("button", { name: "🚽 Urinary detail" }), "Enter");
    await press(dialog.getByLabel("Pattern"), "ArrowDown", "ArrowDown", "ArrowDown");
    await typeInto(dialog.getByLabel("Visits today"), "5");
    await press(dialog.getByLabel("🌡️ Fever present"), "Space");
    await press(dialog.getByLabel("🩸 Blood in urine"), "Space");
    await press(dialog.getByLabel("🚨 Flank / lower-back pain (kidney area)"), "Space");
    const alert = dialog.getByRole("alert");
    await alert.getByText(/^• UTI symptoms \+ fever \+ flank pain/).waitFor();
    await alert.getByText(/^• Blood in urine \+ flank pain — possible kidney/).waitFor();
    await alert.getByText("💪 While you wait:").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/bathroom-dialog.png` });
    assert.deepEqual(await axeViolations(page), []);
    await press(dialog.getByRole("button", { name: "Save Entry" }), "Enter");
    await page.getByText("🚽 Logged", { exact: true }).first().waitFor();
    await page.getByRole("heading", { name: "Today (2)" }).waitFor();

    await press(page.getByRole("button", { name: "Add one more Urinary" }), "Enter");
    await page.getByText("+1 logged (×6)", { exact: true }).waitFor();
    await page.getByText(/ · again at \d\d:\d\d$/).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/bathroom-log.png`, fullPage: true });

    await reopen(page, "🚽 Potty Talk");
    await page.getByRole("heading", { name: "Today (2)" }).waitFor();
    await page.getByText("×6", { exact: true }).waitFor();
    await press(page.getByRole("tab", { name: "Log" }), "ArrowRight");
    await page.getByText("Painful / burning (ouch) + fever + flank pain").waitFor();
    await page.getByText("Bristol 4", { exact: true }).waitFor();
    await press(page.getByLabel("Episode type"), "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown");
    await page.getByText("Bristol 4", { exact: true }).waitFor({ state: "detached" });
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/bathroom-history.png`, fullPage: true });
    // The History tab's type filter also narrows the Analytics tab.
    await press(page.getByRole("tab", { name: "History" }), "ArrowRight");
    const tile = (label) => page.getByText(label, { exact: true }).locator("..");
    await tile("ER visits").waitFor();
    assert.equal(await tile("Entries").innerText(), "1\nEntries");
    assert.equal(await tile("Urinary").innerText(), "1\nUrinary");
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/bathroom-analytics.png`, fullPage: true });

    assert.deepEqual(errors, []);
    await page.close();

    if (!SHOTS) return;
    const phone = await browser.newPage({ viewport: { width: 390, height: 844 } });
    await openPage(phone, server.url + "/bathroom", "🚽 Potty Talk");
    const closeMenu = phone.getByRole("button", { name: "Close menu" });
    if (await closeMenu.isVisible()) await press(closeMenu, "Enter");
    await closeMenu.waitFor({ state: "hidden" });
    await phone.screenshot({ path: `${SHOTS}/bathroom-log-phone.png`, fullPage: true });
    await press(phone.getByRole("button", { name: /🚨 Red flag/ }), "Enter");
    await press(phone.getByRole("dialog").getByRole("button", { name: "💩 Bowel detail" }), "Enter");
    await phone.screenshot({ path: `${SHOTS}/bathroom-dialog-phone.png` });
    await phone.close();
  });

  it("logs a thyroid lab result by keyboard and reads it back after a reload", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    await openPage(page, server.url + "/thyroid", "Thyroid Tracker");
    await press(page.getByRole("button", { name: /^🧪 Lab Results/ }), "Enter");
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("heading", { name: "Log Thyroid Event" }).waitFor();
    await typeInto(dialog.getByLabel("TSH", { exact: true }), "7.5");
    await typeInto(dialog.getByLabel("Notes", { exact: true }), "Morning draw");
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/thyroid-dialog.png` });
    await press(dialog.getByRole("button", { name: "Save", exact: true }), "Enter");
    await page.getByText("🧪 Event Saved", { exact: true }).waitFor();

    await reopen(page, "Thyroid Tracker");
    await page.getByRole("heading", { name: /^Today's Events/ }).waitFor();
    await press(page.getByRole("tab", { name: "Log" }), "ArrowRight");
    await page.getByText("Morning draw").waitFor();
    await page.getByText(/TSH:? 7\.5/).first().waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/thyroid-history.png`, fullPage: true });
    assert.deepEqual(errors, []);
    await page.close();
  });
});
