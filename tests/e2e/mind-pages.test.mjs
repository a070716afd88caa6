// The mind pages in Chromium: a mind-and-mood check-in reached from the Mind
// hub, whose scales raise the pattern panel, saved and read back; a coping
// session run, jumped through, recorded as helpful and recommended after a reload.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;

async function openUnlocked(browser, url, width) {
  const page = await browser.newPage({ viewport: { width, height: 900 } });
  const errors = watchConsole(page);
  for (let i = 0; i < 2; i++) {
    await page.goto(url);
    await unlock(page, "24680");
    await closeFirstVisitScreens(page);
  }
  return { page, errors };
}

describe("mind pages", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("logs a mood check-in from the Mind hub, flags a mixed state and shows it in today's list and the history", async () => {
    const { page, errors } = await openUnlocked(browser, server.url + "/mind", 1100);
    await page.getByRole("link", { name: /Mind & Mood/ }).first().click();
    await page.getByRole("heading", { name: "💜 Mind & Mood" }).waitFor();

    await page.getByRole("button", { name: /Mood Emotional state/ }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("button", { name: "Overall mood: 😐 Okay" }).click();
    await dialog.getByRole("radio", { name: /Down/ }).click();
    await dialog.getByRole("button", { name: "Overall mood: 😔 Down" }).waitFor();
    await dialog.getByRole("button", { name: "Mental health scales" }).click();
    // Keyboard on the scales: End then seven steps down gives 8 and ... 6.
    for (const [title, steps] of [["Depression", 2], ["Mania / hypomania", 4]]) {
      const scale = dialog.getByRole("radiogroup", { name: title });
      await scale.getByRole("radio").first().focus();
      await page.keyboard.press("End");
      for (let i = 0; i < steps; i++) await page.keyboard.press("ArrowLeft");
    }
    const alert = dialog.getByRole("alert");
    await alert.getByText("💜 Pattern flagged — support is available").waitFor();
    await alert.getByText(/Mixed state pattern/).waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/mind-mood-dialog.png` });
    assert.deepEqual(await axeViolations(page), []);

    await dialog.getByRole("button", { name: "Save Entry" }).click();
    await page.getByText("💜 Logged", { exact: true }).waitFor();
    await page.getByRole("heading", { name: "Today's check-ins (1)" }).waitFor();
    await page.getByText("Dep 8", { exact: true }).waitFor();

    await page.getByRole("tab", { name: "History" }).click();
    await page.getByText("Avg dep").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/mind-mood-history.png`, fullPage: true });
    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("runs a coping session, records it as helpful and recommends it after a reload, and adds a technique of one's own", async () => {
    const { page, errors } = await openUnlocked(browser, server.url + "/coping-regulation", 1100);
    await page.getByRole("heading", { name: "🫂 Coping & Regulation" }).waitFor();
    await page.getByRole("button", { name: "Start Session: 5-4-3-2-1 Grounding" }).click();
    await page.getByText("Step 1 of 5").waitFor();
    await page.getByRole("button", { name: "3. Name 3 things you can feel" }).click();
    await page.getByText("Step 3 of 5").waitFor();
    await page.getByRole("button", { name: "Pause" }).click();
    await page.getByRole("button", { name: "Resume" }).waitFor();
    // The pointer leaves the button it pressed, so the scan reads its resting colours.
    await page.mouse.move(0, 0);
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/coping-session.png`, fullPage: true });
    assert.deepEqual(await axeViolations(page), []);
    await page.getByRole("button", { name: "This helped!" }).click();
    await page.getByText("✓ Helpful 1 times").waitFor();

    await page.getByRole("button", { name: "Add Custom Technique" }).click();
    await page.getByLabel("Technique Name").fill("Hum low");
    await page.getByLabel("Description").fill("A long low hum");
    await page.getByLabel("Step 1").fill("Breathe in");
    await page.getByRole("button", { name: "Save Technique" }).click();
    await page.getByRole("heading", { name: "Hum low" }).waitFor();

    await page.reload();
    await unlock(page, "24680");
    await page.getByRole("heading", { name: "Recommended for You" }).waitFor();
    await page.getByRole("heading", { name: "Hum low" }).waitFor();
    assert.equal(await page.getByText("Used 1 times").count(), 1);
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/coping-list.png`, fullPage: true });
    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
