// Medications, today's doses and device timers in Chromium, mostly by keyboard.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import ICAL from "ical.js";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;
const PIN = "86420";

async function press(locator, key = "Enter") {
  await locator.focus();
  await locator.press(key);
}

async function typeInto(locator, text) {
  await locator.focus();
  await locator.pressSequentially(text);
}

async function open(page, url) {
  await page.goto(url);
  await unlock(page, PIN);
}

describe("medical records pages", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("adds a medication with two dose times, ticks one today and sees it in the history", async () => {
    const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
    const errors = watchConsole(page);
    // Late in the evening, so that both of today's doses are due and the untaken one counts as missed.
    const evening = new Date();
    evening.setHours(22, 0, 0, 0);
    await page.clock.setFixedTime(evening);
    await open(page, server.url + "/medications");
    await closeFirstVisitScreens(page);
    await open(page, server.url + "/medications");
    await closeFirstVisitScreens(page);
    await page.getByRole("heading", { name: "Medication Tracker" }).waitFor();

    await press(page.getByRole("button", { name: "Add Medication" }));
    const dialog = page.getByRole("dialog");
    await typeInto(dialog.getByLabel(/^Brand Name/), "Keppra");
    await typeInto(dialog.getByLabel(/^Dose/), "500mg");
    await press(dialog.getByRole("button", { name: "+ Add time" }));
    await dialog.getByLabel("New dose time").fill("21:00");
    await press(dialog.getByRole("button", { name: "+ Add time" }));
    await dialog.getByRole("listitem").filter({ hasText: "⏰ 9:00 PM" }).waitFor();
    await press(dialog.getByRole("switch", { name: "Add to my daily Maintain checklist?" }), "Space");
    await typeInto(dialog.getByLabel(/^Pharmacy Website/), "pharmacy.example/refill");
    assert.deepEqual(await axeViolations(page), []);
    await press(dialog.getByRole("button", { name: "💊 Add Medication" }));
    await dialog.waitFor({ state: "detached" });

    await page.getByRole("heading", { name: "Your Medications (1)" }).waitFor();
    await page.getByText("2 time-slots, 1 med — grouped so 5pm meds share one reminder, not five.").waitFor();
    assert.equal(await page.getByRole("button", { name: "Refill online" }).getAttribute("title"), "https://pharmacy.example/refill");
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/medications-page.png`, fullPage: true });
    assert.deepEqual(await axeViolations(page), []);

    // The whole schedule, saved as a calendar file from the menu by keyboard.
    await press(page.getByRole("button", { name: "Add full schedule" }));
    const downloading = page.waitForEvent("download");
    await press(page.getByRole("menuitem", { name: /Download \.ics/ }));
    const download = await downloading;
    assert.equal(download.suggestedFilename(), "quorvane-medication-schedule.ics");
    const calendar = new ICAL.Component(ICAL.parse(await readFile(await download.path(), "utf8")));
    const events = calendar.getAllSubcomponents("vevent").map((event) => new ICAL.Event(event));
    assert.deepEqual(
      events.map((event) => [event.summary, event.startDate.hour, String(event.component.getFirstPropertyValue("rrule"))]),
      [
        ["Take: Keppra", 8, "FREQ=DAILY"],
        ["Take: Keppra", 21, "FREQ=DAILY"],
      ],
    );

    await open(page, server.url + "/maintain/medications");
    await page.getByRole("heading", { name: "🌅 Morning" }).waitFor();
    await page.getByRole("heading", { name: "🌙 Bedtime" }).waitFor();
    await press(page.getByRole("checkbox", { name: /Keppra · 500mg 8:00 AM/ }), "Space");
    await page.getByText("1 of 2 taken today", { exact: true }).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/todays-medications.png`, fullPage: true });

    await press(page.getByRole("link", { name: "📈 Full adherence history & analytics" }));
    await page.getByRole("heading", { name: "By medication" }).waitFor();
    await page.getByText("50%", { exact: true }).waitFor();
    await page.getByText("0% · 0/1").waitFor();
    await page.getByText("100% · 1/1").waitFor();
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("starts a device timer with a photo stored at 1024 × 768 and stops it as a warranty candidate", async () => {
    const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
    const errors = watchConsole(page);
    await open(page, server.url + "/maintain/devices");
    await closeFirstVisitScreens(page);
    await open(page, server.url + "/maintain/devices");
    await closeFirstVisitScreens(page);
    await page.getByRole("heading", { name: "Devices & Timers" }).waitFor();

    await press(page.getByRole("button", { name: "Add Device / Timer" }));
    const dialog = page.getByRole("dialog");
    await typeInto(dialog.getByLabel("Serial #"), "SN-42");
    const photo = await page.evaluate(() => {
      const canvas = document.createElement("canvas");
      canvas.width = 4000;
      canvas.height = 3000;
      canvas.getContext("2d").fillRect(0, 0, 4000, 3000);
      return canvas.toDataURL("image/png").split(",")[1];
    });
    await dialog.getByLabel("Photo of box / sensor").setInputFiles({ name: "box.png", mimeType: "image/png", buffer: Buffer.from(photo, "base64") });
    const preview = dialog.getByRole("img", { name: "Photo of the device" });
    await preview.waitFor();
    assert.deepEqual(await preview.evaluate((img) => [img.naturalWidth, img.naturalHeight, img.src.startsWith("data:image/jpeg")]), [1024, 768, true]);
    await press(dialog.getByRole("button", { name: "Start Timer" }));
    await dialog.waitFor({ state: "detached" });
    await page.getByText("9d 23h remaining").or(page.getByText(/^9d \d+h remaining$/)).first().waitFor();

    await press(page.getByRole("button", { name: "Stop CGM Sensor Timer" }));
    await page.getByText("No active timers yet. Add one above to start tracking when it needs changing.").waitFor();
    await press(page.getByRole("link", { name: "📋 Device change history & early failures" }));
    await page.getByText("1 early failure in this window.").waitFor();
    await page.getByText("died early — warranty candidate").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/device-history.png`, fullPage: true });
    assert.deepEqual(errors, []);
    await page.close();
  });
});
