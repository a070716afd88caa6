// An accessibility sweep with axe-core over the WCAG 2.1 A and AA rules, in
// Chromium against the web build: no serious or critical violation.
//
// What is swept, and why not everything with everything: every route × every
// theme × two widths is over 2,000 scans (about 20 minutes on the two cores CI
// may have). The routes are assembled from the same few components (cards,
// links, tabs, dialogs, token tints, the emergency card), so
//   - every route is swept in the default theme, at 1280 and at 390 px;
//   - every theme the app offers is swept on a representative set of routes
//     (the dashboard, a hub of cards, a tracker page with its emergency card,
//     the settings hub and the theme lab, which shows every token tint) at
//     both widths, and in the states a person reaches there: a wrong PIN, a
//     hovered card, a focused link, a tracker's tabs and its entry dialog,
//     and a settings dialog.
// A theme that follows the system's colour scheme is swept in both.
// Everything is swept in the demo profile, so that the pages show entries.
// The pointer is parked in a corner before each scan, so that only the states
// asked for are hovered.
//
// The sweep is cut into shares, each run by a file of its own, and within a
// file into tests of a few dozen scans each: on a loaded machine every file
// and every test stays far inside its time limit, whatever the load.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, ROUTES, unlock, visit, WCAG_21_AA } from "./shell-helpers.mjs";

const WIDTHS = [
  { width: 1280, height: 900 },
  { width: 390, height: 844 },
];
const SHEETS = new URL("../../styles/themes/", import.meta.url);
const THEMES = ["theme-calm", ...readdirSync(SHEETS).filter((name) => name.endsWith(".css")).map((name) => name.replace(/\.css$/, ""))];
// Each theme in the light colour scheme, and again in the dark one where its
// sheet follows the system's choice.
const LOOKS = THEMES.flatMap((theme) => {
  const follows = theme !== "theme-calm" && readFileSync(new URL(`${theme}.css`, SHEETS), "utf8").includes("prefers-color-scheme: dark");
  return follows ? [[theme, "light"], [theme, "dark"]] : [[theme, "light"]];
});
const REPRESENTATIVE = ["/", "/body", "/pain", "/settings", "/theme-lab"];
const ROUTES_PER_TEST = 12;

// The `part`-th of `of` nearly equal shares of `items`, counted from 1.
const share = (items, part, of) => items.filter((_, i) => i % of === part - 1);

const chunks = (items, size) => Array.from({ length: Math.ceil(items.length / size) }, (_, i) => items.slice(i * size, (i + 1) * size));

// Opens the web build once for the file's tests, and gives each test a page
// in `theme` at the first width.
function sweepSuite(name, body) {
  describe(name, () => {
    const web = {};
    before(async () => Object.assign(web, await openWebBuild()));
    after(() => closeWebBuild(web));

    async function openTheme(theme, colorScheme = "light") {
      const context = await web.browser.newContext({ viewport: WIDTHS[0], colorScheme });
      await context.addInitScript((chosen) => localStorage.setItem("quorv-theme", chosen), theme);
      const page = await context.newPage();
      await page.goto(web.server.url + "/");
      return { context, page };
    }
    body(openTheme);
  });
}

// Scans the page as it is now; `where` names it in the failures.
async function scan(page, where, found) {
  for (const violation of await axeViolations(page, { tags: WCAG_21_AA })) found.push(`${where}: ${violation}`);
}

async function scanRoute(page, where, route, found) {
  await visit(page, route);
  await page.mouse.move(0, 0);
  await scan(page, where, found);
}

// Every route, in the default theme, at both widths: this file's share of them.
export function sweepRoutes({ part, of }) {
  const routes = share(ROUTES, part, of);
  sweepSuite(`accessibility sweep of the routes, share ${part} of ${of}`, (openTheme) => {
    for (const viewport of WIDTHS) {
      for (const group of chunks(routes, ROUTES_PER_TEST)) {
        it(`finds nothing at ${viewport.width} px on ${group[0]} … ${group.at(-1)} in the default theme`, async () => {
          const found = [];
          const { context, page } = await openTheme("theme-calm");
          await unlock(page, "0000");
          await closeFirstVisitScreens(page);
          await page.setViewportSize(viewport);
          for (const route of group) await scanRoute(page, `${route} at ${viewport.width} px`, route, found);
          assert.deepEqual(found, []);
          await context.close();
        });
      }
    }
  });
}

async function sweepRepresentativeRoutes(page, found) {
  for (const viewport of WIDTHS) {
    await page.setViewportSize(viewport);
    for (const route of REPRESENTATIVE) await scanRoute(page, `${route} at ${viewport.width} px`, route, found);
  }
  await page.setViewportSize(WIDTHS[0]);
}

async function sweepStates(page, found) {
  await visit(page, "/body");
  await page.getByRole("heading", { name: "Body", level: 1 }).waitFor();
  await page.locator("main a[href='/pain']").hover();
  await scan(page, "a hovered hub card", found);
  await page.locator("main a[href='/pain']").focus();
  await scan(page, "a focused hub card", found);

  await visit(page, "/pain");
  await page.getByRole("heading", { level: 1 }).filter({ hasText: "Owie HQ" }).waitFor();
  const firstType = page.locator("main [role=tabpanel] button").first();
  await firstType.hover();
  await scan(page, "a hovered card on a tracker page", found);
  await page.locator("main a[href]").first().hover();
  await scan(page, "a hovered link", found);
  for (const tab of ["History", "Analytics"]) {
    await page.getByRole("tab", { name: tab }).click();
    await page.mouse.move(0, 0);
    await scan(page, `the ${tab} tab`, found);
  }
  await page.getByRole("tab").first().click();
  await firstType.click();
  await page.getByRole("dialog").waitFor();
  await page.mouse.move(0, 0);
  await scan(page, "the entry dialog", found);
  await page.keyboard.press("Escape");

  await visit(page, "/settings");
  await page.getByRole("heading", { name: "Settings & Customization" }).waitFor();
  await page.getByRole("button", { name: /^Visual Settings/ }).click();
  await page.getByRole("dialog", { name: "Visual Settings" }).waitFor();
  await page.mouse.move(0, 0);
  await scan(page, "the Visual Settings dialog", found);
}

// Every theme and colour scheme on the representative routes and states: this
// file's share of them, a test for each.
export function sweepThemes({ part, of }) {
  sweepSuite(`accessibility sweep of the themes, share ${part} of ${of}`, (openTheme) => {
    for (const [theme, colorScheme] of share(LOOKS, part, of)) {
      it(`finds nothing in ${theme} (${colorScheme}) on the representative routes and states`, async () => {
        const found = [];
        const { context, page } = await openTheme(theme, colorScheme);
        await page.getByPlaceholder("Enter your PIN").fill("12");
        await page.keyboard.press("Enter");
        await page.getByRole("alert").waitFor();
        await scan(page, "a refused PIN", found);
        await unlock(page, "0000");
        await closeFirstVisitScreens(page);
        assert.ok(await page.evaluate((chosen) => document.body.classList.contains(chosen), theme));
        await sweepRepresentativeRoutes(page, found);
        await sweepStates(page, found);
        assert.deepEqual(found, []);
        await context.close();
      });
    }
  });
}
