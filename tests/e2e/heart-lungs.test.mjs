// The heart, lung and nerve tracker pages in Chromium, driven by keyboard:
// each day-list page (and brain fog) adds, edits and deletes an entry; the
// measurement logs (pulse oximetry, vitals) add and delete one.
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
    await page.getByRole("heading", { name: "Today's Events (0)" }).waitFor();
    assert.deepEqual(errors, []);
  });

  it("respiratory: hives and wheezing raise the anaphylaxis flag; the event is saved, edited and deleted", async () => {
    await page.goto(server.url + "/respiratory");
    await unlock(page, "13579");
    await page.getByRole("heading", { name: "Respiratory Tracker" }).waitFor();
    await press(page.getByRole("button", { name: /Allergic Reaction Hives, swelling/ }));
    const dialog = page.getByRole("dialog");
    await press(dialog.getByRole("button", { name: "Allergic Reaction Indicators" }));
    await press(dialog.getByLabel("Hives / welts"), "Space");
    await press(dialog.getByRole("button", { name: "Symptoms (0)" }));
    await press(dialog.getByLabel("Wheezing", { exact: true }), "Space");
    const alert = dialog.getByRole("alert");
    await alert.getByText(/Possible ANAPHYLAXIS pattern/).waitFor();
    await alert.getByText(/If you have an EpiPen, USE IT NOW/).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/respiratory-dialog.png` });
    await press(dialog.getByRole("button", { name: "Save Respiratory Event" }));
    await page.getByText("🐝 Event Saved", { exact: true }).waitFor();
    await press(page.getByRole("button", { name: /^Edit Allergic Reaction/ }));
    await press(dialog.getByRole("button", { name: "Vitals (SpO2 / HR)" }));
    await typeInto(dialog.getByLabel("Lowest SpO2 (%)"), "93");
    await press(dialog.getByRole("button", { name: "Update Event" }));
    await page.getByText(/Lowest SpO2 93%/).waitFor();
    await press(page.getByRole("button", { name: /^Delete Allergic Reaction/ }));
    await page.getByText("Event Deleted", { exact: true }).waitFor();
  });

  it("neuro: a cross-listed weakness needs a distribution, shows under the joint tracker too, is edited and deleted", async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await page.goto(server.url + "/neuro");
    await unlock(page, "13579");
    await page.getByRole("heading", { name: "Neuro / Neuromuscular" }).waitFor();
    await press(page.getByRole("button", { name: /^💪 Weakness/ }));
    const dialog = page.getByRole("dialog");
    await press(dialog.getByRole("button", { name: "Event Type" }));
    await press(dialog.getByLabel("⇄ Also log under MSK / Joints & Muscles"), "Space");
    assert.equal(await dialog.getByRole("button", { name: "Save Neuro Event" }).isDisabled(), true);
    await press(dialog.getByRole("button", { name: /^Distribution/ }));
    await press(dialog.getByLabel("Both legs"), "Space");
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/neuro-dialog-390.png` });
    await press(dialog.getByRole("button", { name: "Save Neuro Event" }));
    await page.getByText("Weakness recorded (⇄ also under MSK)", { exact: true }).waitFor();
    await page.getByText("⇄ MSK", { exact: true }).first().waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/neuro-390.png`, fullPage: true });
    await press(page.getByRole("button", { name: /^Edit Weakness/ }));
    await press(dialog.getByRole("button", { name: "Duration / ER" }));
    await typeInto(dialog.getByLabel("Duration", { exact: true }), "3 days");
    await press(dialog.getByRole("button", { name: "Update Event" }));
    await page.getByText("Event Updated", { exact: true }).waitFor();
    await press(page.getByRole("tab", { name: "History" }));
    await page.getByText(/Both legs • 3 days/).waitFor();
    await press(page.getByRole("tab", { name: "Add Event" }));
    await press(page.getByRole("button", { name: /^Delete Weakness/ }));
    await page.getByText("Event Deleted", { exact: true }).waitFor();
    await page.setViewportSize({ width: 1280, height: 900 });
    assert.deepEqual(errors, []);
  });

  it("dysautonomia: a POTS episode shows its standing rise live, is saved on the day shown, edited and deleted", async () => {
    await page.goto(server.url + "/dysautonomia");
    await unlock(page, "13579");
    await page.getByRole("heading", { name: "⚡ Autonomic Shenanigans" }).waitFor();
    await press(page.getByRole("button", { name: /POTS \/ IST Episode Heart rate/ }));
    const dialog = page.getByRole("dialog");
    await press(dialog.getByRole("button", { name: "Heart Rate (Optional)" }));
    await typeInto(dialog.getByLabel("Resting/Lying"), "70");
    await typeInto(dialog.getByLabel("Standing", { exact: true }), "102");
    await dialog.getByText("Standing increase: +32 bpm (meets POTS criteria ≥30)").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/dysautonomia-dialog.png` });
    await press(dialog.getByRole("button", { name: "Save POTS Episode" }));
    await page.getByText("💓 Episode Saved", { exact: true }).waitFor();
    await press(page.getByRole("button", { name: /^Edit POTS/ }));
    await press(dialog.getByRole("button", { name: "Notes (Optional)" }));
    await typeInto(dialog.getByLabel("Notes"), "after the shower");
    await press(dialog.getByRole("button", { name: "Update Episode" }));
    await page.getByText("Episode Updated", { exact: true }).waitFor();
    await press(page.getByRole("tab", { name: "History" }));
    await page.getByText("“after the shower”").waitFor();
    await page.getByText("Resting: 70 Standing: 102 (+32)").waitFor();
    await press(page.getByRole("tab", { name: "Analytics" }));
    await page.getByText("Heart Rate & POTS").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/dysautonomia-analytics.png`, fullPage: true });
    await press(page.getByRole("tab", { name: "Today's Episodes" }));
    await press(page.getByRole("button", { name: /^Delete POTS/ }));
    await page.getByText("Episode Deleted", { exact: true }).waitFor();
    assert.deepEqual(errors, []);
  });

  it("pulse oximetry and vitals: empty saves are refused, readings are added from the page's form and deleted", async () => {
    await page.goto(server.url + "/pulse-oximetry");
    await unlock(page, "13579");
    await closeFirstVisitScreens(page);
    await page.getByRole("heading", { name: "Pulse Oximetry" }).waitFor();
    await press(page.getByRole("button", { name: /^Session report/ }));
    await press(page.getByRole("button", { name: "Save session" }));
    await page.getByText("Enter at least one value from your pulse-ox report.").first().waitFor();
    await typeInto(page.getByLabel("…per hour (ODI4)"), "6.5");
    await press(page.getByLabel("…per hour (ODI4)"));
    await page.getByText("🫁 Session saved", { exact: true }).first().waitFor();
    await page.getByRole("heading", { name: "Today's entries (1)" }).waitFor();
    await press(page.getByRole("tab", { name: "Analytics" }));
    await page.getByText("Desaturation index (ODI4)").waitFor();
    // A lone reading, with no line to carry its dot, is drawn as a dot of its own; the tooltip answers the keyboard.
    const chart = page.locator("[data-chart-drawn=true]");
    await chart.locator("[data-dot]").first().waitFor();
    assert.equal(await chart.locator("[data-dot]").count(), 1);
    await press(chart.getByRole("application", { name: /^Desaturation index/ }), "ArrowRight");
    await chart.getByRole("status").getByText("ODI4 (/hr) : 6.5").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/pulse-oximetry-analytics.png`, fullPage: true });
    await press(page.getByRole("tab", { name: "History" }));
    await press(page.getByRole("button", { name: /^Delete ODI4 6.5/ }));
    await page.getByText("Entry deleted", { exact: true }).first().waitFor();
    await page.getByText("No entries in this window.").first().waitFor();

    await page.goto(server.url + "/vitals");
    await unlock(page, "13579");
    await page.getByRole("heading", { name: "Vitals", exact: true }).waitFor();
    await typeInto(page.getByLabel("Systolic"), "134");
    await typeInto(page.getByLabel("Diastolic"), "82");
    await press(page.getByRole("button", { name: /^Temperature unit °F/ }));
    await typeInto(page.getByLabel("Temp", { exact: true }), "37.5");
    await press(page.getByRole("button", { name: "Save reading" }));
    await page.getByText("🩺 Vitals saved", { exact: true }).first().waitFor();
    await page.getByText("BP 134/82 · 37.5°C").waitFor();
    assert.equal(await page.getByLabel("Systolic").inputValue(), "");
    await page.getByRole("button", { name: /^Temperature unit °C/ }).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/vitals.png`, fullPage: true });
    await typeInto(page.getByLabel("Systolic"), "120");
    await typeInto(page.getByLabel("Diastolic"), "75");
    await press(page.getByRole("button", { name: "Save reading" }));
    await page.getByText("BP 120/75").waitFor();
    await press(page.getByRole("tab", { name: "Analytics" }));
    // Along a line, each reading's dot is a marker of the line itself.
    const bpChart = page.locator("[data-chart-drawn=true]").first();
    await bpChart.locator("path[data-line]").nth(1).waitFor();
    const dots = await bpChart.evaluate((el) =>
      [...el.querySelectorAll("path[data-line]")].map((line) => {
        const id = /url\(#(.+)\)/.exec(line.getAttribute("marker-mid") ?? "")?.[1];
        return id ? document.getElementById(id)?.querySelector("circle")?.getAttribute("r") : null;
      }),
    );
    assert.deepEqual(dots, ["2", "2"]);
    // Both readings are of today and share its label; the tooltip still finds them.
    await press(bpChart.getByRole("application", { name: /^Blood Pressure/ }), "ArrowRight");
    await bpChart.getByRole("status").getByText(/^Systolic : (134|120)$/).waitFor();
    await press(page.getByRole("tab", { name: "Log" }));
    await press(page.getByRole("button", { name: /^Delete BP 120\/75/ }));
    await page.getByText("Reading deleted", { exact: true }).first().waitFor();
    await press(page.getByRole("button", { name: /^Delete BP 134\/82/ }));
    await page.getByText("Reading deleted", { exact: true }).first().waitFor();
    assert.deepEqual(errors, []);
  });

  it("brain fog: an entry with a level, a symptom and a tag is saved, edited and deleted after the confirmation", async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await page.goto(server.url + "/brain-fog");
    await unlock(page, "13579");
    await closeFirstVisitScreens(page);
    await page.getByRole("heading", { name: "☁️ Brain Fog HQ" }).waitFor();
    await press(page.getByRole("button", { name: "Log Brain Fog Symptoms" }).first());
    const dialog = page.getByRole("dialog");
    await press(dialog.getByRole("button", { name: /^Brain Fog Level/ }));
    await press(dialog.getByRole("radio", { name: /^7/ }));
    await press(dialog.getByRole("button", { name: /^Cognitive Symptoms/ }));
    await press(dialog.getByLabel(/Can't find the right words/), "Space");
    await press(dialog.getByRole("button", { name: "Tags" }));
    await typeInto(dialog.getByPlaceholder("Add a tag..."), "work");
    await press(dialog.getByPlaceholder("Add a tag..."));
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/brain-fog-dialog-390.png` });
    await press(dialog.getByRole("button", { name: "Save Entry" }));
    await page.getByText("Entry Saved!", { exact: true }).first().waitFor();
    await page.getByText("Severity: 7/10", { exact: false }).first().waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/brain-fog-390.png`, fullPage: true });
    await press(page.getByRole("button", { name: /^Edit entry of/ }).first());
    await press(dialog.getByRole("button", { name: "Notes" }));
    await typeInto(dialog.getByLabel("Notes"), "after the meeting");
    await press(dialog.getByRole("button", { name: "Update Entry" }));
    await page.getByText("after the meeting").first().waitFor();
    await press(page.getByRole("button", { name: /^Delete entry of/ }).first());
    await press(page.getByRole("dialog", { name: "Delete this entry?" }).getByRole("button", { name: "Delete", exact: true }));
    await page.getByText("Entry Deleted", { exact: true }).first().waitFor();
    await page.setViewportSize({ width: 1280, height: 900 });
    assert.deepEqual(errors, []);
  });
});
