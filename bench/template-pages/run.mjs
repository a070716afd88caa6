// The genito-urinary page (one row per entry) next to the bathroom page (day
// lists) with the same two years of entries, in the same run: loading the
// page, the History tab over all time and the Analytics tab over the last
// year. Prints each median and the template page's ratio to the bathroom page.
import { launchChromium } from "../../tests/e2e/browser.mjs";
import { serveStatic } from "../../tests/e2e/static-server.mjs";
import { median, timed, visit } from "../page-timing.mjs";

const PIN = "80808";
const ROUNDS = 3;
const YEARS = 2;
const PER_DAY = 3;
const server = await serveStatic(process.argv[2]);
const browser = await launchChromium();

const PAGES = [
  { name: "template (gu)", path: "/gu", heading: "GU Tracker", lastYearWindow: "Last 12 months" },
  { name: "bathroom", path: "/bathroom", heading: "🚽 Potty Talk", lastYearWindow: "Last year" },
];

/** The tab's figures are on screen once a tile shows the count of entries in its window. */
const countShown = (page, count) => page.getByText(String(count), { exact: true }).first().waitFor({ timeout: 120_000 });

async function measure(page, spec, counts) {
  const load = await timed(page, async () => {
    await visit(page, spec.path);
    await page.getByRole("tab", { name: "History" }).waitFor({ timeout: 120_000 });
  });
  const history = await timed(page, async () => {
    await page.getByRole("tab", { name: "History" }).click();
    await page.getByLabel("Time window").selectOption({ label: "All time" });
    await countShown(page, counts.total);
  });
  const analytics = await timed(page, async () => {
    await page.getByRole("tab", { name: "Analytics" }).click();
    await page.getByRole("combobox", { name: /^Time window/i }).selectOption({ label: spec.lastYearWindow });
    await countShown(page, counts.lastYear);
  });
  await visit(page, "/settings");
  await page.getByRole("tab", { name: "History" }).waitFor({ state: "detached" });
  return { load, history, analytics };
}

try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const seeder = await context.newPage();
  await seeder.goto(server.url + "/bench-seed/");
  await seeder.waitForFunction(() => typeof window.seedTrackers === "function");
  const counts = await seeder.evaluate(([pin, years, perDay]) => window.seedTrackers(pin, years, perDay), [PIN, YEARS, PER_DAY]);
  await seeder.close();

  const page = await context.newPage();
  await page.goto(server.url + "/settings");
  await page.getByPlaceholder("Enter your PIN").fill(PIN);
  await page.keyboard.press("Enter");
  await page.getByPlaceholder("Enter your PIN").waitFor({ state: "detached", timeout: 120_000 });
  const runs = Object.fromEntries(PAGES.map((p) => [p.name, { load: [], history: [], analytics: [] }]));
  for (let round = 0; round < ROUNDS; round++) {
    for (const spec of PAGES) {
      const times = await measure(page, spec, counts);
      for (const step of Object.keys(times)) runs[spec.name][step].push(times[step]);
    }
  }
  const [template, bathroom] = PAGES.map((p) => runs[p.name]);
  for (const [step, label] of [["load", "page load"], ["history", "History, all time"], ["analytics", "Analytics, last year"]]) {
    const t = median(template[step]);
    const b = median(bathroom[step]);
    console.log(`${label}, ${YEARS} years (${counts.total} entries)  template ${t.toFixed(0)} ms  bathroom ${b.toFixed(0)} ms  ratio ${(t / b).toFixed(2)}x`);
  }
} finally {
  await browser.close();
  server.close();
}
