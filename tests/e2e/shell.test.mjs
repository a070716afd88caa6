// The application shell in Chromium against the web build: unlock, the
// sidebar's routes, the theme before first paint, the survival check,
// keyboard reach and an accessibility scan.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, reopen, unlock, watchConsole } from "./shell-helpers.mjs";

const SIDEBAR_LINKS = ["Body", "Mind", "Maintain", "Choice", "Built", "Forge", "Manage", "Patterns", "Routines", "Customize", "Settings"];

describe("application shell", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  async function openApp(pin, viewport = { width: 1280, height: 900 }) {
    const context = await browser.newContext({ viewport });
    const page = await context.newPage();
    const errors = watchConsole(page);
    await page.goto(server.url + "/");
    await unlock(page, pin);
    await closeFirstVisitScreens(page);
    return { context, page, errors };
  }

  it("unlocks and renders every sidebar route without a console error", async () => {
    const { context, page, errors } = await openApp("13579");
    await page.getByRole("heading", { name: "Quorvane Zone", exact: true }).waitFor();
    const nav = page.getByRole("navigation", { name: "Main" });
    for (const name of SIDEBAR_LINKS) {
      await nav.getByRole("link", { name: new RegExp(`${name}$`) }).click();
      await page.locator("main h1").first().waitFor();
      assert.notEqual(await page.locator("main h1").first().textContent(), "404", `${name} has a page`);
    }
    await nav.getByRole("link", { name: "Home" }).click();
    await page.getByRole("heading", { name: "Quorvane Zone", exact: true }).waitFor();
    assert.deepEqual(errors, []);
    await context.close();
  });

  it("hub links to trackers not built yet say they are coming, unknown routes are 404", async () => {
    const { context, page } = await openApp("13579");
    const nav = page.getByRole("navigation", { name: "Main" });
    // The first hub link whose page is not in this build's tree (none once every tracker has its page).
    for (const hub of ["Body", "Mind", "Choice"]) {
      await nav.getByRole("link", { name: new RegExp(`${hub}$`) }).click();
      const links = page.locator("main a[href^='/']");
      await links.first().waitFor();
      const routes = await links.evaluateAll((all) => all.map((a) => a.getAttribute("href")));
      const unbuilt = routes.find((route) => !existsSync(new URL(`../../app${route}/page.tsx`, import.meta.url)));
      if (!unbuilt) continue;
      await page.locator(`main a[href='${unbuilt}']`).first().click();
      await page.getByRole("heading", { name: "Coming soon" }).waitFor();
      assert.equal(new URL(page.url()).pathname, unbuilt);
      break;
    }
    await page.evaluate(() => {
      history.pushState(null, "", "/no-such-page");
      dispatchEvent(new PopStateEvent("popstate"));
    });
    await page.getByText("This page could not be found.").waitFor();
    await context.close();
  });

  it("applies the stored theme and font before the first paint", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(() => {
      // A profile that never chose a theme adopts the older global choice.
      localStorage.setItem("qv.ns", "a".repeat(32));
      localStorage.setItem("quorv-theme", "theme-amber");
      localStorage.setItem("quorv-font", "font-inter");
      localStorage.setItem("quorv-animations", "false");
      // The first frame that can paint styled content: the page's own style
      // sheet is in and the body exists.
      const styled = () => [...document.styleSheets].some((sheet) => sheet.href?.includes("/assets/"));
      const firstFrame = () => {
        if (document.body && styled()) window.__firstPaintClasses = document.body.className;
        else requestAnimationFrame(firstFrame);
      };
      requestAnimationFrame(firstFrame);
    });
    await page.goto(server.url + "/");
    await page.getByPlaceholder("Enter your PIN").waitFor();
    await page.waitForFunction(() => window.__firstPaintClasses !== undefined);
    const classes = (await page.evaluate(() => window.__firstPaintClasses)).split(" ");
    assert.ok(classes.includes("theme-amber") && !classes.includes("theme-calm"), classes.join(" "));
    assert.ok(classes.includes("font-inter") && !classes.includes("font-atkinson"), classes.join(" "));
    assert.ok(classes.includes("no-animations"));
    assert.equal(await page.evaluate(() => localStorage.getItem(`quorv-pref:${"a".repeat(32)}:quorv-theme`)), "theme-amber");
    await page.locator('link[data-theme="theme-amber"]').waitFor({ state: "attached" });
    const background = await page.evaluate(() => getComputedStyle(document.body).getPropertyValue("--background").trim());
    assert.equal(background, "30 100% 4%");
    await context.close();
  });

  it("keeps the survival check across a reload and a new unlock", async () => {
    const { context, page } = await openApp("97531");
    const box = page.getByRole("checkbox", { name: "I survived today" });
    await box.click();
    await page.getByText("1 day survived").waitFor();
    await page.reload();
    await unlock(page, "97531");
    await closeFirstVisitScreens(page);
    await page.getByText("1 day survived").waitFor();
    assert.equal(await page.getByRole("checkbox", { name: "I survived today" }).getAttribute("aria-checked"), "true");
    await context.close();
  });

  it("reaches every sidebar item with the keyboard", async () => {
    const { context, page } = await openApp("13579");
    const reached = new Set();
    for (let i = 0; i < 120 && reached.size < SIDEBAR_LINKS.length + 4; i++) {
      await page.keyboard.press("Tab");
      const label = await page.evaluate(() => {
        const active = document.activeElement;
        return active?.closest("nav") ? (active.getAttribute("title") ?? active.textContent ?? "").trim() : null;
      });
      if (label) reached.add(label.replace(/^\W+\s*/u, ""));
    }
    for (const name of [...SIDEBAR_LINKS, "Home - Quorvane Center", "Medical disclaimer", "Logout — quick exit"]) {
      assert.ok([...reached].some((label) => label.endsWith(name)), `${name} reached (${[...reached].join(", ")})`);
    }
    await context.close();
  });

  it("starts the Tab order with a skip link and the navigation; a followed link leaves the focus at the new page", async () => {
    for (const viewport of [{ width: 1280, height: 900 }, { width: 390, height: 844 }]) {
      const { context, page } = await openApp("13579", viewport);
      await reopen(page, "13579");
      const focused = () => page.evaluate(() => ({ tag: document.activeElement?.tagName, text: document.activeElement?.textContent?.trim() }));
      await page.keyboard.press("Tab");
      assert.deepEqual(await focused(), { tag: "A", text: "Skip to content" }, `first stop at ${viewport.width} px`);
      assert.ok(await page.getByRole("link", { name: "Skip to content" }).isVisible(), "shown while focused");
      if (viewport.width === 1280) {
        await page.keyboard.press("Tab");
        await page.keyboard.press("Tab");
        assert.match((await focused()).text, /Body$/, "the first section is three presses away");
        await page.keyboard.press("Shift+Tab");
        await page.keyboard.press("Shift+Tab");
      }
      await page.keyboard.press("Enter");
      assert.equal((await focused()).tag, "MAIN");
      await page.keyboard.press("Tab");
      assert.equal(await page.evaluate(() => !!document.activeElement?.closest("main")), true, `the next stop is in the page at ${viewport.width} px`);
      if (viewport.width === 390) {
        await page.getByRole("button", { name: "Open menu" }).focus();
        await page.keyboard.press("Enter");
      }
      await page.getByRole("navigation", { name: "Main" }).getByRole("link", { name: /Body$/ }).focus();
      await page.keyboard.press("Enter");
      await page.getByRole("heading", { name: "Body", level: 1 }).waitFor();
      await page.waitForFunction(() => document.activeElement?.tagName === "MAIN");
      await context.close();
    }
  });

  it("the PIN screen, the dashboard and a hub have no serious accessibility violation", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    // Late in the evening, so the day's schedule blocks are drawn as finished.
    const evening = new Date();
    evening.setHours(23, 30, 0, 0);
    await page.clock.setFixedTime(evening);
    await page.goto(server.url + "/");
    await page.getByPlaceholder("Enter your PIN").waitFor();
    assert.deepEqual(await axeViolations(page), [], "PIN screen");
    await unlock(page, "13579");
    await closeFirstVisitScreens(page);
    await page.getByRole("heading", { name: "Daily Reflection" }).waitFor();
    assert.deepEqual(await axeViolations(page), [], "dashboard");
    await page.getByRole("navigation", { name: "Main" }).getByRole("link", { name: /Body$/ }).click();
    await page.getByRole("heading", { name: "Body", level: 1 }).waitFor();
    assert.deepEqual(await axeViolations(page), [], "Body hub");
    await context.close();
  });

  it("hiding every Heart & Lungs tracker removes the group, for this profile only", async () => {
    const { context, page } = await openApp("11223");
    const nav = page.getByRole("navigation", { name: "Main" });
    await nav.getByRole("link", { name: /Body$/ }).click();
    await page.getByRole("button", { name: "Customize Visible Trackers" }).click();
    for (const name of ["Cardiac Tracker", "Respiratory Tracker", "Pulse Oximetry"]) {
      await page.getByRole("switch", { name }).click();
    }
    await page.getByRole("button", { name: "Done" }).click();
    assert.equal(await page.getByRole("button", { name: /Heart & Lungs/ }).count(), 0);
    await page.getByText("3 trackers hidden").waitFor();
    await nav.getByRole("link", { name: /Logout/ }).click();
    await unlock(page, "44556");
    await closeFirstVisitScreens(page);
    await page.getByRole("navigation", { name: "Main" }).getByRole("link", { name: /Body$/ }).click();
    await page.getByRole("button", { name: /Heart & Lungs/ }).waitFor();
    await context.close();
  });

  it("closing the disclaimer with Escape acknowledges it for that profile", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.url + "/");
    await unlock(page, "66778");
    await page.getByRole("button", { name: "Skip — Just Open the App" }).click();
    const disclaimer = page.getByRole("dialog", { name: "Please read" });
    await disclaimer.waitFor();
    await page.keyboard.press("Escape");
    await disclaimer.waitFor({ state: "detached" });
    await closeFirstVisitScreens(page);
    await page.getByRole("navigation", { name: "Main" }).getByRole("link", { name: /Logout/ }).click();
    await unlock(page, "66778");
    await closeFirstVisitScreens(page);
    assert.equal(await page.getByRole("dialog", { name: "Please read" }).count(), 0);
    await page.getByRole("navigation", { name: "Main" }).getByRole("link", { name: /Logout/ }).click();
    await unlock(page, "99887");
    await page.getByRole("button", { name: "Skip — Just Open the App" }).click();
    await page.getByRole("dialog", { name: "Please read" }).waitFor();
    await context.close();
  });

  it("opens a phone with its menu closed; the menu opens by keyboard, holds and returns focus", async () => {
    const { context, page } = await openApp("13579", { width: 390, height: 844 });
    const nav = page.getByRole("navigation", { name: "Main" });
    const menuButton = page.getByRole("button", { name: "Open menu" });
    assert.equal(await nav.count(), 0);
    await menuButton.focus();
    await page.keyboard.press("Enter");
    const drawer = page.getByRole("dialog", { name: /Menu/ });
    await drawer.waitFor();
    assert.equal(await drawer.evaluate((element) => element.contains(document.activeElement)), true);
    for (let i = 0; i < 20; i++) await page.keyboard.press("Tab");
    assert.equal(await drawer.evaluate((element) => element.contains(document.activeElement)), true, "Tab stays in the menu");
    await page.keyboard.press("Escape");
    await drawer.waitFor({ state: "detached" });
    assert.equal(await menuButton.evaluate((element) => element === document.activeElement), true);
    await page.keyboard.press("Enter");
    await nav.getByRole("link", { name: /Mind$/ }).click();
    await page.getByRole("heading", { name: "Mind", level: 1 }).waitFor();
    assert.equal(await drawer.count(), 0);
    // From 768 px the sidebar shows as stored: the drawer changed nothing there.
    await page.setViewportSize({ width: 768, height: 900 });
    await nav.waitFor();
    await context.close();
  });
});
