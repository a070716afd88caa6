// The journal over five years of pages: the Markdown export (in the page and
// from the Export button to the file) and one auto-save write, each next to a
// plain JSON stringify of the same rows in the same run, and the heap each of
// export and stringify takes.
import { launchChromium } from "../../tests/e2e/browser.mjs";
import { serveStatic } from "../../tests/e2e/static-server.mjs";
import { median, timed } from "../page-timing.mjs";

const PIN = "70707";
const ROUNDS = 3;
const server = await serveStatic(process.argv[2]);
const browser = await launchChromium();
const ratio = (a, b) => `ratio ${(a / b).toFixed(1)}x`;

async function seeder(context) {
  const page = await context.newPage();
  await page.goto(server.url + "/bench-seed/");
  await page.waitForFunction(() => typeof window.seedJournal === "function");
  return page;
}

// Heap growth of one call with nothing collected in between: what the call keeps and what it leaves to collect.
async function heapOf(page, work) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("HeapProfiler.collectGarbage");
  const before = (await cdp.send("Runtime.getHeapUsage")).usedSize;
  await page.evaluate((w) => window.runOnce(w), work);
  const after = (await cdp.send("Runtime.getHeapUsage")).usedSize;
  await cdp.detach();
  return (after - before) / 2 ** 20;
}

async function openPage(context) {
  const page = await context.newPage();
  await page.goto(server.url + "/journal");
  await page.getByPlaceholder("Enter your PIN").fill(PIN);
  await page.keyboard.press("Enter");
  await page.locator('[role="textbox"][contenteditable="true"]').waitFor({ timeout: 120_000 });
  return page;
}

try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, acceptDownloads: true });
  const seed = await seeder(context);
  const seeded = await seed.evaluate((pin) => window.seedJournal(pin, 5), PIN);
  const read = await seed.evaluate((pin) => window.openJournal(pin), PIN);
  const { exportMs, stringifyMs } = await seed.evaluate(() => window.timeBoth());
  const exportHeap = await heapOf(seed, "export");
  const stringifyHeap = await heapOf(seed, "stringify");
  await seed.close();
  console.log(`journal export text, 5 years (${read} of ${seeded} rows)  ${exportMs.toFixed(1)} ms  JSON stringify ${stringifyMs.toFixed(1)} ms  ${ratio(exportMs, stringifyMs)}`);
  console.log(`journal export heap  ${exportHeap.toFixed(1)} MiB  JSON stringify ${stringifyHeap.toFixed(1)} MiB  ${ratio(exportHeap, stringifyHeap)}`);

  const page = await openPage(context);
  const exports = [];
  for (let round = 0; round < ROUNDS; round++) {
    exports.push(
      await timed(page, async () => {
        const download = page.waitForEvent("download", { timeout: 120_000 });
        await page.getByRole("button", { name: "Export" }).click();
        await download;
      }),
    );
  }
  const button = median(exports);
  console.log(`journal Export button to file, 5 years  ${button.toFixed(0)} ms  JSON stringify ${stringifyMs.toFixed(1)} ms  ${ratio(button, stringifyMs)}`);

  const editor = page.getByRole("textbox", { name: /journal,/ });
  const saves = [];
  for (let round = 0; round < ROUNDS * 2; round++) {
    await editor.focus();
    const saved = page.waitForEvent("console", { predicate: (m) => m.text().startsWith("📝 Auto-saved"), timeout: 60_000 });
    // From the keystroke: the 1000 ms pause, then the write.
    saves.push((await timed(page, async () => (await page.keyboard.type("x"), await saved))) - 1000);
  }
  const save = median(saves);
  console.log(`journal auto-save write after the pause, 5 years  ${save.toFixed(1)} ms  JSON stringify ${stringifyMs.toFixed(1)} ms  ${ratio(save, stringifyMs)}`);
} finally {
  await browser.close();
  server.close();
}
