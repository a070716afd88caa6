// Pages printed to PDF by the producers real reports come from: Debian's
// Chromium (through playwright-core, one browser for a batch) and the
// WeasyPrint typesetter. Each is used only where it is installed.
import { execFile } from "node:child_process";
import { existsSync } from "node:fs";
import { chromium, type Page } from "playwright-core";

export const CHROMIUM = process.env.CHROMIUM ?? "/usr/bin/chromium";
export const WEASYPRINT = "/usr/bin/weasyprint";

export const hasChromium = () => existsSync(CHROMIUM);
export const hasWeasyPrint = () => existsSync(WEASYPRINT);

/** A page to print, and how wide its page sets its text, in CSS pixels. */
export type PrintJob = { html: string; width: number };
/**
 * The PDF, over how many lines each element marked `data-lines` was set, and
 * the rows marked `data-cells` two of whose cells' texts were set touching.
 */
export type Printed = { pdf: Uint8Array; lines: Record<string, number>; crowded: string[] };

// Pages printed side by side in one browser.
const TABS = 4;

// The page laid out for print at its text's width, as its print sets it:
// the lines of each marked element, and the rows whose cells' texts stand
// less than half an em apart, little more than a blank (a text layer may
// run them together).
async function measured(page: Page, width: number): Promise<Pick<Printed, "lines" | "crowded">> {
  await page.setViewportSize({ width, height: 1000 });
  return page.evaluate(() => {
    const boxes = (element: Element) => {
      const range = document.createRange();
      range.selectNodeContents(element);
      return [...range.getClientRects()].filter((box) => box.width > 0);
    };
    const lines: Record<string, number> = {};
    for (const element of document.querySelectorAll<HTMLElement>("[data-lines]")) lines[element.dataset.lines!] = new Set(boxes(element).map((box) => Math.round(box.top))).size;
    const crowded: string[] = [];
    for (const row of document.querySelectorAll<HTMLElement>("[data-cells]")) {
      const texts = [...row.children].flatMap((cell) => boxes(cell).map((box) => ({ box, cell, em: parseFloat(getComputedStyle(cell).fontSize) })));
      const touching = texts.some(({ box, cell, em }) =>
        texts.some((other) => other.cell !== cell && Math.abs(other.box.top - box.top) < box.height / 2 && other.box.left >= box.left && other.box.left - box.right < em / 2),
      );
      if (touching) crowded.push(row.dataset.cells!);
    }
    return { lines, crowded };
  });
}

/** Each page printed by one headless Chromium, as its print to PDF does with the page's own page size. */
export async function printWithChromium(jobs: readonly PrintJob[]): Promise<Printed[]> {
  const browser = await chromium.launch({
    executablePath: CHROMIUM,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  try {
    const printed: Printed[] = new Array(jobs.length);
    let next = 0;
    const tab = async () => {
      const page = await browser.newPage();
      await page.emulateMedia({ media: "print" });
      for (let index = next++; index < jobs.length; index = next++) {
        await page.setContent(jobs[index].html, { waitUntil: "load" });
        const layout = await measured(page, jobs[index].width);
        printed[index] = { pdf: new Uint8Array(await page.pdf({ preferCSSPageSize: true, printBackground: true })), ...layout };
      }
      await page.close();
    };
    await Promise.all(Array.from({ length: Math.min(TABS, jobs.length) }, tab));
    return printed;
  } finally {
    await browser.close();
  }
}

/** A page typeset by WeasyPrint, read from its input and written to its output. */
export function printWithWeasyPrint(html: string): Promise<Uint8Array> {
  return new Promise((resolve, reject) => {
    const child = execFile(WEASYPRINT, ["--quiet", "-", "-"], { encoding: "buffer", maxBuffer: 64 << 20 }, (error, stdout) =>
      error ? reject(error) : resolve(new Uint8Array(stdout)),
    );
    child.stdin?.end(html);
  });
}
