// See settings.bench.sh.
import { resolve } from "node:path";
import { brotliCompressSync } from "node:zlib";
import { launchChromium } from "../tests/e2e/browser.mjs";
import { closeFirstVisitScreens, unlock } from "../tests/e2e/shell-helpers.mjs";
import { serveStatic } from "../tests/e2e/static-server.mjs";
import { median, timed, visit } from "./page-timing.mjs";

const ROUNDS = 5;
const PIN = "70707";
const server = await serveStatic(resolve(process.argv[2] ?? "out"));
const browser = await launchChromium();

const SHOWN = {
  "/settings": (page) => page.getByRole("heading", { name: "Settings & Customization" }).waitFor(),
  "/": (page) => page.getByRole("heading", { name: "Daily Reflection" }).waitFor(),
};

// Brotli bytes of everything fetched while `step` runs.
async function bytesFetched(page, step) {
  const bodies = [];
  const record = (response) => bodies.push(response.body().catch(() => Buffer.alloc(0)));
  page.on("response", record);
  await step();
  await page.waitForLoadState("networkidle");
  page.off("response", record);
  return (await Promise.all(bodies)).reduce((sum, body) => sum + brotliCompressSync(body).length, 0);
}

// A page unlocked on `path` whose other route has never been loaded.
async function openOn(context, path) {
  const page = await context.newPage();
  await page.goto(server.url + path);
  await unlock(page, PIN);
  await closeFirstVisitScreens(page);
  return page;
}

try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const first = await openOn(context, "/");
  const settingsBytes = await bytesFetched(first, async () => (await visit(first, "/settings"), await SHOWN["/settings"](first)));
  await first.close();
  const second = await openOn(context, "/settings");
  await visit(second, "/settings");
  await SHOWN["/settings"](second);
  const dashboardBytes = await bytesFetched(second, async () => (await visit(second, "/"), await SHOWN["/"](second)));

  const toSettings = [];
  const toDashboard = [];
  const toPanel = [];
  for (let round = 0; round < ROUNDS; round++) {
    toSettings.push(await timed(second, async () => (await visit(second, "/settings"), await SHOWN["/settings"](second))));
    toPanel.push(
      await timed(second, async () => {
        await second.getByRole("button", { name: /^Visual Settings/ }).click();
        await second.getByRole("dialog", { name: "Visual Settings" }).getByText("Custom Colors").waitFor();
      }),
    );
    await second.keyboard.press("Escape");
    toDashboard.push(await timed(second, async () => (await visit(second, "/"), await SHOWN["/"](second))));
  }
  const [s, d, p] = [median(toSettings), median(toDashboard), median(toPanel)];
  console.log(`first visit  settings ${settingsBytes} bytes brotli  dashboard ${dashboardBytes} bytes  ratio ${(settingsBytes / dashboardBytes).toFixed(2)}x`);
  console.log(`route change to page  settings ${s.toFixed(1)} ms  dashboard ${d.toFixed(1)} ms  ratio ${(s / d).toFixed(2)}x`);
  console.log(`settings card to appearance panel  ${p.toFixed(1)} ms  ratio to dashboard route ${(p / d).toFixed(2)}x`);
} finally {
  await browser.close();
  server.close();
}
