// The body tracker pages in Chromium by keyboard alone: a pain episode logged
// with a red flag and read back on every tab; a skin event raising the
// anaphylaxis panel; a joint weakness event cross-listed under neuro; an
// energy day budgeted, spent and rested; a movement session and its analytics.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;

/** Focuses the control and presses keys on it, as a keyboard user would after tabbing there. */
async function press(locator, ...keys) {
  await locator.focus();
  for (const key of keys) await locator.page().keyboard.press(key);
}

async function openPage(page, url, heading) {
  await page.goto(url);
  await unlock(page, "24680");
  await closeFirstVisitScreens(page);
  await page.goto(url);
  await unlock(page, "24680");
  await closeFirstVisitScreens(page);
  await page.getByRole("heading", { name: heading }).waitFor();
}

describe("body tracker pages", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("logs a pain episode by keyboard, flags cauda equina live and reads it back", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    await openPage(page, server.url + "/pain", "🔥 Owie HQ");

    await press(page.getByRole("button", { name: /Acute Pain/ }), "Enter");
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("heading", { name: "🔥 Pain Episode" }).waitFor();
    await press(dialog.getByRole("button", { name: "Locations (0)" }), "Enter");
    await press(dialog.getByLabel("Lower back"), "Space");
    await press(dialog.getByRole("button", { name: "Other symptoms (Optional)" }), "Enter");
    await press(dialog.getByLabel("🚨 Leg weakness or numbness"), "Space");
    const alert = dialog.getByRole("alert");
    await alert.getByText(/possible cauda equina syndrome/).waitFor();
    await alert.getByText(/Stay still\. Cauda equina/).waitFor();
    await press(dialog.getByRole("button", { name: "Pain level — not reported" }), "Enter");
    await press(dialog.getByRole("radio", { name: /^1 of 10/ }), "End", "ArrowLeft", "ArrowLeft", "ArrowLeft");
    await dialog.getByRole("button", { name: /Pain level: 7\/10 — Severe gremlin invasion/ }).waitFor();
    await dialog.getByText("Clinical: Severe (7/10)").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/pain-dialog.png` });
    assert.deepEqual(await axeViolations(page), []);

    await press(dialog.getByRole("button", { name: "Save Pain Episode" }), "Enter");
    await page.getByText("🔥 Pain Episode Saved", { exact: true }).waitFor();
    await page.getByRole("heading", { name: "Today's Episodes (1)" }).waitFor();

    await press(page.getByRole("tab", { name: "Add Episode" }), "ArrowRight");
    await page.getByText("Locations: Lower back").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/pain-history.png`, fullPage: true });
    await press(page.getByRole("tab", { name: "History" }), "ArrowRight");
    await page.getByText("Severity distribution").waitFor();
    await page.getByText("Top pain locations").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/pain-analytics.png`, fullPage: true });
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("logs a skin event and a cross-listed joint event by keyboard and lists them by day", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    await openPage(page, server.url + "/skin", "Skin Tracker");
    await press(page.getByRole("button", { name: /Autoimmune \/ Connective-Tissue/ }), "Enter");
    await page.getByRole("button", { name: /Malar Rash/ }).waitFor();
    await press(page.getByRole("button", { name: /^🎯 Hives/ }), "Enter");
    let dialog = page.getByRole("dialog");
    await dialog.getByRole("heading", { name: "🧴 Skin Event" }).waitFor();
    const save = dialog.getByRole("button", { name: "Save Skin Event" });
    assert.equal(await save.isDisabled(), true);
    await press(dialog.getByRole("button", { name: "Body Location(s) (0)" }), "Enter");
    await press(dialog.getByLabel("Face", { exact: true }), "Space");
    await press(dialog.getByRole("button", { name: "Anaphylaxis / Severe Reaction Indicators" }), "Enter");
    await press(dialog.getByLabel("Face / lip / tongue swelling"), "Space");
    await press(dialog.getByLabel("Breathing difficulty"), "Space");
    await dialog.getByRole("alert").getByText(/ANAPHYLAXIS pattern/).waitFor();
    await dialog.getByRole("alert").getByText(/If you have an EpiPen, USE IT NOW/).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/skin-dialog.png` });
    assert.deepEqual(await axeViolations(page), []);
    await press(save, "Enter");
    await page.getByText("🎯 Event Saved", { exact: true }).waitFor();
    await page.getByRole("heading", { name: "Today's Events (1)" }).waitFor();
    await press(page.getByRole("tab", { name: "Add Event" }), "ArrowRight");
    await page.getByRole("heading", { name: "90-Day History (1 events)" }).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/skin-history.png`, fullPage: true });

    await openPage(page, server.url + "/joint", "🦴 Joint Shenanigans");
    await press(page.getByRole("button", { name: /^💪 Weakness/ }), "Enter");
    dialog = page.getByRole("dialog");
    await press(dialog.getByRole("button", { name: "Event Type" }), "Enter");
    await press(dialog.getByLabel("⇄ Also log under Neuro / Neuromuscular"), "Space");
    await press(dialog.getByRole("button", { name: "💪 Muscle(s) Affected" }), "Enter");
    await press(dialog.getByLabel("Biceps (left)"), "Space");
    await press(dialog.getByRole("button", { name: "Range of Motion" }), "Enter");
    await press(dialog.getByRole("slider"), "ArrowLeft", "ArrowLeft");
    await dialog.getByText("Range of Motion: 90% of normal").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/joint-dialog.png` });
    await press(dialog.getByRole("button", { name: "Save Joint Event" }), "Enter");
    await page.getByText("Weakness recorded (⇄ also under Neuro)", { exact: true }).waitFor();
    await page.getByText("⇄ Neuro", { exact: true }).waitFor();
    await press(page.getByRole("tab", { name: "Add Event" }), "ArrowRight");
    await page.getByRole("heading", { name: "Joint History (1 events)" }).waitFor();
    await press(page.getByRole("tab", { name: "History" }), "ArrowRight");
    await page.getByText("Joint-specific measures").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/joint-analytics.png`, fullPage: true });
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("paces an energy day by keyboard: budget, a catalogue activity, quick rest and the history", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    await openPage(page, server.url + "/energy", "Quorv Energy Pacing");
    await press(page.getByRole("button", { name: /Moderate/ }), "Enter");
    await page.getByText("Looking Good").waitFor();
    await press(page.getByRole("button", { name: "Log Activity" }), "Enter");
    const dialog = page.getByRole("dialog");
    await press(dialog.getByRole("button", { name: /Household/ }), "Enter");
    await press(dialog.getByRole("button", { name: /Deep Cleaning/ }), "Enter");
    await dialog.waitFor({ state: "detached" });
    await page.getByText("Spent: 5 | Restored: 0").waitFor();
    await page.getByText("Pacing Zone").waitFor();
    await press(page.getByRole("button", { name: /Nap \(\+3\)/ }), "Enter");
    await page.getByText("Spent: 5 | Restored: 3").waitFor();
    await page.getByText("Pacing Zone").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/energy-pacing.png`, fullPage: true });
    assert.deepEqual(await axeViolations(page), []);
    await press(page.getByRole("tab", { name: "Pacing" }), "ArrowRight");
    await page.getByText("4 left").waitFor();
    await press(page.getByRole("tab", { name: "History" }), "ArrowRight");
    await page.getByText("Daily Risk Distribution").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/energy-analytics.png`, fullPage: true });
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("logs a movement session by keyboard and reads it in the history and the analytics", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    await openPage(page, server.url + "/movement", "💖 MOVEMENT");
    await press(page.getByRole("button", { name: "💖 Log Movement" }), "Enter");
    const dialog = page.getByRole("dialog");
    const save = dialog.getByRole("button", { name: "Save Movement Entry" });
    assert.equal(await save.isDisabled(), true);
    await press(dialog.getByRole("button", { name: /Walking \(any distance\)/ }), "Enter");
    await press(dialog.getByRole("slider", { name: "Duration" }), ...Array(18).fill("ArrowRight"));
    await dialog.getByText("1.5 hours", { exact: true }).waitFor();
    await dialog.getByLabel("Energy After (1-10)").fill("8");
    await press(dialog.getByRole("button", { name: "Proud" }), "Enter");
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/movement-dialog.png` });
    assert.deepEqual(await axeViolations(page), []);
    await press(save, "Enter");
    await page.getByText("Movement entry saved! 💖", { exact: true }).waitFor();
    await press(page.getByRole("tab", { name: "💖 Track Movement" }), "ArrowRight");
    await page.getByText(/last 90 days \(1 entries\)/).waitFor();
    await page.getByText("5 → 8 ↗️").waitFor();
    await press(page.getByRole("tab", { name: "📅 History" }), "ArrowRight");
    await page.getByText("Keep Going!").waitFor();
    await page.getByText("Best Energy Booster").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/movement-analytics.png`, fullPage: true });
    assert.deepEqual(errors, []);
    await page.close();
  });
});
