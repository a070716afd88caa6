// Writes each scan of scans.mjs as OCR programs leave one: the printed page
// as a picture only (typeset by our PDF writer, rasterised by Ghostscript's
// pdfimage8 at 100 dpi), with the OCR's words laid over it in invisible text
// (qpdf --overlay). The words are placed one by one on baselines that wander
// a little and drift with a slight skew, as OCR places what it finds.
// Run: node tests/support/producers/ocr/render.mjs (needs gs and qpdf).
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { minimalPdf, textWidth } from "../../minimalPdf.mjs";
import { SCANS } from "./scans.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const SIZE = 10;

// A small seeded generator, so the layer is the same on every run.
function seeded(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state * 1664525 + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

function lines(scan, cellsOf) {
  const out = scan.header.map((text, index) => ({ y: 760 - index * 16, cells: [[60, text]] }));
  out.push({ y: 700, cells: scan.titles.map((title, index) => [scan.columns[index], title]) });
  scan.rows.forEach((row, index) => {
    out.push({ y: 680 - index * 18, cells: cellsOf(row).flatMap((text, at) => (text ? [[scan.columns[at], text]] : [])) });
  });
  return out;
}

const printedPage = (scan) =>
  lines(scan, (row) => row.printed).flatMap(({ y, cells }) => cells.map(([x, text]) => ({ x, y, text, size: SIZE })));

// The OCR's cells of a row, with merged cells read as one word with the cell before.
function ocrCells(row) {
  const cells = [...(row.ocr ?? row.printed)];
  for (const at of row.merged ?? []) {
    let before = at - 1;
    while (before > 0 && !cells[before]) before--;
    cells[before] += cells[at];
    cells[at] = "";
  }
  return cells;
}

function ocrLayer(scan, random) {
  const skew = 0.004 * (random() - 0.5);
  const read = lines(scan, ocrCells);
  if (scan.twice !== undefined) {
    const again = read[scan.header.length + 1 + scan.twice];
    read.push({ ...again, y: again.y + 1.5 });
  }
  const words = [];
  for (const { y, cells } of read) {
    const baseline = y + (random() - 0.5) * 1.6;
    for (const [x, text] of cells) {
      let along = x;
      for (const word of text.split(" ")) {
        if (word) words.push({ x: along, y: baseline + skew * along + (random() - 0.5) * 0.6, text: word, size: SIZE, invisible: true });
        along += textWidth(word + " ", { size: SIZE });
      }
    }
    if (scan.rules && cells.length > 1) {
      for (const column of scan.columns.slice(1)) if (random() < 0.3) words.push({ x: column - 8, y: baseline, text: random() < 0.5 ? "|" : "_", size: SIZE, invisible: true });
    }
  }
  // Read by columns: every word of the left half before those of the right.
  if (scan.order === "columns") words.sort((a, b) => (a.x < 300) - (b.x < 300) || 0).reverse();
  return words;
}

const work = mkdtempSync(join(tmpdir(), "ocr-"));
try {
  SCANS.forEach((scan, index) => {
    const printed = join(work, `${scan.name}.printed.pdf`);
    const picture = join(work, `${scan.name}.picture.pdf`);
    const layer = join(work, `${scan.name}.layer.pdf`);
    writeFileSync(printed, minimalPdf([printedPage(scan)]));
    execFileSync("gs", ["-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=pdfimage8", "-r100", `-sOutputFile=${picture}`, printed]);
    writeFileSync(layer, minimalPdf([ocrLayer(scan, seeded(61 + index))]));
    execFileSync("qpdf", [picture, "--overlay", layer, "--", join(here, `${scan.name}.ocr.pdf`)]);
  });
} finally {
  rmSync(work, { recursive: true, force: true });
}
