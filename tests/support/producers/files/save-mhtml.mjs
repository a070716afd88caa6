// Saves a page as Chromium's "Save page as… Webpage, Single File" does (MHTML),
// through the browser's own snapshot of the page it shows.
import { readFileSync, writeFileSync } from "node:fs";
import { basename } from "node:path";
import { chromium } from "playwright-core";

const [page, saved] = process.argv.slice(2);
// Served from a made-up portal rather than opened from disk, so that the saved
// file names no folder of the machine it was saved on.
const address = `https://portal.example/${basename(page)}`;
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
try {
  const tab = await browser.newPage();
  await tab.route(address, (route) => route.fulfill({ body: readFileSync(page), contentType: "text/html; charset=utf-8" }));
  await tab.goto(address);
  const session = await tab.context().newCDPSession(tab);
  const { data } = await session.send("Page.captureSnapshot", { format: "mhtml" });
  writeFileSync(saved, data);
} finally {
  await browser.close();
}
