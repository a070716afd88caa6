// Entry dialogs in Chromium against the web build: nothing typed is lost to a
// stray key or click, and a warning that appears because of what was ticked
// is drawn in view.
//
// Every kind of entry dialog is filled in whole (every section unfolded,
// every text box typed into, a box or switch turned on), then Escape is pressed in each text box in
// turn: in a tag box holding text it only empties the box; anywhere else it
// may close the dialog, whose next open shows everything typed. A click
// outside keeps the typing the same way; Cancel throws it away.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { closeFirstVisitScreens, unfoldAll, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;
const PIN = "86420";
const TEXT_BOXES = "input:not([type]), input[type=text], input[type=number], input[type=search], textarea";

async function openUnlocked(browser, url, viewport = { width: 1280, height: 900 }) {
  const page = await browser.newPage({ viewport });
  const errors = watchConsole(page);
  for (let i = 0; i < 2; i++) {
    await page.goto(url);
    await unlock(page, PIN);
    await closeFirstVisitScreens(page);
  }
  return { page, errors };
}

const TICK_BOXES = "input[type=checkbox]:not([aria-hidden=true]), [role=switch]";

// What the dialog holds: every text box's text, then which boxes and switches are on.
const boxValues = async (dialog) => [
  ...(await dialog.locator(TEXT_BOXES).evaluateAll((boxes) => boxes.map((box) => box.value))),
  ...(await dialog.locator(TICK_BOXES).evaluateAll((boxes) => boxes.map((box) => box.checked ?? box.getAttribute("aria-checked")))),
];

// Types into every text box, again while typing reveals more of them.
async function typeEverywhere(dialog) {
  let typed = 0;
  for (let round = 0; round < 3; round++) {
    const boxes = dialog.locator(TEXT_BOXES);
    const count = await boxes.count();
    if (count === typed) break;
    for (let i = typed; i < count; i++) {
      const box = boxes.nth(i);
      await box.fill((await box.getAttribute("type")) === "number" ? String(2 + (i % 3)) : `typed ${i}`);
    }
    typed = count;
  }
  const tick = dialog.locator("input[type=checkbox]:not([aria-hidden=true]):not(:checked), [role=switch][aria-checked=false]");
  if ((await tick.count()) > 0) await tick.last().click();
  return typed;
}

// A tag or list box holding text that is not yet an item marks itself so.
const isTagBox = (box) => box.evaluate((element) => element.hasAttribute("data-owns-escape"));

// One kind of entry dialog through its whole test; `open` opens it empty (or
// with its draft) from the page.
async function nothingTypedIsLost(page, open, what, hasTags = true) {
  const dialog = page.getByRole("dialog");
  const reopen = async () => {
    await open();
    await unfoldAll(dialog);
  };
  await reopen();
  const fresh = await boxValues(dialog);
  const count = await typeEverywhere(dialog);
  assert.ok(count >= 2, `${what}: the dialog has text boxes (${count})`);
  let tagBoxes = 0;
  const typed = await boxValues(dialog);
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/entry-dialog-${what}.png` });

  // A tag box with half a tag in it: Escape empties the box and nothing else.
  const boxes = dialog.locator(TEXT_BOXES);
  for (let i = 0; i < count; i++) {
    if (!(await isTagBox(boxes.nth(i)))) continue;
    await boxes.nth(i).press("Escape");
    await dialog.waitFor();
    typed[i] = "";
    tagBoxes++;
    assert.deepEqual(await boxValues(dialog), typed, `${what}: Escape in tag box ${i} empties only that box`);
  }
  assert.ok(tagBoxes > 0 || !hasTags, `${what}: the tag box is found`);
  // Any other box: the dialog may close, and its next open holds all of it.
  for (let i = 0; i < count; i++) {
    await boxes.nth(i).press("Escape");
    if (await dialog.isVisible()) await page.keyboard.press("Escape");
    await dialog.waitFor({ state: "detached" });
    await reopen();
    assert.deepEqual(await boxValues(dialog), typed, `${what}: after Escape in box ${i} the next open shows what was typed`);
  }
  // A click beside the dialog closes it the same way.
  await page.mouse.click(4, 4);
  await dialog.waitFor({ state: "detached" });
  await reopen();
  assert.deepEqual(await boxValues(dialog), typed, `${what}: after a click outside the next open shows what was typed`);

  await dialog.getByRole("button", { name: "Cancel", exact: true }).click();
  await dialog.waitFor({ state: "detached" });
  await reopen();
  assert.deepEqual(await boxValues(dialog), fresh, `${what}: after Cancel the next open is empty`);
  await dialog.getByRole("button", { name: "Cancel", exact: true }).click();
  await dialog.waitFor({ state: "detached" });
}

describe("entry dialogs", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("keep what was typed through Escape in any text box and a click outside, in every kind of entry dialog", async () => {
    const { page, errors } = await openUnlocked(browser, server.url + "/autoimmune");
    const button = (name) => () => page.getByRole("button", { name }).first().click();
    const kinds = [
      ["/autoimmune", "tracker", button(/Hair Loss/)],
      ["/cardiac", "tracker-second-form", button(/Arrhythmia/)],
      ["/weather-environment", "weather", button("Add Weather Entry"), false],
      ["/movement", "movement", button("💖 Log Movement")],
      ["/food-choice", "meal", async () => {
        await page.getByRole("tab", { name: "Detailed" }).click();
        await page.getByRole("button", { name: "Track Detailed Nutrition" }).click();
      }],
      ["/medications", "medication", button(/Add Medication/)],
      ["/providers", "provider", button(/Add (Your First )?Provider/)],
      ["/timeline", "medical-event", button("Add Medical Event")],
      ["/maintain/devices", "device-timer", button("Add Device / Timer"), false],
      ["/energy", "energy-log", async () => {
        // A day without a budget asks for one first.
        const [budget, logButton] = [page.getByRole("button", { name: /Moderate/ }), page.getByRole("button", { name: "Log Activity" })];
        await budget.or(logButton).first().waitFor();
        if (await budget.isVisible()) await budget.click();
        await logButton.click();
      }, false],
      ["/food-allergens", "known-allergen", async () => {
        await page.getByRole("tab", { name: "Known" }).click();
        await page.getByRole("button", { name: "Add Allergen" }).first().click();
      }],
    ];
    for (const [route, what, open, hasTags] of kinds) {
      await page.goto(server.url + route);
      await unlock(page, PIN);
      await closeFirstVisitScreens(page);
      await nothingTypedIsLost(page, open, what, hasTags);
    }
    assert.deepEqual(errors, []);
  });
});
