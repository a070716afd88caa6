// The one form every source of a lab report takes before its rows are read:
// lines of cells, placed on a page as a PDF's texts are, so that the table
// reader finds a spreadsheet's or a web page's columns where a PDF's are.
import type { PageToken } from "../pageLayout";

/** A document's lines, each of its cells in order: a table's line has several, a line of prose one. */
export type CellLines = readonly (readonly string[])[];

// Room for one character, the blank between two columns, and one line.
// Cells are known apart: their columns stand further apart than any title
// printed word by word ("Out" "Of" "Range") ever does.
const CHARACTER = 6;
const COLUMN_GAP = 100;
const LINE = 18;
const TOP = 800;

/** The lines as the text a reader of plain text sees: cells apart by tabs. */
export const linesText = (lines: CellLines) => lines.map((cells) => cells.join("\t")).join("\n");

// Every line of cells shares one set of columns, each as wide as its widest
// cell: a table's rows line up under its titles wherever a line of prose
// stands between them.
function columnStarts(lines: CellLines): number[] {
  const widths: number[] = [];
  for (const cells of lines) if (cells.length > 1) cells.forEach((cell, index) => (widths[index] = Math.max(widths[index] ?? 0, cell.trim().length)));
  return widths.map((_, index) => widths.slice(0, index).reduce((x, width) => x + width * CHARACTER + COLUMN_GAP, 0));
}

/** The lines placed as one page's texts: each cell at its column, each line below the one before. */
export function cellPage(lines: CellLines): PageToken[] {
  const starts = columnStarts(lines);
  return lines.flatMap((cells, line) =>
    cells.flatMap((cell, index) => {
      const str = cell.trim();
      const x = starts[index] ?? 0;
      return str ? [{ x, y: TOP - line * LINE, end: x + str.length * CHARACTER, str }] : [];
    }),
  );
}
