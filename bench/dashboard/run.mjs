// Time from unlock to the dashboard fully rendered, on a profile with five
// years of data and on an empty one in the same run, and the compressed size
// of what the first load fetches.
import { brotliCompressSync } from "node:zlib";
import { launchChromium } from "../../tests/e2e/browser.mjs";
import { serveStatic } from "../../tests/e2e/static-server.mjs";

const ROUNDS = 3;
const server = await serveStatic(process.argv[2]);
const browser = await launchChromium();

async function seed(context, pin, years) {
  const page = await context.newPage();
  await page.goto(server.url + "/bench-seed/");
  await page.waitForFunction(() => typeof window.seedProfile === "function");
  const rows = await page.evaluate(([p, y]) => window.seedProfile(p, y), [pin, years]);
  await page.close();
  return rows;
}

// Milliseconds from submitting the PIN to the survival count and the
// reflection card both on screen.
async function unlockToDashboard(context, pin) {
  const page = await context.newPage();
  await page.goto(server.url + "/");
  await page.getByPlaceholder("Enter your PIN").fill(pin);
  const started = await page.evaluate(() => performance.now());
  await page.keyboard.press("Enter");
  await page.getByText(/ days survived$/).waitFor({ timeout: 120_000 });
  await page.getByRole("heading", { name: "Daily Reflection" }).waitFor({ timeout: 120_000 });
  const elapsed = (await page.evaluate(() => performance.now())) - started;
  await page.close();
  return elapsed;
}

async function firstLoadBytes(context) {
  const page = await context.newPage();
  const bodies = [];
  page.on("response", (response) => bodies.push(response.body().catch(() => Buffer.alloc(0))));
  await page.goto(server.url + "/");
  await page.getByPlaceholder("Enter your PIN").waitFor();
  await page.waitForLoadState("networkidle");
  const all = await Promise.all(bodies);
  await page.close();
  return {
    raw: all.reduce((sum, body) => sum + body.length, 0),
    compressed: all.reduce((sum, body) => sum + brotliCompressSync(body).length, 0),
    files: all.length,
  };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const rows = await seed(context, "50505", 5);
  await seed(context, "60606", 0);
  const full = [];
  const empty = [];
  for (let round = 0; round < ROUNDS; round++) {
    full.push(await unlockToDashboard(context, "50505"));
    empty.push(await unlockToDashboard(context, "60606"));
  }
  const [f, e] = [median(full), median(empty)];
  console.log(`unlock to dashboard, 5 years (${rows} rows)  ${f.toFixed(0)} ms  empty profile ${e.toFixed(0)} ms  ratio ${(f / e).toFixed(2)}x (goal: at most 1.5x)`);
  const bytes = await firstLoadBytes(await browser.newContext());
  console.log(`first load  ${bytes.files} files  ${bytes.compressed} bytes brotli (${bytes.raw} raw)  ratio ${(bytes.compressed / bytes.raw).toFixed(2)}x`);
} finally {
  await browser.close();
  server.close();
}
