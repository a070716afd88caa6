// A warning that appears because of what a person ticked, deep in a long entry
// form, is in view at once, at desktop and phone widths, in Chromium against
// the web build: the crisis-support panel of the anxiety dialog, a red-flag
// panel and a page's own warning box, each drawn away from the box ticked.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { closeFirstVisitScreens, unfoldAll, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;
const SIZES = [
  { width: 1280, height: 900 },
  { width: 390, height: 844 },
];

const CASES = [
  { route: "/anxiety-tracker", opener: /Generalized/, tick: /Thoughts of suicide/, says: "💜 Crisis support is available" },
  { route: "/head-pain", opener: /Migraine \(no aura\)/, tick: /Thunderclap onset/, says: "🚨 Red flags detected" },
  { route: "/ent", opener: /General ENT/, tick: /^Difficulty breathing$/, says: /airway swelling/ },
];

describe("warnings drawn by what was ticked", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  for (const viewport of SIZES) {
    it(`are in view at once at ${viewport.width}×${viewport.height}`, async () => {
      const page = await browser.newPage({ viewport });
      const errors = watchConsole(page);
      for (const { route, opener, tick, says } of CASES) {
        for (let i = 0; i < 2; i++) {
          await page.goto(server.url + route);
          await unlock(page, "13579");
          await closeFirstVisitScreens(page);
        }
        await page.getByRole("button", { name: opener }).first().click();
        const dialog = page.getByRole("dialog");
        await unfoldAll(dialog);
        const box = dialog.getByRole("checkbox", { name: tick });
        await box.scrollIntoViewIfNeeded();
        // The box is far down the form: the head of the dialog is out of sight.
        assert.ok((await dialog.evaluate((content) => content.scrollTop)) > viewport.height / 2, `${route}: the form was worked down`);
        await box.check();

        const panel = dialog.getByRole("alert").filter({ hasText: says });
        await panel.waitFor();
        const [rect, frame] = await Promise.all([panel.boundingBox(), dialog.boundingBox()]);
        const shown = { top: Math.max(0, frame.y), bottom: Math.min(viewport.height, frame.y + frame.height) };
        assert.ok(rect.y >= shown.top - 1 && rect.y < shown.bottom, `${route}: the panel's head (${rect.y}) is within ${JSON.stringify(shown)}`);
        if (rect.height <= shown.bottom - shown.top) assert.ok(rect.y + rect.height <= shown.bottom + 1, `${route}: the panel is in view whole`);
        // The box that was used keeps the focus: the person goes on from where they were.
        assert.equal(await box.evaluate((element) => element === document.activeElement), true);
        if (SHOTS) await page.screenshot({ path: `${SHOTS}/warning-in-view${route.replace("/", "-")}-${viewport.width}.png` });
      }
      assert.deepEqual(errors, []);
    });
  }
});
