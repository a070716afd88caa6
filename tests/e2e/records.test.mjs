// Medical records in Chromium by keyboard: a provider from pasted text, an
// appointment plan on its card, a quick-add event and lab result, and the
// event deleted from the timeline; a provider with a name of any length.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;
const PIN = "24680";

async function press(locator, key = "Enter") {
  await locator.focus();
  await locator.press(key);
}

function localDay(offsetDays) {
  const d = new Date(Date.now() + offsetDays * 86_400_000);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
}

describe("medical records", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("keeps a parsed provider, an appointment plan, quick-add records and a timeline deletion", async () => {
    const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
    const errors = watchConsole(page);
    const open = async (path) => {
      await page.goto(server.url + path);
      await unlock(page, PIN);
    };
    // The first-run screens end on home; the page itself opens on a fresh load.
    await open("/providers");
    await closeFirstVisitScreens(page);
    await open("/providers");
    await closeFirstVisitScreens(page);

    await press(page.getByRole("button", { name: "Add Your First Provider" }));
    await press(page.getByRole("button", { name: "Paste & Parse" }));
    await page.getByLabel("Paste provider information from any healthcare website...").focus();
    await page.keyboard.insertText("Smith, John MD\nCardiology\nPhone: 555-123-4567\n" + "8".repeat(25_000));
    await page.getByText("Only the first 20,000 characters were read.").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/providers-parse.png` });
    await press(page.getByRole("button", { name: "Use These Results" }));
    assert.equal(await page.getByLabel("Provider Name *").inputValue(), "John Smith");
    assert.equal(await page.getByLabel("Phone Number").inputValue(), "(555) 123-4567");
    await press(page.getByRole("button", { name: "Save Provider" }));
    const card = page.getByRole("article", { name: "John Smith" });
    await card.waitFor();

    await press(card.getByRole("button", { name: "Plan Appointment" }));
    const dialog = page.getByRole("dialog");
    await dialog.getByLabel("Date *").fill(localDay(3));
    await dialog.getByLabel("Goals for This Appointment").focus();
    await page.keyboard.type("<b>x</b> ask about ferritin");
    await press(dialog.getByRole("button", { name: "Save Appointment Plan" }));
    await dialog.waitFor({ state: "detached" });
    await press(card.getByRole("button", { name: "1 upcoming" }));
    await card.getByText("<b>x</b> ask about ferritin").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/providers-card.png`, fullPage: true });
    assert.deepEqual(await axeViolations(page), []);

    await open("/add");
    await page.getByLabel("Title *").focus();
    await page.keyboard.type("ER visit");
    await press(page.getByRole("button", { name: "Save Event" }));
    await page.getByText("Saved: ER visit").waitFor();
    await press(page.getByRole("tab", { name: "Event" }), "ArrowRight");
    for (const [label, text] of [["Test Name *", "Ferritin"], ["Value", "200"], ["Unit", "ng/mL"], ["Ref Low", "12"], ["Ref High", "150"]]) {
      await page.getByLabel(label).focus();
      await page.keyboard.type(text);
    }
    await press(page.getByRole("button", { name: "Save Lab Result" }));
    await page.getByText("Saved: Ferritin").waitFor();

    await open("/timeline");
    await press(page.getByRole("button", { name: "Delete ER visit" }));
    await press(page.getByRole("dialog").getByRole("button", { name: "Delete", exact: true }));
    await page.getByText("No medical events found").waitFor();
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/timeline-empty.png` });
    await open("/timeline");
    await page.getByText("No medical events found").waitFor();
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("draws a provider whose name is 100,000 characters long within the window, and the whole name on demand", async () => {
    const viewport = { width: 390, height: 844 };
    const page = await browser.newPage({ viewport });
    const errors = watchConsole(page);
    for (let i = 0; i < 2; i++) {
      await page.goto(server.url + "/providers");
      await unlock(page, "13579");
      await closeFirstVisitScreens(page);
    }
    const name = `Dr ${"Q".repeat(50_000)} ${"x".repeat(49_997)}`;
    await page.getByRole("button", { name: "Add Your First Provider" }).click();
    await page.getByLabel("Provider Name *").fill(name);
    await page.getByRole("button", { name: "Save Provider" }).click();
    const card = page.getByRole("article").first();
    for (const width of [390, 1280]) {
      await page.setViewportSize({ ...viewport, width });
      const box = await card.boundingBox();
      assert.ok(box.height < viewport.height / 2, `at ${width} px the card is ${box.height} px tall`);
    }
    await card.getByRole("button", { name: "Show all" }).click();
    const whole = card.getByRole("heading");
    assert.equal(await whole.textContent(), name);
    const box = await whole.boundingBox();
    assert.ok(box.height <= viewport.height, `the whole name scrolls in a box of ${box.height} px`);
    // The box scrolls, so the keyboard reaches it.
    await whole.focus();
    await page.keyboard.press("End");
    // (Scrolling by key may glide: the box is waited for, not read at once.)
    await whole.evaluate((element) => new Promise((scrolled) => (element.scrollTop > 0 ? scrolled() : element.addEventListener("scroll", scrolled, { once: true }))));
    assert.deepEqual(await axeViolations(page), []);
    await card.getByRole("button", { name: "Show less" }).click();
    assert.ok((await card.boundingBox()).height < viewport.height / 2);
    assert.deepEqual(errors, []);
  });
});
