// See handout.bench.sh.
import { launchChromium } from "../../tests/e2e/browser.mjs";
import { closeFirstVisitScreens, unlock } from "../../tests/e2e/shell-helpers.mjs";
import { serveStatic } from "../../tests/e2e/static-server.mjs";
import { median, timed, visit } from "../page-timing.mjs";

const ROUNDS = 5;
const FULL_PIN = "80808";
const server = await serveStatic(process.argv[2]);
const browser = await launchChromium();

async function seed(context, seeder, pin) {
  const page = await context.newPage();
  await page.goto(server.url + "/bench-seed/");
  await page.waitForFunction((name) => typeof window[name] === "function", seeder);
  await page.evaluate(([name, p]) => window[name](p), [seeder, pin]);
  await page.close();
}

async function openUnlocked(context, pin) {
  const page = await context.newPage();
  await page.goto(server.url + "/");
  await unlock(page, pin);
  return page;
}

const dashboardShown = (page) => page.getByRole("heading", { name: "Daily Reflection" }).waitFor();
const toDashboard = (page) => timed(page, async () => (await visit(page, "/"), await dashboardShown(page)));

try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  await seed(context, "seedFullProfile", FULL_PIN);

  // Onboarding is met once per profile: each round opens it on a new one.
  const onboarding = [];
  for (let round = 0; round < ROUNDS; round++) {
    const pin = `9090${round}`;
    await seed(context, "seedNewProfile", pin);
    const fresh = await openUnlocked(context, pin);
    const start = fresh.getByRole("button", { name: "Show Me What's Not Normal" });
    await start.waitFor();
    onboarding.push(
      await timed(fresh, async () => {
        await start.click();
        await fresh.getByRole("heading", { name: "First Things First" }).waitFor();
      }),
    );
    await fresh.close();
  }

  const full = await openUnlocked(context, FULL_PIN);
  await closeFirstVisitScreens(full);
  const handout = [];
  const dashboard = [];
  for (let round = 0; round < ROUNDS; round++) {
    dashboard.push(await toDashboard(full));
    await visit(full, "/manage");
    await full.getByRole("button", { name: /Medical Summary/ }).waitFor();
    handout.push(
      await timed(full, async () => {
        await full.getByRole("button", { name: /Medical Summary/ }).click();
        await full.getByRole("dialog").getByText("Medication 50", { exact: false }).first().waitFor();
      }),
    );
    await full.keyboard.press("Escape");
  }
  const [o, h, d] = [median(onboarding), median(handout), median(dashboard)];
  console.log(`welcome screen to onboarding first step  ${o.toFixed(1)} ms  dashboard ${d.toFixed(1)} ms  ratio ${(o / d).toFixed(2)}x`);
  console.log(`medical summary handout, 50 medications 30 providers 200 events  ${h.toFixed(1)} ms  ratio to dashboard route ${(h / d).toFixed(2)}x`);
} finally {
  await browser.close();
  server.close();
}
