// Saves a page as Chromium's "Save page as… Webpage, Single File" does (MHTML),
// through the browser's own snapshot of the page it shows.
import { writeFileSync } from "node:fs";
import { resolve } from "node:path";
import { chromium } from "playwright-core";

const [page, saved] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
try {
  const tab = await browser.newPage();
  await tab.goto("file://" + resolve(page));
  const session = await tab.context().newCDPSession(tab);
  const { data } = await session.send("Page.captureSnapshot", { format: "mhtml" });
  writeFileSync(saved, data);
} finally {
  await browser.close();
}
