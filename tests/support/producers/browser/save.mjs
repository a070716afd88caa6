// Saves each page of pages/ as people keep a portal's results, through the
// browser itself (Chromium driven by playwright-core), once its scripts ran:
//   NAME.mhtml          "Save page as… Webpage, Single File" (the browser's own
//                       snapshot, quoted-printable MHTML);
//   NAME.content.html   "Save page as… Webpage, HTML only" of the page as shown;
//   NAME.innerText.txt  the whole page selected and copied (its innerText);
//   NAME.selection.txt  the results table alone selected and copied;
//   NAME.chromium.pdf   printed to PDF, for the copies pdftotext makes of it.
// Usage: node save.mjs NAME KIND...   (KIND: mhtml content innerText selection pdf)
import { readFileSync, writeFileSync } from "node:fs";
import { basename } from "node:path";
import { chromium } from "playwright-core";

const [name, ...kinds] = process.argv.slice(2);
// Served from a made-up portal rather than opened from disk, so that nothing saved names a folder of this machine.
const address = `https://portal.example/${name}.html`;
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
try {
  const tab = await browser.newPage();
  // The page, and any frame of it, from pages/.
  await tab.route("https://portal.example/*", (route) =>
    route.fulfill({ body: readFileSync(`pages/${basename(new URL(route.request().url()).pathname)}`), contentType: "text/html; charset=utf-8" }),
  );
  await tab.goto(address, { waitUntil: "load" });
  for (const kind of kinds) {
    if (kind === "mhtml") {
      const session = await tab.context().newCDPSession(tab);
      const { data } = await session.send("Page.captureSnapshot", { format: "mhtml" });
      writeFileSync(`${name}.mhtml`, data);
    } else if (kind === "content") writeFileSync(`${name}.content.html`, await tab.content());
    else if (kind === "innerText") writeFileSync(`${name}.innerText.txt`, await tab.evaluate(() => document.body.innerText));
    else if (kind === "selection") {
      const copied = await tab.evaluate(() => {
        const range = document.createRange();
        range.selectNode(document.querySelector("table:last-of-type, [role=table]"));
        getSelection().removeAllRanges();
        getSelection().addRange(range);
        return getSelection().toString();
      });
      writeFileSync(`${name}.selection.txt`, copied);
    } else if (kind === "pdf") writeFileSync(`${name}.chromium.pdf`, await tab.pdf({ format: "A4" }));
    else throw new Error(`no such kind: ${kind}`);
  }
} finally {
  await browser.close();
}
