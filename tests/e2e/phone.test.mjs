// The shell on a phone-sized window and on the desktop, in Chromium against
// the web build: the navigation's button covers nothing on any route, every
// new profile on a shared device gets the first run, onboarding steps and the
// dashboard open at their top, and the medication form keeps its words whole.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { closeFirstVisitScreens, ROUTES, unlock, visit } from "./shell-helpers.mjs";

const PHONE = { width: 390, height: 844 };
const DESKTOP = { width: 1280, height: 900 };

// Headings, buttons, links and fields whose box meets the button's box.
const coveredBy = (page, buttonName) =>
  page.evaluate((name) => {
    const button = document.querySelector(`button[aria-label="${name}"]`);
    if (!button) return [`no "${name}" button`];
    const b = button.getBoundingClientRect();
    // What the content column scrolled out of its own box is not on screen.
    const column = document.getElementById("main-content").getBoundingClientRect();
    const onScreen = (item, r) =>
      item.closest("#main-content") ? { left: r.left, right: r.right, top: Math.max(r.top, column.top), bottom: Math.min(r.bottom, column.bottom) } : r;
    const items = document.querySelectorAll("h1, h2, h3, h4, h5, h6, button, a[href], [role='button'], input, select, textarea, label");
    return [...items]
      .filter((item) => item !== button && !button.contains(item) && !item.contains(button))
      .filter((item) => {
        const r = onScreen(item, item.getBoundingClientRect());
        if (r.right <= r.left || r.bottom <= r.top || getComputedStyle(item).visibility === "hidden") return false;
        return r.left < b.right && r.right > b.left && r.top < b.bottom && r.bottom > b.top;
      })
      .map((item) => `${item.tagName.toLowerCase()} "${(item.textContent ?? "").trim().slice(0, 40)}"`);
  }, buttonName);

// Words of the open dialog drawn over more than one line (a word may break
// only where it could not fit a line of its own; none of these is that long).
const brokenWords = (page) =>
  page.getByRole("dialog").evaluate((dialog) => {
    const broken = [];
    const walker = document.createTreeWalker(dialog, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      for (const match of node.data.matchAll(/\S{2,20}/g)) {
        const range = document.createRange();
        range.setStart(node, match.index);
        range.setEnd(node, match.index + match[0].length);
        const lines = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
        if (lines.size > 1) broken.push(match[0]);
      }
    }
    return broken;
  });

const mainScrollTop = (page) => page.evaluate(() => document.getElementById("main-content").scrollTop);
const scrollMainToBottom = (page) =>
  page.evaluate(() => {
    const main = document.getElementById("main-content");
    main.scrollTop = main.scrollHeight;
  });

describe("phone layout and first run", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  for (const { label, viewport, button, sidebarVisible } of [
    { label: "at 390 px", viewport: PHONE, button: "Open menu", sidebarVisible: true },
    { label: "on the desktop with the sidebar hidden", viewport: DESKTOP, button: "Show sidebar", sidebarVisible: false },
  ]) {
    it(`${label} the "${button}" button covers nothing on any route, at the top or scrolled`, async () => {
      const context = await browser.newContext({ viewport });
      await context.addInitScript((visible) => localStorage.setItem("sidebar-visible", JSON.stringify(visible)), sidebarVisible);
      const page = await context.newPage();
      await page.goto(server.url + "/");
      await unlock(page, "0000");
      await closeFirstVisitScreens(page);
      assert.ok(ROUTES.length > 60, `${ROUTES.length} routes`);
      const covered = [];
      for (const route of ROUTES) {
        await visit(page, route);
        for (const where of ["top", "scrolled"]) {
          if (where === "scrolled") await page.evaluate(() => document.getElementById("main-content").scrollBy(0, 300));
          for (const item of await coveredBy(page, button)) covered.push(`${route} (${where}): ${item}`);
        }
      }
      assert.deepEqual(covered, []);
      await context.close();
    });
  }

  // Walks the onboarding from the welcome screen to the dashboard, each step
  // left from the bottom of the page; every step and the dashboard must open
  // at the top.
  async function walkOnboarding(page) {
    await page.getByRole("button", { name: "Show Me What's Not Normal" }).click();
    await closeFirstVisitScreens(page);
    const offsets = [];
    const next = async (name) => {
      await scrollMainToBottom(page);
      await page.getByRole("button", { name, exact: true }).click();
      await page.waitForTimeout(100);
      offsets.push([name, await mainScrollTop(page)]);
    };
    await page.getByRole("heading", { name: "First Things First" }).waitFor();
    await next("Next");
    await next("Next");
    await next("Let's find out");
    for (let group = 1; group < 14; group++) await next("Next");
    await next("See Results");
    await page.getByRole("heading", { name: "Here's What We Found" }).waitFor();
    await scrollMainToBottom(page);
    await page.getByRole("button", { name: "Set Up My Trackers" }).click();
    await page.getByRole("heading", { name: "Quorvane Zone", exact: true }).waitFor();
    await page.waitForTimeout(500);
    offsets.push(["dashboard", await mainScrollTop(page)]);
    assert.deepEqual(
      offsets.filter(([, top]) => top !== 0),
      [],
    );
  }

  it("keeps every word of the medication form whole at 390 px, the switches' Yes and No too", async () => {
    const page = await browser.newPage({ viewport: PHONE });
    for (let i = 0; i < 2; i++) {
      await page.goto(server.url + "/medications");
      await unlock(page, "0000");
      await closeFirstVisitScreens(page);
    }
    await page.getByRole("button", { name: /Add Medication/ }).first().click();
    for (const name of ["Add to my daily Maintain checklist?", "Take with food:"]) await page.getByRole("dialog").getByRole("switch", { name }).click();
    assert.deepEqual(await brokenWords(page), []);
    await page.close();
  });

  it("gives every new profile the first run and opens each step and the dashboard at its top", async () => {
    const context = await browser.newContext({ viewport: PHONE });
    const page = await context.newPage();
    await page.goto(server.url + "/");
    await unlock(page, "86420");
    await walkOnboarding(page);

    // Another person on the same device, after the first one onboarded.
    await page.evaluate(() => {
      history.pushState(null, "", "/logout");
      dispatchEvent(new PopStateEvent("popstate"));
    });
    await unlock(page, "97531");
    await page.getByText("Looks like this is your first time here with this PIN.").waitFor();
    assert.equal(await page.getByRole("heading", { name: "Make It Yours" }).count(), 0);
    await page.setViewportSize(DESKTOP);
    await walkOnboarding(page);
    await context.close();
  });
});
