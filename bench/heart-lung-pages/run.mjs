// The heart, lung and nerve pages next to the seizure page on the same year of
// daily entries, in the same run: loading each page, and the first render of
// its History and Analytics tabs. Prints the medians and each page's ratio to
// the seizure page.
import { launchChromium } from "../../tests/e2e/browser.mjs";
import { serveStatic } from "../../tests/e2e/static-server.mjs";
import { median, timed, visit } from "../page-timing.mjs";

const PIN = "80808";
const ROUNDS = 7;
const DAYS = 365;
const server = await serveStatic(process.argv[2]);
const browser = await launchChromium();

const PAGES = [
  ["seizure", "/seizure"],
  ["cardiac", "/cardiac"],
  ["respiratory", "/respiratory"],
  ["neuro", "/neuro"],
  ["dysautonomia", "/dysautonomia"],
  ["pulse oximetry", "/pulse-oximetry"],
  ["vitals", "/vitals"],
  ["brain fog", "/brain-fog"],
];
const STEPS = [
  ["load", "page load"],
  ["history", "History"],
  ["analytics", "Analytics"],
];

const tab = (page, index) => page.getByRole("tab").nth(index);
// A tab has drawn once its panel holds more than the window select (an entry,
// a tile or a chart) and every chart on the screen has drawn its lines; charts
// below the fold are drawn when they scroll near.
const panelFilled = (page) =>
  page.waitForFunction(() => {
    const panel = document.querySelector("[role=tabpanel][data-state=active]");
    if (panel === null || panel.querySelectorAll("li, [data-chart-drawn], .text-2xl, .font-semibold").length === 0) return false;
    return [...panel.querySelectorAll("[data-chart-drawn]")].every(
      (chart) => chart.getBoundingClientRect().top > window.innerHeight || chart.querySelector("path[data-line], [data-dot]") !== null,
    );
  }, null, { timeout: 120_000, polling: "raf" });

async function measure(page, path) {
  const load = await timed(page, async () => {
    await visit(page, path);
    await tab(page, 1).waitFor({ timeout: 120_000 });
  });
  const history = await timed(page, async () => {
    await tab(page, 1).click();
    await panelFilled(page);
  });
  const analytics = await timed(page, async () => {
    await tab(page, 2).click();
    await panelFilled(page);
  });
  await visit(page, "/body");
  await page.getByRole("tablist").waitFor({ state: "detached" });
  return { load, history, analytics };
}

try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const seeder = await context.newPage();
  await seeder.goto(server.url + "/bench-seed/");
  await seeder.waitForFunction(() => typeof window.seedTrackers === "function");
  await seeder.evaluate(([pin, days]) => window.seedTrackers(pin, days), [PIN, DAYS]);
  await seeder.close();

  const page = await context.newPage();
  await page.goto(server.url + "/brain-fog");
  await page.getByPlaceholder("Enter your PIN").fill(PIN);
  await page.keyboard.press("Enter");
  await page.getByPlaceholder("Enter your PIN").waitFor({ state: "detached", timeout: 120_000 });
  const runs = Object.fromEntries(PAGES.map(([name]) => [name, { load: [], history: [], analytics: [] }]));
  for (let round = 0; round < ROUNDS; round++) {
    for (const [name, path] of PAGES) {
      const times = await measure(page, path);
      for (const [step] of STEPS) runs[name][step].push(times[step]);
    }
  }
  const base = runs.seizure;
  for (const [name] of PAGES) {
    const line = STEPS.map(([step, label]) => {
      const t = median(runs[name][step]);
      return `${label} ${t.toFixed(0)} ms (${(t / median(base[step])).toFixed(2)}x)`;
    });
    console.log(`${name.padEnd(15)} ${DAYS} daily entries  ${line.join("  ")}`);
  }
  for (const name of ["vitals", "pulse oximetry"]) {
    const ratio = median(runs[name].analytics) / median(base.analytics);
    console.log(`${name} Analytics ${ratio.toFixed(2)}x the seizure page's (goal: at most 1.5x)`);
  }
  console.log("ratios are to the seizure page on the same data in the same run");
} finally {
  await browser.close();
  server.close();
}
