// Serves the built benchmark page, runs it in headless Chromium and prints
// the encrypted store's costs as ratios over the plain store's.
import { launchChromium } from "../../tests/e2e/browser.mjs";
import { serveStatic } from "../../tests/e2e/static-server.mjs";

const server = await serveStatic(process.argv[2]);
const browser = await launchChromium();
try {
  const page = await browser.newPage();
  await page.goto(server.url + "/");
  const r = await page.evaluate(() => window.runStoreBench());
  const ms = (value) => `${value.toFixed(1)} ms`;
  const ratio = (a, b) => `${(a / b).toFixed(2)}x`;
  console.log(`unlock (namespace + key)     ${ms(r.unlock)}  = ${ratio(r.unlock, r.derivation)} one PBKDF2 derivation (${ms(r.derivation)})`);
  console.log(`fill 5 years x 40 trackers   encrypted ${ms(r.encrypted.write)}  plain ${ms(r.plain.write)}  ratio ${ratio(r.encrypted.write, r.plain.write)}`);
  console.log(`saveData per call            encrypted ${ms(r.encrypted.savePerCall)}  plain ${ms(r.plain.savePerCall)}  ratio ${ratio(r.encrypted.savePerCall, r.plain.savePerCall)}`);
  console.log(`getDateRange of a year (${r.plain.yearRows} rows)  encrypted ${ms(r.encrypted.yearRead)}  plain ${ms(r.plain.yearRead)}  ratio ${ratio(r.encrypted.yearRead, r.plain.yearRead)} (goal: at most 2x)`);
} finally {
  await browser.close();
  server.close();
}
