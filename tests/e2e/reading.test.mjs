// Reading the pages at the largest text size and with motion off, in Chromium
// against the web build: nothing is cut on any route, on a desktop window and
// on a phone, and with motion off a save puts nothing moving on the page.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { closeFirstVisitScreens, ROUTES, unlock, visit } from "./shell-helpers.mjs";

const DESKTOP = { width: 1280, height: 900 };

const LARGEST_TEXT = "200";

// Words and controls that run past the window's edge, where the content
// column cuts them; a box that scrolls sideways on purpose shows its content.
const cutOnPage = (page) =>
  page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const scrollsSideways = (element) => {
      for (let box = element.parentElement; box && box.id !== "main-content"; box = box.parentElement) {
        const overflow = getComputedStyle(box).overflowX;
        if (overflow === "auto" || overflow === "scroll") return true;
      }
      return false;
    };
    const cut = [];
    for (const element of document.querySelectorAll("body *")) {
      if (element.closest("[aria-hidden=true], svg, .sr-only")) continue;
      const box = element.getBoundingClientRect();
      if (box.width === 0 || box.height === 0 || (box.right <= width + 1 && box.left >= -1)) continue;
      // The outermost element that runs out, not each of its children.
      if (element.parentElement.getBoundingClientRect().right > width + 1 || scrollsSideways(element)) continue;
      cut.push(`${element.tagName.toLowerCase()} "${element.textContent.trim().slice(0, 30)}" ends at ${Math.round(box.right)} of ${width} px`);
    }
    return cut;
  });

describe("reading", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  async function openApp(viewport, init, argument, options = {}) {
    const context = await browser.newContext({ viewport, ...options });
    if (init) await context.addInitScript(init, argument);
    const page = await context.newPage();
    await page.goto(server.url + "/");
    await unlock(page, "31415");
    await closeFirstVisitScreens(page);
    return { context, page };
  }

  for (const viewport of [DESKTOP, { width: 390, height: 844 }]) {
    it(`cuts nothing on any route at the largest text size, ${viewport.width} px wide`, async () => {
      const { context, page } = await openApp(viewport, (scale) => localStorage.setItem("quorv-text-scale", scale), LARGEST_TEXT);
      assert.equal(await page.evaluate(() => document.documentElement.style.fontSize), `${LARGEST_TEXT}%`);
      const cut = [];
      for (const route of ROUTES) {
        await visit(page, route);
        for (const item of await cutOnPage(page)) cut.push(`${route}: ${item}`);
      }
      assert.deepEqual(cut, []);
      await context.close();
    });
  }
  // Labels whose words do not fit whole in their button, or items squeezed
  // into each other, in each font the
  // app offers (the body classes of the page's style sheet) at the normal and
  // the largest text size.
  const brokenLabels = (page, navigation) =>
    page.evaluate(async (selector) => {
      const fonts = [...document.styleSheets]
        .flatMap((sheet) => [...sheet.cssRules])
        .map((rule) => /^body\.(font-[a-z]+),/.exec(rule.selectorText ?? "")?.[1])
        .filter(Boolean);
      const chosen = [...document.body.classList].filter((name) => name.startsWith("font-"));
      document.body.classList.remove(...chosen);
      const broken = [];
      for (const font of new Set(fonts)) {
        for (const size of ["", "200%"]) {
          document.body.classList.add(font);
          document.documentElement.style.fontSize = size;
          await document.fonts.ready;
          await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
          const nav = document.querySelector(selector);
          // Measured with words kept whole: a word wider than its button shows as overflow.
          nav.style.overflowWrap = "normal";
          for (const button of nav.querySelectorAll(".sidebar-btn")) {
            if (button.scrollWidth > button.clientWidth + 1) broken.push(`${font} ${size || "100%"}: ${button.textContent.trim()}`);
          }
          nav.style.overflowWrap = "";
          // Items keep their height when the column is too short for all of them: it scrolls.
          const items = [...nav.children];
          for (let i = 1; i < items.length; i++) {
            const above = items[i - 1].getBoundingClientRect();
            const below = items[i].getBoundingClientRect();
            if (below.top < above.bottom - 1) broken.push(`${font} ${size || "100%"}: ${items[i].textContent.trim() || "an item"} overlaps the one above`);
          }
          // A link or button squeezed below its content's height lets the content run over its neighbours.
          for (const item of nav.querySelectorAll(":scope > :is(a, button)")) {
            if (item.scrollHeight > item.clientHeight + 2) broken.push(`${font} ${size || "100%"}: ${item.textContent.trim() || item.getAttribute("title")} is squeezed`);
          }
          document.body.classList.remove(font);
        }
      }
      document.body.classList.add(...chosen);
      return { fonts: new Set(fonts).size, broken };
    }, navigation);

  // The default theme, and the one that makes every control at least 44 px high.
  for (const theme of ["theme-calm", "theme-accessibility"]) {
    it(`keeps every word of the navigation's labels whole and its items apart in every font and text size, in the sidebar and the phone's menu, in ${theme}`, async () => {
      const { context, page } = await openApp(DESKTOP, (chosen) => localStorage.setItem("quorv-theme", chosen), theme);
      const sidebar = await brokenLabels(page, "nav[aria-label=Main]");
      assert.ok(sidebar.fonts >= 10, `${sidebar.fonts} fonts`);
      assert.deepEqual(sidebar.broken, []);
      await page.setViewportSize({ width: 390, height: 844 });
      await page.getByRole("button", { name: "Open menu" }).click();
      assert.deepEqual((await brokenLabels(page, "[role=dialog] nav[aria-label=Main]")).broken, []);
      await context.close();
    });
  }

  // Saves a head pain episode and reports whether anything moved over the
  // page within the celebration's first second. Where motion is expected it
  // is waited for as long as a busy machine needs to start it.
  async function saveAndWatch(page, expectMotion) {
    await visit(page, "/head-pain");
    await page.getByRole("button", { name: /^✨ Migraine \+ Aura/ }).click();
    await page.getByRole("dialog").getByRole("button", { name: "Save Head Pain Episode" }).click();
    await page.getByRole("dialog").waitFor({ state: "detached" });
    return page
      .waitForFunction(() => document.querySelector("body > canvas, body > span[aria-hidden]"), null, expectMotion ? {} : { timeout: 1500 })
      .then(() => true, () => false);
  }

  for (const [what, init, options, moves] of [
    ["with motion on", undefined, {}, true],
    ["in Static Mode", () => localStorage.setItem("quorv-animations", "false"), {}, false],
    ["with the system's reduced motion and the app's setting at its default", undefined, { reducedMotion: "reduce" }, false],
    ["with the system's reduced motion but motion chosen on in the app", () => localStorage.setItem("quorv-animations", "true"), { reducedMotion: "reduce" }, true],
  ]) {
    it(`a save celebrates ${moves ? "with" : "without"} moving parts ${what}`, async () => {
      const { context, page } = await openApp(DESKTOP, init, undefined, options);
      assert.equal(await page.evaluate(() => document.body.classList.contains("no-animations")), !moves);
      assert.equal(await saveAndWatch(page, moves), moves);
      await context.close();
    });
  }
});
