// A saved web page's table of data as the grid it is shown as: a cell
// spanning rows ("Lipid Panel" beside its three tests) stands in each of
// them, a title spanning columns ("Reference Range" over "Low" and "High")
// titles each, and the rows of titles stacked at its top are one line of
// titles ("Reference Range Low"). A table with a table inside its cells lays
// out a page and is no table of data.

import { isRowDateTitle } from "@/lib/labs/parsers/columns";
import { readEitherWay } from "@/lib/labs/printedDates";

type Slot = { text: string; cell: Element; spanned: boolean };

const MOST_SPAN = 50;
const SECTIONS = new Set(["THEAD", "TBODY", "TFOOT"]);
const isCell = (node: Element) => node.nodeName === "TD" || node.nodeName === "TH";
const span = (cell: Element, name: string) => Math.min(MOST_SPAN, Math.max(1, Number.parseInt(cell.getAttribute(name) ?? "", 10) || 1));

// The table's own rows, in its sections or not; never a row of a table inside it.
function ownRows(table: Element): Element[] {
  return [...table.children].flatMap((child) => (SECTIONS.has(child.nodeName) ? [...child.children] : [child])).filter((row) => row.nodeName === "TR");
}

// The row's cells in the columns they are shown in, cells spanning rows from above among them.
function placeRows(rows: readonly Element[], textOf: (cell: Element) => string): Slot[][] {
  const grid: Slot[][] = [];
  rows.forEach((row, at) => {
    const slots = (grid[at] ??= []);
    let column = 0;
    for (const cell of [...row.children].filter(isCell)) {
      while (slots[column]) column++;
      const text = textOf(cell);
      const [columns, down] = [span(cell, "colspan"), Math.min(span(cell, "rowspan"), rows.length - at)];
      for (let below = 0; below < down; below++) {
        const placed = (grid[at + below] ??= []);
        // A title spanning columns titles each; a result's cell stands in the first alone.
        for (let right = 0; right < columns; right++) placed[column + right] = { text: right === 0 || cell.nodeName === "TH" ? text : "", cell, spanned: below > 0 };
      }
      column += columns;
    }
  });
  return grid;
}

const isTitleRow = (slots: readonly Slot[]) => slots.length > 0 && slots.every((slot) => !slot || slot.cell.nodeName === "TH" || slot.cell.parentElement?.parentElement?.nodeName === "THEAD");
// A row of one cell across the table (a panel's name, a comment) is a line of one cell.
const oneCell = (slots: readonly Slot[], width: number) => slots.length === width && slots.every((slot) => slot && slot.cell === slots[0].cell && !slot.spanned);

// Stacked rows of titles as one: each column's titles joined, a title spanning rows once. A
// title of dates over the dates of draws ("Collection Date" over "03/12/2025" and "05/14/2025")
// says no more than they do: each draw's column is titled by its date alone.
function joinedTitles(rows: readonly Slot[][]): string[] {
  const width = Math.max(...rows.map((slots) => slots.length));
  return Array.from({ length: width }, (_, column) => {
    const texts = rows.map((slots) => slots[column]?.text ?? "").filter(Boolean);
    const own = texts.filter((text, index) => texts.indexOf(text) === index);
    const dated = own.length === 2 && isRowDateTitle(own[0]) && readEitherWay(own[1]) !== null;
    return dated ? own[1] : own.join(" ");
  });
}

/** A table of data as lines of its cells (its shown rows only), or null for a table laying out a page. */
export function tableGrid(table: Element, textOf: (cell: Element) => string, shown: (node: Element) => boolean): string[][] | null {
  const rows = ownRows(table).filter(shown);
  if (rows.some((row) => [...row.children].some((cell) => isCell(cell) && cell.querySelector("table")))) return null;
  const grid = placeRows(rows, (cell) => (shown(cell) ? textOf(cell) : ""));
  const width = Math.max(0, ...grid.map((slots) => slots.length));
  const lines: string[][] = [];
  for (let at = 0; at < grid.length; ) {
    const slots = grid[at];
    if (oneCell(slots, width) && width > 1) {
      lines.push([slots[0].text]);
      at++;
      continue;
    }
    let end = at + 1;
    if (isTitleRow(slots)) while (end < grid.length && isTitleRow(grid[end]) && !oneCell(grid[end], width)) end++;
    lines.push(end > at + 1 ? joinedTitles(grid.slice(at, end)) : Array.from({ length: slots.length }, (_, column) => slots[column]?.text ?? ""));
    at = end;
  }
  return lines;
}
