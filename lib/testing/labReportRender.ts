// Prints a generated lab report as the file a user would pick: PDF pages of
// positioned texts (through minimalPdf), or a paste (columns kept by blanks,
// by tabs, or a table copied from a portal page with its no-break and
// zero-width spaces, Windows line ends and blank lines).
import { minimalPdf, type PdfText } from "./minimalPdf.mjs";
import { Random, type Column, type LabReport, type ReportRow } from "./labReportGenerator";

const NBSP = "\u00a0";
const ZWSP = "\u200b";

// The texts of one printed row, by column, and the lines a wrapped name or a comment adds.
type PrintedLine = { cells: string[]; extra?: "nameOnly" | "comment" };

function cellOf(row: ReportRow, column: Column, flagInValue: boolean, name: string): string {
  switch (column.kind) {
    case "name":
      return name;
    case "value": {
      const printed = row.values[column.draw ?? 0];
      return flagInValue && printed.flag ? `${printed.value} ${printed.flag}` : printed.value;
    }
    case "flag":
      return row.values[0].flag;
    case "unit":
      return row.unit;
    case "range":
      return row.reference;
  }
}

// A wrapped name prints its first part alone on a line above the row, or its second part alone below it.
function printedLines(report: LabReport, row: ReportRow, random: Random): PrintedLine[] {
  const flagInValue = !report.columns.some((column) => column.kind === "flag");
  const cells = (name: string) => report.columns.map((column) => cellOf(row, column, flagInValue, name));
  const nameOnly = (name: string): PrintedLine => ({ cells: report.columns.map((column) => (column.kind === "name" ? name : "")), extra: "nameOnly" });
  const lines: PrintedLine[] = row.wrapped
    ? random.chance(0.5)
      ? [nameOnly(row.wrapped[0]), { cells: cells(row.wrapped[1]) }]
      : [{ cells: cells(row.wrapped[0]) }, nameOnly(row.wrapped[1])]
    : [{ cells: cells(row.name) }];
  if (row.comment) lines.push({ cells: report.columns.map((column) => (column.kind === "name" ? row.comment! : "")), extra: "comment" });
  return lines;
}

const titles = (report: LabReport) => report.columns.map((column) => column.title);

// ---- PDF

const PAGE = { width: 612, height: 792 };
// Helvetica at 12 points is about 6 points a character on average; capitals and wide letters more.
const CHAR_WIDTH = 7;
const COLUMN_GAP = 18;
const LEFT = 40;
const ROW_STEP = 18;
const WRAP_STEP = 13;
const LOWEST_ROW = 90;

function columnPositions(report: LabReport, lines: readonly PrintedLine[]): number[] {
  const widths = report.columns.map((column, index) =>
    Math.max(column.title.length, ...lines.filter((line) => line.extra !== "comment").map((line) => line.cells[index].length)),
  );
  const positions: number[] = [];
  let x = LEFT;
  for (const width of widths) {
    positions.push(x);
    x += width * CHAR_WIDTH + COLUMN_GAP;
  }
  return positions;
}

/** The report as PDF pages of positioned texts: banner, date, column titles, rows and footer, page after page. */
export function reportPages(report: LabReport): PdfText[][] {
  const random = new Random(report.seed ^ 0x5eed);
  const rows = report.rows.map((row) => printedLines(report, row, random));
  const xs = columnPositions(report, rows.flat());
  const pages: PdfText[][] = [];
  let page: PdfText[] = [];
  let y = 0;
  const text = (x: number, at: number, printed: string) => {
    if (printed) page.push({ x, y: at, text: printed });
  };
  const startPage = () => {
    page = [];
    pages.push(page);
    y = PAGE.height - 40;
    for (const line of [...report.banner, ...(report.dateLine ? [report.dateLine] : [])]) {
      text(LEFT, y, line);
      y -= 16;
    }
    y -= 12;
    titles(report).forEach((title, index) => text(xs[index], y, title));
    y -= ROW_STEP + 2;
  };
  startPage();
  for (const lines of rows) {
    if (y - (lines.length - 1) * WRAP_STEP < LOWEST_ROW) startPage();
    lines.forEach((line, index) => {
      const at = y - index * WRAP_STEP;
      line.cells.forEach((cell, column) => text(xs[column], at, cell));
    });
    y -= ROW_STEP + (lines.length - 1) * WRAP_STEP;
  }
  pages.forEach((printed, index) => {
    report.footer.forEach((line, n) => printed.push({ x: LEFT, y: 60 - n * 14, text: line }));
    if (report.footer.length > 0) printed.push({ x: 280, y: 30, text: `Page ${index + 1} of ${pages.length}` });
  });
  return pages;
}

// ---- pastes

function alignedLines(report: LabReport, rows: readonly PrintedLine[]): string[] {
  const widths = report.columns.map((column, index) =>
    Math.max(column.title.length, ...rows.filter((line) => line.extra !== "comment").map((line) => line.cells[index].length)),
  );
  const aligned = (cells: readonly string[]) =>
    cells
      .map((cell, index) => cell.padEnd(widths[index] + 3))
      .join("")
      .trimEnd();
  return [aligned(titles(report)), ...rows.map((line) => (line.extra === "comment" ? "  " + line.cells[0] : aligned(line.cells)))];
}

const tabbed = (cells: readonly string[]) => cells.join("\t").replace(/\t+$/, "");

function tabLines(report: LabReport, rows: readonly PrintedLine[]): string[] {
  return [tabbed(titles(report)), ...rows.map((line) => (line.extra === "comment" ? line.cells[0] : tabbed(line.cells)))];
}

// A table copied from a portal page: no-break spaces inside its cells,
// zero-width spaces at their edges, blank lines between its rows.
function copiedLines(report: LabReport, rows: readonly PrintedLine[], random: Random): string[] {
  const copied = (cells: readonly string[]) =>
    tabbed(cells.map((cell) => (cell ? cell.replace(/ /g, NBSP) + (random.chance(0.3) ? ZWSP : "") : cell)));
  return [copied(titles(report)), ...rows.flatMap((line) => ["", line.extra === "comment" ? line.cells[0] : copied(line.cells)])];
}

/** The report as a pasted text, in the report's paste form. */
export function reportPaste(report: LabReport): string {
  const random = new Random(report.seed ^ 0x7a57e);
  const rows = report.rows.flatMap((row) => printedLines(report, row, random));
  const head = [...report.banner, ...(report.dateLine ? [report.dateLine] : []), ""];
  const table =
    report.medium === "tabPaste" ? tabLines(report, rows) : report.medium === "copiedPaste" ? copiedLines(report, rows, random) : alignedLines(report, rows);
  const lines = [...head, ...table, "", ...report.footer];
  return lines.join(report.medium === "copiedPaste" ? "\r\n" : "\n");
}

/** The report as the file a user would pick. */
export function reportFile(report: LabReport): { bytes: Uint8Array; type: string; name: string } {
  if (report.medium === "pdf") return { bytes: minimalPdf(reportPages(report)), type: "application/pdf", name: "labs.pdf" };
  return { bytes: new TextEncoder().encode(reportPaste(report)), type: "text/plain", name: "labs.txt" };
}
