// The main journeys by keyboard alone, in Chromium against the web build:
// log an entry with a severity, add a medication, make the report and paste a
// lab text. After each dialog the focus is back on what opened it (or on the
// page's content when the page moved on), never lost on the page body, and
// the focused control is in view.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { closeFirstVisitScreens, reopen, unlock, watchConsole } from "./shell-helpers.mjs";

// What has the focus: its name as a person hears it and where it is.
const focused = (page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    const box = element.getBoundingClientRect();
    return {
      tag: element.tagName,
      name: (element.getAttribute("aria-label") ?? element.textContent ?? "").trim(),
      href: element.getAttribute("href"),
      inDialog: !!element.closest("[role=dialog]"),
      inView: box.bottom > 0 && box.top < innerHeight && box.right > 0 && box.left < innerWidth,
    };
  });

// A person at the keyboard: every press is counted.
function keyboard(page) {
  let presses = 0;
  const press = async (key) => {
    presses++;
    await page.keyboard.press(key);
  };
  // Tabs until the focused control matches; the focus must stay in view.
  const tabTo = async (matches, what, limit = 60) => {
    for (let i = 0; i < limit; i++) {
      await press("Tab");
      const now = await focused(page);
      assert.ok(now.inView, `the focus on ${now.tag} "${now.name.slice(0, 40)}" is in view`);
      if (matches(now)) {
        if (process.env.KEYS_LOG) console.log(`${what}: ${presses}`);
        return now;
      }
    }
    assert.fail(`${what} is not reached in ${limit} presses`);
  };
  const type = async (text) => {
    presses += text.length;
    await page.keyboard.type(text);
  };
  return { press, tabTo, type, count: () => presses };
}

const named = (pattern) => (now) => pattern.test(now.name);
const linkTo = (href) => (now) => now.href === href;

// After a dialog closed: the focus is on `opener` or on the page's content.
async function focusCameBack(page, opener, what) {
  await page.getByRole("dialog").waitFor({ state: "detached" });
  // A busy machine may take a while to move it; if it never comes, the check below says where it is.
  await page.waitForFunction(() => document.activeElement !== document.body).catch(() => undefined);
  const now = await focused(page);
  assert.ok(now.tag === "MAIN" || opener(now), `after ${what} the focus is on ${now.tag} "${now.name.slice(0, 40)}"`);
  assert.ok(now.inView, `after ${what} the focus is in view`);
  return now;
}

describe("keyboard journeys", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  async function openApp(pin, options = {}) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, ...options });
    const page = await context.newPage();
    const errors = watchConsole(page);
    await page.goto(server.url + "/");
    await unlock(page, pin);
    await closeFirstVisitScreens(page);
    await reopen(page, pin);
    return { context, page, errors };
  }

  it("logs a head pain episode with a severity from the dashboard in a few dozen presses", async () => {
    const { context, page, errors } = await openApp("55501");
    const keys = keyboard(page);
    await keys.tabTo(linkTo("/body"), "the Body section");
    await keys.press("Enter");
    await page.getByRole("heading", { name: "Body", level: 1 }).waitFor();
    await keys.tabTo(linkTo("/head-pain"), "the head pain tracker");
    await keys.press("Enter");
    await page.getByRole("heading", { level: 1 }).filter({ hasText: "Skull Says No" }).waitFor();
    const opener = await keys.tabTo(named(/^✨ Migraine \+ Aura/), "a kind of head pain");
    await keys.press("Enter");
    await page.getByRole("dialog").waitFor();
    await keys.tabTo(named(/^Pain — /), "the pain level");
    await keys.press("Enter");
    await keys.tabTo((now) => /of 10/.test(now.name), "the scale");
    // From no value, the first step is 1.
    for (let i = 0; i < 6; i++) await keys.press("ArrowRight");
    assert.match((await focused(page)).name, /^6 of 10/);
    await keys.tabTo(named(/^Save Head Pain Episode$/), "the save button");
    await keys.press("Enter");
    await focusCameBack(page, (now) => now.name === opener.name, "saving");
    assert.ok(keys.count() <= 60, `${keys.count()} presses`);
    await page.getByRole("tab", { name: "History" }).click();
    await page.getByRole("tabpanel").getByText(/6\/10/).first().waitFor();
    assert.deepEqual(errors, []);
    await context.close();
  });

  it("scrolls the entry dialog's Close button into view when Tab wraps onto it", async () => {
    const { context, page } = await openApp("55505", { viewport: { width: 1280, height: 600 } });
    await page.getByRole("navigation", { name: "Main" }).getByRole("link", { name: /Body$/ }).click();
    await page.locator("main a[href='/head-pain']").click();
    await page.getByRole("button", { name: /^✨ Migraine \+ Aura/ }).focus();
    await page.keyboard.press("Enter");
    const dialog = page.getByRole("dialog");
    const save = dialog.getByRole("button", { name: "Save Head Pain Episode" });
    await save.focus();
    assert.ok(await dialog.evaluate((box) => box.scrollTop > 0), "the dialog scrolled down to its last button");
    await page.keyboard.press("Tab");
    const close = await page.evaluate(() => {
      const element = document.activeElement;
      const box = element.closest("[role=dialog]").getBoundingClientRect();
      const own = element.getBoundingClientRect();
      return { name: element.getAttribute("aria-label"), shown: own.top >= box.top && own.bottom <= box.bottom };
    });
    assert.deepEqual(close, { name: "Close", shown: true });
    await context.close();
  });

  it("holds the focus in the Data Management dialog and gives it back to its card", async () => {
    const { context, page } = await openApp("55506");
    const keys = keyboard(page);
    await keys.tabTo(linkTo("/settings"), "the settings");
    await keys.press("Enter");
    await keys.tabTo(named(/^Data Management/), "the Data Management card");
    await keys.press("Enter");
    await page.getByRole("dialog", { name: "Data Management" }).waitFor();
    for (let i = 0; i < 30; i++) {
      await keys.press("Tab");
      assert.ok((await focused(page)).inDialog, `Tab ${i + 1} stays in the dialog`);
    }
    await keys.press("Escape");
    await focusCameBack(page, named(/^Data Management/), "Escape");
    await context.close();
  });

  it("adds a medication and gives the focus back to its button", async () => {
    const { context, page, errors } = await openApp("55502");
    const keys = keyboard(page);
    await keys.tabTo(linkTo("/manage"), "the Manage section");
    await keys.press("Enter");
    await keys.tabTo(linkTo("/medications"), "the medications");
    await keys.press("Enter");
    await page.getByRole("heading", { name: "Medication Tracker" }).waitFor();
    await keys.tabTo(named(/^Add Medication$/), "the add button");
    await keys.press("Enter");
    await page.getByRole("dialog").waitFor();
    await keys.tabTo((now) => now.tag === "INPUT" && now.inDialog, "the first field");
    await page.getByRole("dialog").getByLabel(/^Brand Name/).focus();
    await keys.type("Keppra");
    await keys.tabTo(named(/Add Medication$/), "the dialog's add button", 80);
    await keys.press("Enter");
    await focusCameBack(page, named(/^Add Medication$/), "adding");
    await page.getByRole("heading", { name: "Your Medications (1)" }).waitFor();
    // Escape from a second dialog gives the focus back as well.
    await page.getByRole("button", { name: "Add Medication", exact: true }).focus();
    await keys.press("Enter");
    await page.getByRole("dialog").waitFor();
    await keys.press("Escape");
    await focusCameBack(page, named(/^Add Medication$/), "Escape");
    assert.deepEqual(errors, []);
    await context.close();
  });

  it("makes the report from the settings and comes back to its card", async () => {
    const { context, page, errors } = await openApp("0000", { acceptDownloads: true });
    const keys = keyboard(page);
    await keys.tabTo(linkTo("/settings"), "the settings");
    await keys.press("Enter");
    await page.getByRole("heading", { name: "Settings & Customization" }).waitFor();
    await keys.tabTo(named(/^Print \/ Export/), "the report card");
    await keys.press("Enter");
    const dialog = page.getByRole("dialog", { name: "Print / Export Report" });
    await dialog.waitFor();
    await keys.tabTo(named(/^Next: Choose Content$/), "the first step's button");
    await keys.press("Enter");
    await keys.tabTo(named(/^Next: Generate$/), "the second step's button", 120);
    await keys.press("Enter");
    await keys.tabTo(named(/^Generate PDF$/), "the generate button");
    const [download] = await Promise.all([page.waitForEvent("download"), keys.press("Enter")]);
    assert.match(download.suggestedFilename(), /\.pdf$/);
    await focusCameBack(page, named(/^Print \/ Export/), "the report");
    assert.deepEqual(errors, []);
    await context.close();
  });

  it("pastes a lab text, reviews it and comes back to the paste button", async () => {
    const { context, page, errors } = await openApp("55504");
    const keys = keyboard(page);
    await keys.tabTo(linkTo("/manage"), "the Manage section");
    await keys.press("Enter");
    await keys.tabTo(linkTo("/import"), "the importer");
    await keys.press("Enter");
    await keys.tabTo(named(/^Paste Text$/), "the paste button");
    await keys.press("Enter");
    await page.getByRole("dialog").waitFor();
    await keys.tabTo((now) => now.tag === "TEXTAREA", "the notes box");
    await page.keyboard.insertText("Date Collected: 01/22/2025 07:40\nGlucose 212 mg/dL 70-99 H");
    await keys.tabTo(named(/^Parse & Extract$/), "the parse button");
    await keys.press("Enter");
    const review = page.getByRole("dialog");
    await review.getByText(/^Review & Approve · 1 lab/).waitFor();
    await keys.tabTo(named(/^Save Approved/), "the save button", 80);
    await keys.press("Enter");
    await focusCameBack(page, named(/^Paste Text$/), "the review");
    assert.deepEqual(errors, []);
    await context.close();
  });
});
