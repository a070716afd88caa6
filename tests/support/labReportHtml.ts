// A generated lab report as a web page made to be printed, the way portals
// and laboratory systems lay their reports out: a table with real style
// sheets (borders, padding, column widths, names wrapping in a narrow
// column, zebra rows, its titles repeated on each page, a page break inside
// it), or a grid whose cells come in the page's text column by column; fonts
// of several families and sizes, a justified note, page numbers in the
// page's margin. A browser or a typesetter prints it to PDF
// (htmlPrinters.ts); what it prints is the report's truth, but for the names
// the printer wrapped in their cells, which a sound reader may hold.
import { Random, type LabReport, type ReportRow, type TruthResult } from "./labReportGenerator";
import type { Printed } from "./htmlPrinters";
import { escaped, linesBeforeTitles, printedLines, printedTitles, rowsUnderTitles, untitledText, withUntitled } from "./labReportRender";

/** The reports a printed page can show: those of a table that is not a spreadsheet's. */
export const printable = (report: LabReport) => ["pdf", "alignedPaste", "tabPaste", "copiedPaste", "savedWebPage"].includes(report.medium);

const FAMILIES = [
  '"DejaVu Sans", sans-serif',
  '"DejaVu Serif", serif',
  '"Liberation Sans", Arial, sans-serif',
  '"Liberation Serif", "Times New Roman", serif',
  '"Liberation Sans Narrow", sans-serif',
  '"Nimbus Sans", Helvetica, sans-serif',
  '"Nimbus Roman", serif',
  '"URW Gothic", sans-serif',
  '"P052", Palatino, serif',
];
const MONOSPACED = ['"DejaVu Sans Mono", monospace', '"Liberation Mono", "Courier New", monospace', '"Nimbus Mono PS", Courier, monospace'];

type Look = {
  page: string;
  wrapping: boolean;
  margin: number;
  family: string;
  tableFamily: string;
  valueFamily: string;
  size: number;
  tableSize: number;
  titleSize: number;
  borders: "none" | "grid" | "rules" | "boxed";
  collapse: boolean;
  padding: [number, number];
  zebra: boolean;
  // The name column's share of the table, or none set.
  nameWidth: number | null;
  fixedLayout: boolean;
  fullWidth: boolean;
  valueAlign: "left" | "right" | "center";
  verticalAlign: "top" | "middle" | "bottom" | "baseline";
  boldFlagged: boolean;
  grid: boolean;
  // The row before which the table goes on on a new page, if any.
  breakBefore: number | null;
  sideBySideHeader: boolean;
  pageNumbers: boolean;
  note: boolean;
};

/** How a printed page may set its table beside the plainest way; each is drawn at random where enabled. */
export const PRINT_KINDS = [
  // Cells wrapping over lines where their column is narrow (else set on one line each, on a wide page);
  // names in a column of a set width, wrapping in it; and small pages.
  "wrappingCells",
  "narrowNames",
  "smallPages",
  // Cells set in the middle of their row or at its foot, so that a cell's further lines stand above its row's values.
  "middleCells",
  // A grid of cells written column after column; a table set at fixed widths.
  "cellGrid",
  "fixedLayout",
  // A page break inside the table, its titles printed again; the collection date beside the patient.
  "pageBreaks",
  "besideHeader",
] as const;
export type PrintKind = (typeof PRINT_KINDS)[number];
const ALL_KINDS: ReadonlySet<PrintKind> = new Set(PRINT_KINDS);

// Every choice is drawn whatever is enabled, so that a page keeps its other choices when a kind is left out.
function lookOf(report: LabReport, kinds: ReadonlySet<PrintKind>): Look {
  const random = new Random(report.seed ^ 0x47d1);
  const family = random.pick(FAMILIES);
  const tableFamily = random.chance(0.5) ? family : random.pick(FAMILIES);
  const rows = rowsUnderTitles(report).length;
  const page = random.pick(["A4", "Letter", "A5", "A4 landscape", "Letter"]);
  const look: Look = {
    page: page === "A5" && !kinds.has("smallPages") ? "A4" : page,
    wrapping: kinds.has("wrappingCells"),
    margin: random.int(8, 25),
    family,
    tableFamily,
    valueFamily: random.chance(0.2) ? random.pick(MONOSPACED) : tableFamily,
    size: random.int(8, 12),
    tableSize: random.int(7, 12),
    titleSize: random.int(12, 20),
    borders: random.pick(["none", "grid", "rules", "boxed"] as const),
    collapse: random.chance(0.7),
    padding: [random.int(0, 8), random.int(2, 14)],
    zebra: random.chance(0.4),
    nameWidth: random.chance(0.5) ? random.int(12, 40) : null,
    fixedLayout: random.chance(0.3),
    fullWidth: random.chance(0.7),
    valueAlign: random.pick(["left", "right", "right", "center"] as const),
    verticalAlign: random.pick(["top", "middle", "bottom", "baseline"] as const),
    boldFlagged: random.chance(0.5),
    grid: random.chance(0.2),
    breakBefore: rows > 3 && random.chance(0.3) ? random.int(1, rows - 1) : null,
    sideBySideHeader: random.chance(0.3),
    pageNumbers: random.chance(0.6),
    note: random.chance(0.4),
  };
  if (!kinds.has("wrappingCells")) {
    look.page = "A4 landscape";
    look.tableSize = Math.min(look.tableSize, 9);
  }
  if (!kinds.has("narrowNames")) look.nameWidth = null;
  if (!kinds.has("middleCells") && (look.verticalAlign === "middle" || look.verticalAlign === "bottom")) look.verticalAlign = "top";
  look.grid &&= kinds.has("cellGrid");
  look.fixedLayout &&= kinds.has("fixedLayout");
  if (!kinds.has("pageBreaks")) look.breakBefore = null;
  look.sideBySideHeader &&= kinds.has("besideHeader");
  return look;
}

function styleSheet(look: Look, columns: number): string {
  const border = "1px solid #888";
  const cellBorder = look.borders === "grid" ? `border: ${border};` : look.borders === "rules" ? `border-bottom: ${border};` : "";
  return `
@page { size: ${look.page}; margin: ${look.margin}mm; ${look.pageNumbers ? '@bottom-center { content: "Page " counter(page) " of " counter(pages); font: 8pt sans-serif; }' : ""} }
body { font-family: ${look.family}; font-size: ${look.size}pt; margin: 0; }
h1 { font-size: ${look.titleSize}pt; margin: 0 0 4pt; }
.patient { margin: 2pt 0; }
.header { display: flex; justify-content: space-between; gap: 2em; }
table, .grid { font-family: ${look.tableFamily}; font-size: ${look.tableSize}pt; margin-top: 8pt; ${look.fullWidth ? "width: 100%;" : ""} ${look.borders === "boxed" ? `border: 2px solid #333;` : ""} }
table { border-collapse: ${look.collapse ? "collapse" : "separate"}; ${look.fixedLayout ? "table-layout: fixed;" : ""} }
th, td, .grid > div { ${cellBorder} padding: ${look.padding[0]}px ${look.padding[1]}px; vertical-align: ${look.verticalAlign}; text-align: left; ${look.wrapping ? "" : "white-space: nowrap;"} }
th, .grid > .title { background: #dde4ee; font-weight: bold; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
.value { font-family: ${look.valueFamily}; text-align: ${look.valueAlign}; }
.flagged { ${look.boldFlagged ? "font-weight: bold; color: #a00;" : ""} }
.name { ${look.nameWidth ? `width: ${look.nameWidth}%;` : ""} }
.heading { font-weight: bold; font-style: italic; }
.comment { font-style: italic; font-size: 0.9em; }
.break { break-before: page; }
${look.zebra ? "tbody tr:nth-child(even), .grid > .even { background: #f0f0f4; }" : ""}
.grid { display: grid; grid-template-columns: ${look.nameWidth ? `${look.nameWidth}% ` : "auto "}repeat(${columns - 1}, auto); }
.note { text-align: justify; width: 60%; font-size: 0.85em; }
`;
}

// `at`: the row's place under the titles.
type PrintedRow = { kind: "cells"; cells: string[][]; flagged: boolean; at: number } | { kind: "line"; text: string; className: "heading" | "comment" };

// A row's texts by column, a cell's lines one under the other; its heading or comment as a line across the table.
function printedRows(report: LabReport, row: ReportRow, at: number): PrintedRow[] {
  const lines = printedLines(report, row);
  if (row.heading) return [{ kind: "line", text: row.heading, className: "heading" }];
  const inCells = lines.filter((line) => line.extra !== "comment");
  const main = inCells.find((line) => !line.extra) ?? inCells[0];
  const joined = report.columns.map((_, index) =>
    inCells
      .map((line) => line.cells[index])
      .filter(Boolean)
      .join("\n"),
  );
  const cells = withUntitled(report, joined, untitledText(report, at, main)).map((cell) => (cell ? cell.split("\n") : []));
  const comments = lines.filter((line) => line.extra === "comment").map((line): PrintedRow => ({ kind: "line", text: line.cells[0], className: "comment" }));
  return [{ kind: "cells", cells, flagged: row.values.some((value) => value.side !== ""), at }, ...comments];
}

// A soft hyphen ending a line shows as the hyphen it breaks the word at.
const shown = (lines: readonly string[]) => lines.map((line) => escaped(line.replace(/\u00ad$/, "-"))).join("<br>");

// A name cell is marked with its row, so that the printer can tell over how many lines it set it.
const measured = (kind: string, row: PrintedRow & { kind: "cells" }) => (kind === "name" ? ` data-lines="${row.at}"` : "");

// Where each printed column sits among the report's: the column of no title has none.
function columnKinds(report: LabReport): string[] {
  const kinds = report.columns.map((column) => column.kind as string);
  return withUntitled(report, kinds, "other");
}

function tableOf(report: LabReport, look: Look, rows: readonly PrintedRow[]): string {
  const kinds = columnKinds(report);
  const width = kinds.length;
  const titles = printedTitles(report)
    .map((title, index) => `<th class="${kinds[index]}">${escaped(title)}</th>`)
    .join("");
  let bodyRow = 0;
  const body = rows.map((row) => {
    const broken = look.breakBefore === bodyRow++ ? " break" : "";
    if (row.kind === "line") return `<tr class="${row.className}${broken}"><td colspan="${width}">${escaped(row.text)}</td></tr>`;
    const cells = row.cells.map((lines, index) => `<td class="${kinds[index]}${kinds[index] === "value" && row.flagged ? " flagged" : ""}"${measured(kinds[index], row)}>${shown(lines)}</td>`);
    return `<tr class="${broken.trim()}" data-cells="${row.at}">${cells.join("")}</tr>`;
  });
  return `<table><thead><tr>${titles}</tr></thead><tbody>\n${body.join("\n")}\n</tbody></table>`;
}

// The same table as a grid placed cell by cell, written column after column:
// the page shows rows, its text holds columns.
function gridOf(report: LabReport, rows: readonly PrintedRow[]): string {
  const kinds = columnKinds(report);
  const place = (row: number, column: number | "across", className: string, html: string, attributes = "") =>
    `<div class="${className}"${attributes} style="grid-row: ${row}; grid-column: ${column === "across" ? "1 / -1" : column + 1}">${html}</div>`;
  const titles = printedTitles(report).map((title, index) => place(1, index, `title ${kinds[index]}`, escaped(title)));
  const across = rows.flatMap((row, index) => (row.kind === "line" ? [place(index + 2, "across", row.className, escaped(row.text))] : []));
  const byColumn = kinds.flatMap((kind, column) =>
    rows.flatMap((row, index) =>
      row.kind === "cells" ? [place(index + 2, column, `${kind}${index % 2 ? " even" : ""}${kind === "value" && row.flagged ? " flagged" : ""}`, shown(row.cells[column]), measured(kind, row))] : [],
    ),
  );
  return `<div class="grid">\n${[...titles, ...byColumn, ...across].join("\n")}\n</div>`;
}

const NOTE =
  "Reference intervals are those of the adult population unless stated otherwise. Results outside them are marked; " +
  "please read every result together with the clinical picture and contact the laboratory with any question about this report.";

/** The report as a page to print. */
export function reportHtml(report: LabReport, kinds: ReadonlySet<PrintKind> = ALL_KINDS): string {
  const look = lookOf(report, kinds);
  const rows = rowsUnderTitles(report).flatMap((row, at) => printedRows(report, row, at));
  const [lab, ...patient] = report.banner;
  const dateLine = report.dateLine ? `<div class="patient">${escaped(report.dateLine)}</div>` : "";
  const patientLines = patient.map((line) => `<div class="patient">${escaped(line)}</div>`).join("\n");
  // Some print the collection beside the patient, on the same line.
  const header = look.sideBySideHeader && dateLine ? `<div class="header"><div>${patientLines}</div>${dateLine}</div>` : `${patientLines}\n${dateLine}`;
  return [
    `<!DOCTYPE html><html lang="${report.language}"><head><meta charset="utf-8"><title>Laboratory report</title>`,
    `<style>${styleSheet(look, columnKinds(report).length)}</style></head><body>`,
    ...(lab ? [`<h1>${escaped(lab)}</h1>`] : []),
    header,
    ...linesBeforeTitles(report).map((line) => `<p>${escaped(line)}</p>`),
    look.grid ? gridOf(report, rows) : tableOf(report, look, rows),
    ...(look.note ? [`<p class="note">${NOTE}</p>`] : []),
    ...report.footer.map((line) => `<p class="footer">${escaped(line)}</p>`),
    "</body></html>",
  ].join("\n");
}

// A page's width in CSS pixels, by its size's name.
const PAGE_WIDTHS_MM: Readonly<Record<string, number>> = { A4: 210, Letter: 215.9, A5: 148, "A4 landscape": 297 };
const PIXELS_PER_MM = 96 / 25.4;

/** How wide the page's text is set, in CSS pixels: its page's width inside its margins. */
export function contentWidth(report: LabReport, kinds: ReadonlySet<PrintKind> = ALL_KINDS): number {
  const look = lookOf(report, kinds);
  return Math.floor((PAGE_WIDTHS_MM[look.page] - 2 * look.margin) * PIXELS_PER_MM);
}

/**
 * The report's truth as printed: a result whose name the printer set over
 * more than one line may be held, as may one of a row whose cells it set so
 * close that their texts touch.
 */
export function printedTruth(report: LabReport, { lines, crowded }: Pick<Printed, "lines" | "crowded">): TruthResult[] {
  const rows = rowsUnderTitles(report);
  const wrapped = [...Object.entries(lines).flatMap(([at, count]) => (count > 1 ? [at] : [])), ...crowded].map((at) => rows[Number(at)].name.trim());
  // A time point's row prints the time alone, its result is named by its test too.
  const isWrapped = (result: TruthResult) => wrapped.some((name) => result.name === name || result.name.endsWith(`, ${name}`));
  return report.truth.map((result) => (isWrapped(result) ? { ...result, mayHold: true } : result));
}
