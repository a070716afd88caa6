// Driving the web build as a person would: unlock a profile and close the
// first-visit dialogs.
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);

// Chromium reports the missing service-worker script itself; the web build
// logs that failure as a warning and works without it.
const KNOWN_BROWSER_NOISE = [/unsupported MIME type \('text\/html'\)/, /Failed to load resource.*sw\.js/];

export function watchConsole(page) {
  const errors = [];
  page.on("pageerror", (error) => errors.push(`pageerror: ${error}`));
  page.on("console", (message) => {
    if (message.type() !== "error") return;
    if (KNOWN_BROWSER_NOISE.some((noise) => noise.test(message.text()))) return;
    errors.push(`console: ${message.text()}`);
  });
  return errors;
}

// Opens every folded section of a dialog (a person working down the whole
// form), and the sections those reveal.
export async function unfoldAll(dialog) {
  for (let round = 0; round < 4; round++) {
    const folded = dialog.locator("button[aria-expanded=false]");
    const count = await folded.count();
    if (count === 0) return;
    for (let i = 0; i < count; i++) await folded.first().click();
  }
}

export async function unlock(page, pin) {
  await page.getByPlaceholder("Enter your PIN").fill(pin);
  await page.keyboard.press("Enter");
  await page.getByPlaceholder("Enter your PIN").waitFor({ state: "detached" });
}

const FIRST_VISIT_BUTTONS = ["Got it", "I understand — continue", "Skip — Just Open the App", "Skip for now"];

// Two frames: the effects that open a first-visit screen run in the frame
// after the one that drew the shell.
const nextFrames = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));

// Closes the disclaimer, the web safety notice and the first-run screens, in
// whatever order they come; done when the sidebar (or the button that opens
// it on a narrow screen or brings it back on the desktop) shows with none of
// them over it two frames later.
export async function closeFirstVisitScreens(page) {
  const shell = page
    .getByRole("navigation", { name: "Main" })
    .or(page.getByRole("button", { name: "Open menu" }))
    .or(page.getByRole("button", { name: "Show sidebar" }));
  const firstVisit = FIRST_VISIT_BUTTONS.map((name) => page.getByRole("button", { name, exact: true }))
    .reduce((either, button) => either.or(button))
    .first();
  for (let round = 0; round < 8; round++) {
    await firstVisit.or(shell).first().waitFor();
    if (await firstVisit.isVisible()) {
      const button = await firstVisit.elementHandle();
      await button.click();
      await button.waitForElementState("hidden");
      continue;
    }
    await page.evaluate(nextFrames);
    if (!(await firstVisit.isVisible()) && (await shell.isVisible())) return;
  }
  await shell.waitFor();
}

// Opens the app again as a returning person does: a reload locks it, the PIN
// is typed and no first-visit screen is left, so the focus starts at the top.
export async function reopen(page, pin) {
  await page.reload();
  await unlock(page, pin);
  await closeFirstVisitScreens(page);
  await page.locator("main :is(h1, h2)").first().waitFor();
}

// The checker is evaluated through the driver rather than added as a script
// tag: the page's content-security policy rightly refuses inline scripts.
const AXE_SOURCE = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

// The rules of WCAG 2.1 at levels A and AA.
export const WCAG_21_AA = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"];

// Serious and critical violations; `tags` limits the check to those rules.
export async function axeViolations(page, { tags } = {}) {
  // Colours caught halfway through a transition are not the page's colours.
  await page.evaluate(() =>
    Promise.all(
      document
        .getAnimations()
        .filter((animation) => Number.isFinite(animation.effect?.getComputedTiming().endTime))
        .map((animation) => animation.finished.catch(() => undefined)),
    ),
  );
  await page.evaluate(AXE_SOURCE);
  const options = { resultTypes: ["violations"], ...(tags ? { runOnly: { type: "tag", values: tags } } : {}) };
  const results = await page.evaluate((options) => window.axe.run(document, options), options);
  return results.violations
    .filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).slice(0, 3).join(", ")})`);
}

// Every page of the folder tree but the one that logs out and the
// development-only tools.
export const ROUTES = readdirSync(new URL("../../app", import.meta.url), { recursive: true })
  .filter((file) => file === "page.tsx" || file.endsWith("/page.tsx"))
  .map((file) => "/" + file.replace(/\/?page\.tsx$/, ""))
  .filter((route) => route !== "/logout" && route !== "/test-pins")
  .sort();

// What the page shows, for a failure: its address, whether the content column
// is there, the open dialogs and the first of its words.
function shownPage() {
  const words = (element) => (element.textContent ?? "").replace(/\s+/g, " ").trim().slice(0, 80);
  const headings = [...document.querySelectorAll("h1, h2, h3")].map(words).filter(Boolean);
  const dialogs = [...document.querySelectorAll("[role=dialog], [role=alertdialog], dialog[open]")].map(words);
  return [
    `at ${location.pathname}`,
    document.getElementById("main-content") ? "with #main-content" : "with no #main-content",
    `headings ${JSON.stringify(headings.slice(0, 6))}`,
    ...(dialogs.length > 0 ? [`dialogs ${JSON.stringify(dialogs)}`] : []),
    `text "${document.body.innerText.replace(/\s+/g, " ").trim().slice(0, 200)}"`,
  ].join(", ");
}

// Waits for `locator`; otherwise fails naming `what` was awaited and saying
// what the page showed, with the words of `within` when it is given.
export async function waitShown(page, locator, what, within) {
  try {
    await locator.waitFor();
  } catch (error) {
    const part = within && (await within.count()) > 0 ? `; ${what} stood among "${(await within.first().innerText()).replace(/\s+/g, " ").trim()}"` : "";
    throw new Error(`${what} was not shown; the page showed: ${await page.evaluate(shownPage)}${part}`, { cause: error });
  }
}

// Whether the content column shows the route's page: an element of its own
// (not one the page before left, nor the shell's footer or routine bar) that
// has a heading, or is not still loading.
function routeDrawn(before) {
  const column = document.getElementById("main-content");
  const drawn = [...(column?.children ?? [])].filter((part) => !before.has(part) && !part.matches("footer, nav[aria-label=Routine]"));
  return drawn.some((part) => part.querySelector("h1, h2")) || (drawn.length > 0 && !drawn.some((part) => part.querySelector("[role=status]")));
}

// Client-side, like a followed link: a reload would lock the profile. Done
// once the route's page is drawn and two frames have passed with it;
// otherwise fails saying what the page showed.
export async function visit(page, route) {
  const before = await page.evaluateHandle((path) => {
    const shown = location.pathname === path ? [] : (document.getElementById("main-content")?.children ?? []);
    history.pushState(null, "", path);
    dispatchEvent(new PopStateEvent("popstate"));
    return new WeakSet(shown);
  }, route);
  try {
    await page.waitForFunction(routeDrawn, before, { timeout: 20_000 });
  } catch (error) {
    throw new Error(`visit ${route}: its page was not drawn; the page showed: ${await page.evaluate(shownPage)}`, { cause: error });
  } finally {
    await before.dispose();
  }
  await page.evaluate(nextFrames);
}
