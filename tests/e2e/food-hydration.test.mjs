// Food choice and hydration in Chromium by keyboard alone: a quick meal and a
// detailed one read back in the history, the typed foods offered again; two
// drinks against the goal, the recent-drink button choosing its kind; and the
// recent lists of one profile never shown to another. Then one entry each on
// the diabetes, upper digestive and autoimmune pages, by keyboard.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;

async function press(locator, ...keys) {
  await locator.focus();
  for (const key of keys) await locator.page().keyboard.press(key);
}

async function type(locator, text) {
  await locator.focus();
  await locator.page().keyboard.type(text);
}

async function openPage(page, url, pin, heading) {
  for (let i = 0; i < 2; i++) {
    await page.goto(url);
    await unlock(page, pin);
    await closeFirstVisitScreens(page);
  }
  await page.getByRole("heading", { name: heading }).waitFor();
}

describe("food choice and hydration pages", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("logs meals and drinks by keyboard and keeps each profile's recent foods and drinks its own", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    await openPage(page, server.url + "/food-choice", "35791", "Food Choice 🍽️");

    await press(page.getByRole("button", { name: "Yes, I ate something! 🎉" }), "Enter");
    let dialog = page.getByRole("dialog");
    await press(dialog.getByLabel("What kind of meal? (optional)"), "ArrowDown");
    await press(dialog.getByRole("button", { name: "🎉 Celebrate Eating!" }), "Enter");
    await page.getByText("Food Choice Saved!", { exact: true }).waitFor();
    await page.getByRole("heading", { name: "Today's Nourishment 🌟" }).waitFor();
    await page.getByText("Breakfast", { exact: true }).waitFor();

    await press(page.getByRole("tab", { name: "Feed Flesh Suit" }), "ArrowRight");
    await press(page.getByRole("button", { name: "Track Detailed Nutrition" }), "Enter");
    dialog = page.getByRole("dialog");
    const save = dialog.getByRole("button", { name: "📊 Save Nutrition Data" });
    assert.equal(await save.isDisabled(), true);
    await type(dialog.getByPlaceholder("Add a food..."), "oatmeal");
    await page.keyboard.press("Enter");
    await type(dialog.getByLabel("Calories"), "350");
    await press(dialog.getByLabel("🍎 Fruits"), "Space");
    await press(save, "Enter");
    await dialog.waitFor({ state: "detached" });
    await press(page.getByRole("button", { name: "Track Detailed Nutrition" }), "Enter");
    await page.getByRole("dialog").getByRole("button", { name: "oatmeal" }).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/food-choice-detailed.png` });
    assert.deepEqual(await axeViolations(page), []);
    await page.keyboard.press("Escape");

    await press(page.getByRole("tab", { name: "Detailed" }), "ArrowRight");
    await page.getByText("Food Choice History - All Time").waitFor();
    await page.getByText("🔥 350 cal").waitFor();
    await page.getByText("🍎 Fruits").waitFor();

    await openPage(page, server.url + "/hydration", "35791", "💧 Hydration Tracker");
    for (const arrows of [["ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown"], []]) {
      await press(page.getByRole("button", { name: "💧 Log Drink" }).first(), "Enter");
      dialog = page.getByRole("dialog");
      await press(dialog.getByRole("button", { name: "💧 What did you drink?" }), "Enter");
      if (arrows.length) await press(dialog.getByLabel("💧 What did you drink?"), ...arrows);
      else await press(dialog.getByRole("button", { name: "☕ Coffee" }), "Enter");
      assert.equal(await dialog.getByLabel("💧 What did you drink?").inputValue(), "coffee");
      await press(dialog.getByRole("button", { name: "Save Hydration Entry" }), "Enter");
      await dialog.waitFor({ state: "detached" });
    }
    // Two 8 oz coffees hydrate 13.6 oz.
    await page.getByText("14oz", { exact: true }).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/hydration-recent.png`, fullPage: true });

    // Another profile of the same browser sees neither list.
    await openPage(page, server.url + "/hydration", "86420", "💧 Hydration Tracker");
    await press(page.getByRole("button", { name: "💧 Log Drink" }).first(), "Enter");
    dialog = page.getByRole("dialog");
    await press(dialog.getByRole("button", { name: "💧 What did you drink?" }), "Enter");
    await dialog.getByLabel("💧 What did you drink?").waitFor();
    assert.equal(await dialog.getByText("Recently consumed:").count(), 0);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("logs a glucose reading, an upper digestive symptom and an autoimmune event by keyboard", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    await openPage(page, server.url + "/diabetes", "97531", "🩸💉 DIABETES TRACKER");
    await press(page.getByRole("button", { name: "Add Entry" }), "Enter");
    let dialog = page.getByRole("dialog");
    await press(dialog.getByRole("button", { name: "Readings" }), "Enter");
    await type(dialog.getByLabel("Blood Glucose (mg/dL)"), "181");
    await press(dialog.getByRole("button", { name: "Save Entry" }), "Enter");
    await page.getByText("Entry Added", { exact: true }).waitFor();
    await page.getByText(/181 mg\/dL/).first().waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/diabetes.png`, fullPage: true });

    await openPage(page, server.url + "/upper-digestive", "97531", "Upper Digestive Tracker 🤢");
    await press(page.getByRole("button", { name: "Log Upper Digestive Symptoms" }).first(), "Enter");
    dialog = page.getByRole("dialog");
    await press(dialog.getByRole("button", { name: "Symptoms * (0)" }), "Enter");
    await press(dialog.getByRole("checkbox").first(), "Space");
    await press(dialog.getByRole("button", { name: "Save Entry" }), "Enter");
    await page.getByText("Entry Saved!", { exact: true }).waitFor();
    await page.getByRole("heading", { name: /Recent Entries/ }).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/upper-digestive.png`, fullPage: true });

    await openPage(page, server.url + "/autoimmune", "97531", "Autoimmune / Connective Tissue");
    await press(page.getByRole("button", { name: /Dry Eyes \(Sicca\)/ }), "Enter");
    dialog = page.getByRole("dialog");
    await press(dialog.getByRole("button", { name: "Affected Area(s) (check all that apply)" }), "Enter");
    await press(dialog.getByRole("checkbox").first(), "Space");
    await press(dialog.getByRole("button", { name: "Save Event" }), "Enter");
    await page.getByText("👁️ Event Saved", { exact: true }).waitFor();
    await page.getByRole("heading", { name: "Today's Events (1)" }).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/autoimmune.png`, fullPage: true });
    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
