// Prints a generated lab report as the file a user would pick: PDF pages of
// positioned texts (through minimalPdf), or a paste (columns kept by blanks,
// by tabs, a table copied from a portal page with its no-break and
// zero-width spaces, Windows line ends and blank lines, or a spreadsheet's
// cells), a spreadsheet's export or a saved web page.
import { minimalPdf, textWidth, type PdfPage, type PdfText } from "./minimalPdf.mjs";
import { Random, type Column, type LabReport, type ReportRow } from "./labReportGenerator";
import { fitsWindows1252, textBytes, type TextEncoding } from "./textBytes";

const NBSP = "\u00a0";
const ZWSP = "\u200b";
const MINUS = "\u2212";

// The texts of one printed row, by column, and the lines a wrapped name or a comment adds.
export type PrintedLine = { cells: string[]; extra?: "nameOnly" | "comment" | "reference" | "heading" };

// Flags some reports print before the value ("H 11.2").
const LEADING_FLAG = /^(?:H|L|HH|LL|HIGH|LOW|High|Low)$/;

function cellOf(row: ReportRow, column: Column, report: LabReport, name: string): string {
  const flagInValue = !report.columns.some((one) => one.kind === "flag");
  switch (column.kind) {
    case "name":
      return name;
    case "value": {
      const draw = column.draw ?? 0;
      const printed = row.values[draw];
      const value = printed.value + (draw === 0 && row.mark ? row.mark : "");
      if (!flagInValue || !printed.flag) return value;
      return report.features.has("flagBeforeValue") && LEADING_FLAG.test(printed.flag) ? `${printed.flag} ${value}` : `${value} ${printed.flag}`;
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
export function printedLines(report: LabReport, row: ReportRow): PrintedLine[] {
  if (row.heading) return [{ cells: report.columns.map((column) => (column.kind === "name" ? row.heading! : "")), extra: "heading" }];
  const cells = (name: string) => report.columns.map((column) => cellOf(row, column, report, name));
  const nameOnly = (name: string): PrintedLine => ({ cells: report.columns.map((column) => (column.kind === "name" ? name : "")), extra: "nameOnly" });
  const { wrapped } = row;
  const lines: PrintedLine[] = !wrapped
    ? [{ cells: cells(row.name) }]
    : wrapped.valuesOn === "second"
      ? [nameOnly(wrapped.parts[0]), { cells: cells(wrapped.parts[1]) }]
      : [{ cells: cells(wrapped.parts[0]) }, nameOnly(wrapped.parts[1])];
  const rangeOnly = (reference: string): PrintedLine => ({ cells: report.columns.map((column) => (column.kind === "range" ? reference : "")), extra: "reference" });
  lines.push(...(row.moreReferences ?? []).map(rangeOnly));
  if (row.comment) lines.push({ cells: report.columns.map((column) => (column.kind === "name" ? row.comment! : "")), extra: "comment" });
  return lines;
}

const titles = (report: LabReport) => report.columns.map((column) => column.title);

// The rows printed above the column titles, each a line of text: its name, value, flag, unit and reference.
export const linesBeforeTitles = (report: LabReport) =>
  report.rows.slice(0, report.beforeTitles).map((row) => [row.name, row.values[0].value, row.values[0].flag, row.unit, row.reference].filter(Boolean).join(" "));
export const rowsUnderTitles = (report: LabReport) => report.rows.slice(report.beforeTitles);

// ---- PDF

// Typesetting joins letters into ligatures ("ﬁ", "ﬀ").
const ligated = (text: string) => text.replace(/ffi/g, "\uFB03").replace(/ffl/g, "\uFB04").replace(/ff/g, "\uFB00").replace(/fi/g, "\uFB01").replace(/fl/g, "\uFB02");

const PORTRAIT = { width: 612, height: 792 };
const MARGIN = 40;
const COLUMN_GAP = 18;
// A tightly set table keeps its columns a little more than a cell's blank apart (in ems, beside its letter spacing).
const TIGHT_GAP = 0.9;
const LOWEST_ROW = 90;
const LARGEST_SIZE = 12;
const SMALLEST_SIZE = 7;

/** How a page is laid out: its size as shown, how its content is turned, and how its texts are drawn. */
type PageLook = {
  shown: { width: number; height: number };
  // "rotated": the page's /Rotate turns content drawn upward upright; "upward": the same content on a page without one.
  turn: "none" | "rotate90" | "rotate270" | "upward";
  landscape: boolean;
  size: number;
  charSpacing: number;
  glyphByGlyph: boolean;
  splitTexts: boolean;
  rightAlignedValues: boolean;
  tightColumns: boolean;
};

// A text at a place of the page as shown, drawn so that it shows there upright.
function drawn(look: PageLook, x: number, y: number, text: string, extra: Partial<PdfText> = {}): PdfText {
  const item = { text, size: look.size, ...(look.charSpacing ? { charSpacing: look.charSpacing } : {}), ...extra };
  switch (look.turn) {
    case "none":
      return { ...item, x, y };
    // Shown turned a quarter clockwise: user x runs down the shown page, user y along it.
    case "rotate90":
    case "upward":
      return { ...item, x: PORTRAIT.width - y, y: x, matrix: [0, 1, -1, 0] };
    case "rotate270":
      return { ...item, x: y, y: PORTRAIT.height - x, matrix: [0, -1, 1, 0] };
  }
}

function pageLook(report: LabReport, random: Random): PageLook {
  const has = (feature: Parameters<LabReport["features"]["has"]>[0]) => report.features.has(feature);
  const turn: PageLook["turn"] = has("rotatedPages") ? random.pick(["rotate90", "rotate270"] as const) : has("upwardText") ? "upward" : "none";
  const wide = turn !== "none" || has("landscape");
  return {
    shown: wide ? { width: PORTRAIT.height, height: PORTRAIT.width } : PORTRAIT,
    turn,
    landscape: has("landscape"),
    size: has("fontSizes") ? random.pick([8, 9, 10, 11, 12]) : LARGEST_SIZE,
    charSpacing: has("letterSpacing") ? random.pick([0.8, 1.5, 2.5]) : 0,
    glyphByGlyph: has("glyphByGlyph"),
    splitTexts: has("splitTexts"),
    rightAlignedValues: has("rightAlignedValues"),
    tightColumns: has("tightColumns"),
  };
}

// Each column's widest text, at the look's size and spacing.
function columnWidths(report: LabReport, lines: readonly PrintedLine[], look: PageLook): number[] {
  const measure = { size: look.size, charSpacing: look.charSpacing };
  return report.columns.map((column, index) =>
    Math.max(textWidth(column.title, measure), ...lines.filter((line) => line.extra !== "comment" && line.extra !== "heading").map((line) => textWidth(line.cells[index], measure))),
  );
}

const columnGap = (look: PageLook) => (look.tightColumns ? TIGHT_GAP * look.size + 2 * look.charSpacing : COLUMN_GAP);
const tableWidth = (widths: readonly number[], look: PageLook) => widths.reduce((sum, width) => sum + width + columnGap(look), -columnGap(look));

// Where each column starts: the look's size made smaller until the table
// fits the page, a table too wide for an upright page printed on a
// landscape one, as wide cumulative reports are, and without its letters
// spaced out when even that is too narrow.
function columnPositions(report: LabReport, lines: readonly PrintedLine[], look: PageLook): number[] {
  const size = look.size;
  const fits = () => {
    look.size = size;
    let widths = columnWidths(report, lines, look);
    while (look.size > SMALLEST_SIZE && tableWidth(widths, look) > look.shown.width - 2 * MARGIN) {
      look.size--;
      widths = columnWidths(report, lines, look);
    }
    return tableWidth(widths, look) <= look.shown.width - 2 * MARGIN ? widths : null;
  };
  let widths = fits();
  if (!widths && look.shown === PORTRAIT) {
    look.shown = { width: PORTRAIT.height, height: PORTRAIT.width };
    look.landscape = true;
    widths = fits();
  }
  // A wide table is set without the letters spaced out, as its writer would.
  if (!widths && look.charSpacing) {
    look.charSpacing = 0;
    widths = fits();
  }
  if (!widths) throw new Error(`the table of report ${report.seed} is wider than its page`);
  const positions: number[] = [];
  let x = MARGIN;
  for (const width of widths) {
    positions.push(x);
    x += width + columnGap(look);
  }
  return positions;
}

// How a cell's text is drawn: glyph by glyph, or a range as three texts
// ("70", "-", "99") and a name cut inside a word, as some writers draw them.
function piecesOf(look: PageLook, kind: Column["kind"], printed: string): Partial<PdfText> {
  if (look.glyphByGlyph && kind !== "name") return { pieces: "glyphs" };
  if (!look.splitTexts) return {};
  if (kind === "range") {
    const dash = /\s*[-–]\s*/.exec(printed.slice(1));
    return dash ? { pieces: [dash.index + 1, dash.index + 1 + dash[0].length] } : {};
  }
  const inWord = /\p{L}{4,}/u.exec(printed);
  return kind === "name" && inWord ? { pieces: [inWord.index + 2] } : {};
}

/** The report as PDF pages: banner, date, column titles, rows and footer, page after page, in the report's page look. */
export function reportPages(report: LabReport): PdfPage[] {
  const random = new Random(report.seed ^ 0x5eed);
  const look = pageLook(report, random);
  const rows = rowsUnderTitles(report).map((row) => printedLines(report, row));
  const xs = columnPositions(report, rows.flat(), look);
  const widths = columnWidths(report, rows.flat(), look);
  const rowStep = Math.round(look.size * 1.5);
  const wrapStep = look.size + 1;
  const pages: PdfPage[] = [];
  let page: PdfText[] = [];
  let y = 0;
  const text = (x: number, at: number, printed: string, extra?: Partial<PdfText>) => {
    if (printed) page.push(drawn(look, x, at, printed, extra));
  };
  const cell = (column: number, at: number, shown: string) => {
    const kind = report.columns[column].kind;
    const printed = kind === "name" && report.features.has("ligatureNames") ? ligated(shown) : shown;
    if (kind === "value" && look.rightAlignedValues) text(xs[column] + widths[column], at, printed, { align: "right" });
    else text(xs[column], at, printed, piecesOf(look, kind, printed));
  };
  const startPage = () => {
    page = [];
    const shownPage: PdfPage = { texts: page };
    if (look.turn === "rotate90") shownPage.rotate = 90;
    if (look.turn === "rotate270") shownPage.rotate = 270;
    if (look.landscape && look.turn === "none") shownPage.mediaBox = [look.shown.width, look.shown.height];
    pages.push(shownPage);
    y = look.shown.height - MARGIN;
    const above = pages.length === 1 ? linesBeforeTitles(report) : [];
    for (const line of [...report.banner, ...(report.dateLine ? [report.dateLine] : []), ...above]) {
      text(MARGIN, y, line);
      y -= rowStep;
    }
    y -= look.size;
    titles(report).forEach((title, index) => text(xs[index], y, title));
    y -= rowStep + 2;
  };
  startPage();
  for (const lines of rows) {
    if (y - (lines.length - 1) * wrapStep < LOWEST_ROW) startPage();
    lines.forEach((line, index) => line.cells.forEach((printed, column) => cell(column, y - index * wrapStep, printed)));
    y -= rowStep + (lines.length - 1) * wrapStep;
  }
  pages.forEach((printed, index) => {
    page = printed.texts;
    report.footer.forEach((line, n) => text(MARGIN, 60 - n * 14, line));
    if (report.footer.length > 0) text(look.shown.width / 2 - 30, 30, `Page ${index + 1} of ${pages.length}`);
  });
  return pages;
}

// ---- pastes

function alignedLines(report: LabReport, rows: readonly PrintedLine[]): string[] {
  const widths = report.columns.map((column, index) =>
    Math.max(column.title.length, ...rows.filter((line) => line.extra !== "comment" && line.extra !== "heading").map((line) => line.cells[index].length)),
  );
  const aligned = (cells: readonly string[]) =>
    cells
      .map((cell, index) => cell.padEnd(widths[index] + 3))
      .join("")
      .trimEnd();
  return [
    aligned(titles(report)),
    ...rows.map((line) => (line.extra === "comment" ? "  " + line.cells[0] : line.extra === "heading" ? line.cells[0] : aligned(line.cells))),
  ];
}

const tabbed = (cells: readonly string[]) => cells.join("\t").replace(/\t+$/, "");

function tabLines(report: LabReport, rows: readonly PrintedLine[]): string[] {
  return [tabbed(titles(report)), ...rows.map((line) => (line.extra === "comment" || line.extra === "heading" ? line.cells[0] : tabbed(line.cells)))];
}

// A table copied from a portal page: no-break spaces inside its cells,
// zero-width spaces at their edges, minus signs, blank lines between its rows.
function copiedLines(report: LabReport, rows: readonly PrintedLine[], random: Random): string[] {
  const minus = (cell: string) => (report.features.has("minusSigns") ? cell.replace(/(^|[\s(])-(?=\d)/g, `$1${MINUS}`) : cell);
  const copied = (cells: readonly string[]) =>
    tabbed(cells.map((cell) => (cell ? minus(cell).replace(/ /g, NBSP) + (random.chance(0.3) ? ZWSP : "") : cell)));
  // The further lines of one cell (references for groups) stay with their row.
  return [
    copied(titles(report)),
    ...rows.flatMap((line) => (line.extra === "reference" ? [copied(line.cells)] : ["", line.extra === "comment" ? line.cells[0] : copied(line.cells)])),
  ];
}

// A portal page pasted one field to a line, each result perhaps under a heading line of its name.
function fieldLines(report: LabReport, random: Random): string[] {
  const valueTitle = random.pick(["Your Value", "Value", "Result"]);
  const rangeTitle = random.pick(["Standard Range", "Normal Range", "Reference Range"]);
  return report.rows.flatMap((row) => {
    const { value, flag } = row.values[0];
    const withUnit = (text: string) => (row.unit ? `${text} ${row.unit}` : text);
    const range = /\d/.test(row.reference) && random.chance(0.5) ? withUnit(row.reference) : row.reference;
    return [
      ...(report.features.has("fieldHeadings") ? [row.name] : []),
      "Component",
      row.name,
      valueTitle,
      withUnit(value),
      rangeTitle,
      range,
      ...(row.moreReferences ?? []),
      ...(flag ? ["Flag", flag] : []),
      ...(row.comment ? [row.comment] : []),
    ];
  });
}

const VERDICTS = { H: "which is above the normal range", L: "which is below the normal range", "": "which is within the normal range" } as const;

// An e-mail from a doctor's office giving the results in sentences.
function emailLines(report: LabReport, random: Random): string[] {
  const sentences = report.rows.map((row) => {
    const { value, side } = row.values[0];
    const shown = row.unit ? `${value} ${row.unit}` : value;
    return random.pick([
      `Your ${row.name} came back at ${shown}, ${VERDICTS[side]} (normal range ${row.reference}).`,
      `The ${row.name} was ${shown} (reference ${row.reference}), ${VERDICTS[side]}.`,
    ]);
  });
  return [
    "From: Northfield Family Practice <results@northfield.example>",
    "To: Jane Doe",
    "Subject: Your recent lab results",
    "",
    "Dear Jane,",
    "",
    `Your blood was drawn on ${report.draws[0].printed} and the results are back.`,
    ...sentences,
    "",
    "Please call the office if you have any questions.",
    "",
    "Kind regards,",
    "Dr. Alex Moreno",
    "Northfield Family Practice",
  ];
}

function tableLines(report: LabReport, random: Random): string[] {
  const rows = rowsUnderTitles(report).flatMap((row) => printedLines(report, row));
  const head = [...report.banner, ...(report.dateLine ? [report.dateLine] : []), ...linesBeforeTitles(report), ""];
  const table =
    report.medium === "tabPaste" ? tabLines(report, rows) : report.medium === "copiedPaste" ? copiedLines(report, rows, random) : alignedLines(report, rows);
  return [...head, ...table, "", ...report.footer];
}

/** The report as a pasted text, in the report's paste form. */
function reportPaste(report: LabReport): string {
  const random = new Random(report.seed ^ 0x7a57e);
  if (report.medium === "emailPaste") return emailLines(report, random).join("\n");
  if (report.medium === "fieldLinesPaste") {
    const head = [...report.banner, ...(report.dateLine ? [report.dateLine] : []), ""];
    return [...head, ...fieldLines(report, random), "", ...report.footer].join("\n");
  }
  return tableLines(report, random).join(report.medium === "copiedPaste" ? "\r\n" : "\n");
}

// ---- spreadsheet exports and saved web pages

const ROW_DATE_TITLES: Partial<Record<LabReport["language"], readonly string[]>> = {
  en: ["Collected", "Collection Date", "Date Collected", "Date"],
  de: ["Datum", "Entnahmedatum"],
  fr: ["Date de prélèvement", "Date"],
  es: ["Fecha", "Fecha de toma"],
  it: ["Data", "Data prelievo"],
  nl: ["Afnamedatum", "Datum"],
  pt: ["Data", "Data colheita"],
};

// A spreadsheet's row per result: its cells by column, its further
// references in its range cell, and its draw's date in a column of its own
// (none where the report prints no date).
// A table's cells with the cell of its column of no title put in its place, where it prints one.
export function withUntitled(report: LabReport, cells: readonly string[], text: string): string[] {
  const { untitled } = report;
  return untitled?.kind === "other" ? [...cells.slice(0, untitled.at), text, ...cells.slice(untitled.at)] : [...cells];
}

// What a row under the titles prints in the column of no title; the titles, the flag column's left out where it is untitled.
export const untitledText = (report: LabReport, row: number, line: PrintedLine) => (report.untitled?.kind === "other" && !line.extra ? report.untitled.texts[row] : "");
export const printedTitles = (report: LabReport) =>
  withUntitled(
    report,
    report.columns.map((column) => (report.untitled?.kind === "flags" && column.kind === "flag" ? "" : column.title)),
    "",
  );

function spreadsheetRows(report: LabReport, random: Random): string[][] {
  const dated = report.datedRows;
  const dateTitle = random.pick(ROW_DATE_TITLES[report.language] ?? ROW_DATE_TITLES.en!);
  const rows = rowsUnderTitles(report).flatMap((row, at) =>
    printedLines(report, row)
      .filter((line) => line.extra !== "comment" && line.extra !== "reference")
      .map((line) => {
        const cells = report.columns.map((column, index) =>
          column.kind === "range" && line.extra !== "heading" && row.moreReferences ? [line.cells[index], ...row.moreReferences].join(" ") : line.cells[index],
        );
        const printed = withUntitled(report, cells, untitledText(report, at, line));
        return dated ? [...printed, line.extra === "heading" ? "" : (row.drawn ?? report.draws[0]).printed] : printed;
      }),
  );
  const titled = printedTitles(report);
  return [dated ? [...titled, dateTitle] : titled, ...rows];
}

const SEPARATORS = { csv: ",", semicolons: ";", tsv: "\t" } as const;
type SheetForm = keyof typeof SEPARATORS;

// A field in quotes where it holds the separator, a quote or a line end.
const field = (cell: string, separator: string) => (cell.includes(separator) || /["\r\n]/.test(cell) ? `"${cell.replace(/"/g, '""')}"` : cell);

function spreadsheetText(report: LabReport, random: Random, form: SheetForm): string {
  const separator = SEPARATORS[form];
  const lines = spreadsheetRows(report, random).map((cells) => cells.map((cell) => field(cell, separator)).join(separator));
  return [...report.banner, ...lines, ...report.footer].join("\r\n");
}

// A sheet's cells copied and pasted as text: each row's cells apart by
// tabs, its empty cells kept; where no column dates the rows, the date line above them does.
function copiedSheet(report: LabReport, random: Random): string {
  const head = [...report.banner, ...(report.dateLine ? [report.dateLine] : [])];
  const rows = spreadsheetRows(report, random).map((cells) => cells.join("\t"));
  return [...head, ...(head.length > 0 ? [""] : []), ...rows, "", ...report.footer].join("\n");
}

export const escaped = (text: string) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

// A portal's results page saved whole: its head, scripts and styles, its
// banner in blocks, its table in rows and cells, a comment in a cell across the row.
function webPage(report: LabReport, random: Random): string {
  const cells = (tag: string, texts: readonly string[]) => texts.map((text) => `<${tag}>${random.chance(0.3) ? `<span>${escaped(text)}</span>` : escaped(text)}</${tag}>`).join("");
  const width = printedTitles(report).length;
  const body = rowsUnderTitles(report).flatMap((row, at) =>
    printedLines(report, row).map((line) =>
      line.extra === "comment" ? `<tr><td colspan="${width}">${escaped(line.cells[0])}</td></tr>` : `<tr>${cells("td", withUntitled(report, line.cells, untitledText(report, at, line)))}</tr>`,
    ),
  );
  return [
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Test Results</title>",
    `<style>td { padding: 2px }</style><script>var shown = "Glucose 999 mg/dL";</script></head><body>`,
    ...report.banner.map((line) => `<div class="banner">${escaped(line)}</div>`),
    ...(report.dateLine ? [`<p>${escaped(report.dateLine)}</p>`] : []),
    ...linesBeforeTitles(report).map((line) => `<p>${escaped(line)}</p>`),
    `<table><thead><tr>${cells("th", printedTitles(report))}</tr></thead><tbody>`,
    ...body,
    "</tbody></table>",
    ...report.footer.map((line) => `<p class="footer">${escaped(line)}</p>`),
    "</body></html>",
  ].join("\n");
}

function textFile(report: LabReport, random: Random): { text: string; type: string; name: string } {
  if (report.medium === "savedWebPage") return { text: webPage(report, random), ...random.pick([{ type: "text/html", name: "Results.html" }, { type: "", name: "results.htm" }]) };
  if (report.medium === "spreadsheetPaste") return { text: copiedSheet(report, random), type: "text/plain", name: "labs.txt" };
  if (report.medium !== "spreadsheetExport") return { text: reportPaste(report), type: "text/plain", name: "labs.txt" };
  const form: SheetForm = report.features.has("decimalComma") ? "semicolons" : random.pick(["csv", "tsv"] as const);
  const [type, name] =
    form === "tsv" ? random.pick([["text/tab-separated-values", "results.tsv"], ["", "RESULTS.TSV"]]) : random.pick([["text/csv", "results.csv"], ["application/vnd.ms-excel", "Export.csv"]]);
  return { text: spreadsheetText(report, random, form), type, name };
}

// The encoding a text file is saved in, as its kinds ask where its characters allow.
function encodingOf(report: LabReport, text: string, random: Random): TextEncoding {
  if (report.features.has("utf16Text")) return random.pick(["utf-16le", "utf-16be"] as const);
  if (report.features.has("windows1252Text") && fitsWindows1252(text)) return "windows-1252";
  return random.pick(["utf-8", "utf-8", "utf-8 with mark"] as const);
}

/** The text of a report other than a PDF as its file holds it, before it is encoded. */
export function reportText(report: LabReport, random = new Random(report.seed ^ 0xf11e)): { text: string; type: string; name: string } {
  const file = textFile(report, random);
  return report.features.has("crOnlyLines") ? { ...file, text: file.text.replace(/\r?\n/g, "\r") } : file;
}

/** The report as the file a user would pick. */
export function reportFile(report: LabReport): { bytes: Uint8Array; type: string; name: string } {
  if (report.medium === "pdf") return { bytes: minimalPdf(reportPages(report)), type: "application/pdf", name: "labs.pdf" };
  const random = new Random(report.seed ^ 0xf11e);
  const { text, type, name } = reportText(report, random);
  return { bytes: textBytes(text, encodingOf(report, text, random)), type, name };
}
