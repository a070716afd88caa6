// The settings hub in the web build: every section opens from its card by
// keyboard alone, shows no serious accessibility violation, and closes again.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const PIN = "13579";

// Card title, and the heading of the dialog it opens.
const SECTIONS = [
  ["Visual Settings", "Visual Settings"],
  ["Localization", "Localization Settings"],
  ["Data Management", "Data Management"],
  ["Notifications", "Notification Settings"],
  ["Tags", "Tag Management"],
  ["Support & Info", "Support & Information"],
  ["Print / Export", "Print / Export"],
  ["Auto-lock in background", "Auto-lock in background"],
  ["AI Access (MCP)", "AI Access (MCP)"],
  ["Updates", "Updates"],
];

// Moves within the open page (a reload would lock the profile).
async function visit(page, path) {
  await page.evaluate((to) => {
    window.history.pushState(null, "", to);
    window.dispatchEvent(new PopStateEvent("popstate"));
  }, path);
}

async function openSettings(page, url) {
  await page.goto(url + "/");
  await unlock(page, PIN);
  await closeFirstVisitScreens(page);
  await visit(page, "/settings");
  await page.getByRole("heading", { name: "Settings & Customization" }).waitFor();
}

// Tabs from the top of the page to the named card and presses `key` on it.
async function pressCard(page, title, key) {
  await page.locator("body").focus();
  for (let step = 0; step < 80; step++) {
    await page.keyboard.press("Tab");
    const focused = await page.evaluate(() => document.activeElement?.textContent ?? "");
    if (focused.startsWith(title)) return page.keyboard.press(key);
  }
  assert.fail(`no tab stop reaches the card "${title}"`);
}

describe("settings hub", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("opens every section by keyboard, each free of serious accessibility faults", async () => {
    const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
    const errors = watchConsole(page);
    await openSettings(page, server.url);
    assert.deepEqual(await axeViolations(page), [], "hub");
    for (const [index, [card, heading]] of SECTIONS.entries()) {
      await pressCard(page, card, index % 2 ? "Space" : "Enter");
      const dialog = page.getByRole("dialog", { name: heading });
      await dialog.waitFor();
      assert.deepEqual(await axeViolations(page), [], card);
      if (process.env.QUORV_SCREENSHOTS) await page.screenshot({ path: `${process.env.QUORV_SCREENSHOTS}/${index}.png` });
      await page.keyboard.press("Escape");
      await dialog.waitFor({ state: "detached" });
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("applies a chosen theme and font before the first paint after a reload, with the font from our own files", async () => {
    const page = await browser.newPage();
    await page.addInitScript(() => {
      const watch = () => (document.body ? (window.__firstFrameClasses = document.body.className) : requestAnimationFrame(watch));
      requestAnimationFrame(watch);
    });
    await openSettings(page, server.url);
    await pressCard(page, "Visual Settings", "Enter");
    await page.getByLabel("Theme", { exact: true }).selectOption("theme-lavender");
    await page.getByText("🔤 Text & Fonts").click();
    await page.getByLabel("Font Family", { exact: true }).selectOption("font-livesimple");
    await page.reload();
    await page.getByPlaceholder("Enter your PIN").waitFor();
    const first = await page.evaluate(() => window.__firstFrameClasses.split(" "));
    assert.ok(first.includes("theme-lavender") && first.includes("font-livesimple"), first.join(" "));
    const font = await page.evaluate(async () => {
      await document.fonts.load('16px "Kalam"');
      return [...document.fonts].find((face) => face.family.replace(/"/g, "") === "Kalam" && face.status === "loaded")?.family;
    });
    assert.ok(font, "Kalam loaded");
    const served = await page.request.get(server.url + "/fonts/kalam-latin-400-normal.woff2");
    assert.equal(served.status(), 200);
    assert.equal((await served.body()).subarray(0, 4).toString(), "wOF2");
    await page.close();
  });

  it("falls back to calm when a theme's sheet cannot be loaded: on the page, in the menu and in the head", async () => {
    const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
    await page.route("**/styles/themes/theme-amber.css", (route) => route.abort());
    await openSettings(page, server.url);
    await pressCard(page, "Visual Settings", "Enter");
    const menu = page.getByLabel("Theme", { exact: true });
    await menu.selectOption("theme-amber");
    await page.waitForFunction(() => document.body.classList.contains("theme-calm"));
    assert.equal(await menu.inputValue(), "theme-calm");
    assert.equal(await page.locator("head link[data-theme]").count(), 0);
    // The menu names what the page shows after a reload too.
    await page.reload();
    await unlock(page, PIN);
    await visit(page, "/settings");
    await pressCard(page, "Visual Settings", "Enter");
    assert.equal(await page.getByLabel("Theme", { exact: true }).inputValue(), "theme-calm");
    await page.close();
  });

  it("previews a theme in the theme lab without storing it", async () => {
    const page = await browser.newPage();
    await openSettings(page, server.url);
    await visit(page, "/theme-lab");
    await page.getByLabel("Theme", { exact: true }).selectOption("theme-phosphor");
    await page.getByText("Lowest pair:").waitFor();
    assert.equal(await page.evaluate(() => document.body.classList.contains("theme-phosphor")), true);
    assert.deepEqual(await axeViolations(page), [], "theme lab");
    if (process.env.QUORV_SCREENSHOTS) await page.screenshot({ path: `${process.env.QUORV_SCREENSHOTS}/lab.png`, fullPage: true });
    await visit(page, "/settings");
    await page.getByRole("heading", { name: "Settings & Customization" }).waitFor();
    const stored = await page.evaluate(() => localStorage.getItem(`quorv-pref:${localStorage.getItem("qv.ns")}:quorv-theme`));
    assert.notEqual(stored, "theme-phosphor");
    assert.equal(await page.evaluate(() => document.body.classList.contains("theme-phosphor")), false);
    await page.close();
  });

  it("opens the section named in the address, and only a real one", async () => {
    const page = await browser.newPage();
    await openSettings(page, server.url);
    await visit(page, "/");
    await visit(page, "/settings?section=print");
    await page.getByRole("dialog", { name: "Print / Export" }).waitFor();
    await visit(page, "/");
    await visit(page, "/settings?section=nonsense");
    await page.getByRole("heading", { name: "Settings & Customization" }).waitFor();
    assert.equal(await page.getByRole("dialog").count(), 0);
    await page.close();
  });
});
