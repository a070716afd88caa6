// A table whose column titles name its tests and whose rows are the times
// each was drawn: a glucose tolerance test ("Time point | Glucose (mg/dL) |
// Insulin (uIU/mL)" over "Fasting | 94 | 11.8") or a cortisol day curve
// ("Sample | Time | Cortisol | Units" over "1 | 08:00 | 42 | nmol/L"), or a
// sheet of a row a day ("Date | Glucose (mg/dL) | HbA1c (%)"). No
// column titles a test's name, so no other reader takes a row of it. Each
// value is its column's test at its row's time ("Glucose, Fasting"), or on its row's day; a row
// printing a cell the table cannot place is held with all its results.
import { isFlag, lex } from "./cells";
import { isNoteTitle, replaceBracketed, titleRole } from "./columns";
import { isTestLike } from "./furniture";
import { heldFor, readRow, type PrintedRow, type RoleCell } from "./rowReader";
import { isTimePoint } from "./timePoints";
import { isUnit } from "./units";
import { held, type ParsedLabResult } from "../labResult";
import { readEitherWay, readPrintedDate, type DayOrder } from "../printedDates";
import type { NameGate } from "../personalInfo";

/** A cell of a printed row and where it stands across the page (in points, or in characters of a text line). */
export type PlacedCell = { text: string; x: number; end: number };

type ColumnKind = { kind: "time" } | { kind: "date" } | { kind: "sample" } | { kind: "test"; name: string; unit?: string } | { kind: "flag" } | { kind: "unit" } | { kind: "comment" };
type AnalyteColumn = ColumnKind & { x: number };

const TIME_TITLE = /^(?:time(?:[ -]?point)?|timepoint|sample time|draw time|collection time)$/i;
const DATE_TITLE = /^(?:date|date collected|collection date|collected|datum|fecha|data|dato|tarih)$/i;
const SAMPLE_TITLE = /^(?:sample|sample no\.?|specimen|tube|#|no\.?)$/i;
// A clock time in a column titled by time ("08:00"), as a day curve prints its draws.
const CLOCK = /^\d{1,2}[:.]\d{2}$/;
const SAMPLE_NUMBER = /^\d{1,2}$/;

// A test's name as a column title, perhaps with its unit in brackets ("Glucose (mg/dL)").
function testTitle(title: string): ColumnKind | undefined {
  const open = title.indexOf("(");
  const name = (open < 0 ? title : title.slice(0, open)).trim();
  const unit = open < 0 ? undefined : title.slice(open + 1).replace(/\)\s*$/, "").trim();
  if (unit !== undefined && (!title.trim().endsWith(")") || !isUnit(unit))) return undefined;
  if (!/^\p{L}[\p{L}\p{N} ,'-]*$/u.test(name) || name.split(/\s+/).length > 4 || !isTestLike(name)) return undefined;
  return { kind: "test", name, ...(unit ? { unit } : {}) };
}

const titleText = (title: string) => title.trim().replace(/\s+/g, " ").replace(/:$/, "");

function columnKind(title: string): ColumnKind | undefined {
  const text = titleText(title);
  if (TIME_TITLE.test(text)) return { kind: "time" };
  if (DATE_TITLE.test(text)) return { kind: "date" };
  if (SAMPLE_TITLE.test(text)) return { kind: "sample" };
  if (isNoteTitle(text)) return { kind: "comment" };
  const role = titleRole(text) ?? titleRole(replaceBracketed(text, " "));
  if (role === "flag") return { kind: "flag" };
  if (role === "unit") return { kind: "unit" };
  // A title of a test's name, result or range makes a table of the usual kind.
  return role === undefined ? testTitle(text) : undefined;
}

// The column of a row's time or day.
const isWhen = (column: AnalyteColumn) => column.kind === "time" || column.kind === "date";

/** The columns of a row of titles of this kind: a time column first (perhaps after sample numbers), then tests with their flags and units. */
function columnsOf(titles: readonly PlacedCell[]): AnalyteColumn[] | null {
  // Asked of every row, most of which title no time: that plain look comes before each title is read.
  if (!titles.some((title) => TIME_TITLE.test(titleText(title.text)) || DATE_TITLE.test(titleText(title.text)))) return null;
  const columns: AnalyteColumn[] = [];
  for (const title of titles) {
    const kind = columnKind(title.text);
    if (!kind) return null;
    columns.push({ ...kind, x: title.x });
  }
  const firstTime = columns.findIndex(isWhen);
  const tests = columns.filter((column) => column.kind === "test");
  const leading = columns.slice(0, Math.max(firstTime, 0));
  if (firstTime < 0 || tests.length === 0 || !leading.every((column) => column.kind === "sample")) return null;
  if (columns.filter(isWhen).length > 1) return null;
  // A unit column says whose unit it prints only beside a single test.
  if (columns.some((column) => column.kind === "unit") && tests.length > 1) return null;
  return columns;
}

// The column a cell starts in: from a little before its title to a little before the next one's.
const SLACK = 2;
function columnAt(columns: readonly AnalyteColumn[], cell: PlacedCell, width: number): number | undefined {
  const starts = (index: number) => columns[index].x - SLACK * width;
  let at: number | undefined;
  for (let index = 0; index < columns.length; index++) if (cell.x >= starts(index)) at = index;
  // A cell reaching past the next column's title stands between them; one set flush right ends short of it.
  if (at !== undefined && at + 1 < columns.length && cell.end > columns[at + 1].x) return undefined;
  return at;
}

type Placed = { columns: Map<number, string>; stray: boolean };

function placedRow(columns: readonly AnalyteColumn[], cells: readonly PlacedCell[], width: number): Placed {
  const placed = new Map<number, string>();
  let stray = false;
  for (const cell of cells) {
    const at = columnAt(columns, cell, width);
    if (at === undefined || placed.has(at)) stray = true;
    else placed.set(at, cell.text.trim());
  }
  return { columns: placed, stray };
}

// When a row was drawn: a time point in the time column or a clock time
// under "Time", perhaps with the sample's number before it; or a date under
// "Date", read in the report's order (none where that order is not known).
type When = { time: string } | { day: string | null; printed: string };
function whenOf(columns: readonly AnalyteColumn[], row: Placed, order: DayOrder | null): When | undefined {
  const index = columns.findIndex(isWhen);
  const when = row.columns.get(index);
  if (!when) return undefined;
  if (columns[index].kind === "date") return readEitherWay(when) ? { day: order ? readPrintedDate(when, order) : null, printed: when } : undefined;
  if (!(isTimePoint(when) || CLOCK.test(when))) return undefined;
  const samples = columns.flatMap((column, at) => (column.kind === "sample" ? [row.columns.get(at)] : []));
  return samples.every((sample) => sample === undefined || SAMPLE_NUMBER.test(sample)) ? { time: when } : undefined;
}

const HELD_CELL = "a cell stands between two of its table's columns, under a test named in its title";
const UNREAD_CELL = (text: string) => `its table prints "${text}" where no value or flag of the test in its title stands`;

// Each test's result at the row's time, all held where a cell of the row cannot be placed.
const UNSURE_DAY = (printed: string) => `its row's date "${printed}" may be read with the day or the month first`;

function resultsOfRow(columns: readonly AnalyteColumn[], row: Placed, when: When, printed: string, layout: PrintedRow["layout"]): ParsedLabResult[] {
  const unitColumn = columns.findIndex((column) => column.kind === "unit");
  const rowUnit = unitColumn >= 0 ? row.columns.get(unitColumn) : undefined;
  const rows: PrintedRow[] = [];
  let doubt = row.stray ? HELD_CELL : "day" in when && when.day === null ? UNSURE_DAY(when.printed) : undefined;
  columns.forEach((column, index) => {
    const text = row.columns.get(index);
    if (text === undefined) return;
    if (column.kind === "flag" && !(isFlag(text) && columns[index - 1]?.kind === "test")) doubt ??= UNREAD_CELL(text);
    if (column.kind === "unit" && !isUnit(text)) doubt ??= UNREAD_CELL(text);
    if (column.kind !== "test") return;
    const lexemes = lex(text);
    if (lexemes.length !== 1 || lexemes[0].kind !== "value") doubt ??= UNREAD_CELL(text);
    const flag = columns[index + 1]?.kind === "flag" ? row.columns.get(index + 1) : undefined;
    const unit = column.unit ?? rowUnit;
    const cells: RoleCell[] = [{ text, role: "value" }, ...(flag ? [{ text: flag, role: "flag" as const }] : []), ...(unit ? [{ text: unit, role: "unit" as const }] : [])];
    if ("time" in when) rows.push({ name: `${column.name}, ${when.time}`, cells, printed, layout });
    else rows.push({ name: column.name, cells, printed, layout, ...(when.day ? { date: when.day } : {}) });
  });
  return rows.flatMap((each) => {
    const result = doubt ? null : readRow(each);
    return [result ?? heldFor(each, doubt ?? "its cells could not be read")];
  });
}

/** A table of this kind as its title row sets it: its columns, and how wide its titles' letters are. */
export type AnalyteTable = { columns: readonly AnalyteColumn[]; letterWidth: number };

function tableOf(titles: readonly PlacedCell[], gate: NameGate): AnalyteTable | undefined {
  const columns = titles.length > 1 ? columnsOf(titles) : null;
  if (!columns || columns.some((column) => column.kind === "test" && gate.blocked(column.name))) return undefined;
  // Cells may start a little before their column's title: by a letter or two, as wide as the titles' letters.
  const letterWidth = titles.reduce((sum, title) => sum + (title.end - title.x) / Math.max(1, title.text.length), 0) / titles.length;
  return { columns, letterWidth };
}

// The rows from `from` on that are rows of the table, each named by its time, and where they end.
function runOf(rows: ReadonlyArray<readonly PlacedCell[]>, from: number, table: AnalyteTable, layout: PrintedRow["layout"], order: DayOrder | null) {
  const results: ParsedLabResult[] = [];
  let end = from;
  for (; end < rows.length; end++) {
    const row = placedRow(table.columns, rows[end], table.letterWidth);
    const when = whenOf(table.columns, row, order);
    if (!when) break;
    results.push(...resultsOfRow(table.columns, row, when, rows[end].map((cell) => cell.text).join("  "), layout));
  }
  return { results, end };
}

// Column titles of a table of the usual kind end the one above.
const TABLE_ROLES = new Set(["name", "value", "outOfRange", "unit", "range"]);
const titlesOtherTable = (row: readonly PlacedCell[]) => row.length > 1 && row.some((cell) => TABLE_ROLES.has(titleRole(cell.text) ?? ""));

/**
 * The results of the tables of this kind among the rows, the rows they took
 * (their titles' too), which no other reader should read again, and the
 * table still open at their end. A table goes on past a page's banner or a
 * line of words, over the page too (`carried`), until other column titles.
 * A text laid out page by page sets each page's columns anew: there a table
 * ends with its page (the rows starting a page, `pageStarts`).
 */
export function readAnalyteColumns(
  rows: ReadonlyArray<readonly PlacedCell[]>,
  gate: NameGate,
  layout: PrintedRow["layout"],
  { carried, pageStarts, dayOrder = null }: { carried?: AnalyteTable; pageStarts?: ReadonlySet<number>; dayOrder?: DayOrder | null } = {},
): { results: ParsedLabResult[]; taken: Set<number>; open?: AnalyteTable } {
  const results: ParsedLabResult[] = [];
  const taken = new Set<number>();
  let open = carried;
  for (let at = 0; at < rows.length; at++) {
    if (pageStarts?.has(at)) open = undefined;
    const titled = tableOf(rows[at], gate);
    if (!titled && (!open || titlesOtherTable(rows[at]))) {
      open = undefined;
      continue;
    }
    // Titles at a page's foot open a table whose rows are on the next page.
    open = titled ?? open!;
    const run = runOf(rows, titled ? at + 1 : at, open, layout, dayOrder);
    if (run.results.length === 0) continue;
    for (let index = at; index < run.end; index++) taken.add(index);
    results.push(...run.results);
    at = run.end - 1;
  }
  return { results: withRepeatsHeld(results), taken, ...(open ? { open } : {}) };
}

const REPEATED_TIME = "its table prints its time twice, so which draw of the day each result is cannot be told";

// A time printed twice (a day's glucose at 08:00 on two days), or a day, names two draws alike: both are held.
function withRepeatsHeld(results: readonly ParsedLabResult[]): ParsedLabResult[] {
  const drawOf = (result: ParsedLabResult) => `${result.testName.toLowerCase()}|${result.date ?? ""}`;
  const counts = new Map<string, number>();
  for (const result of results) counts.set(drawOf(result), (counts.get(drawOf(result)) ?? 0) + 1);
  return results.map((result) => (counts.get(drawOf(result))! > 1 && !result.heldReason ? held(result, REPEATED_TIME) : result));
}

/** A text line's cells: its runs of text set apart by two blanks or more, each where it starts; none where tabs set them, whose places are not the printed ones. */
export function cellsOfLine(line: string): PlacedCell[] {
  const cells: PlacedCell[] = [];
  if (line.includes("\t")) return cells;
  for (const match of line.matchAll(/\S+(?: \S+)*/g)) cells.push({ text: match[0], x: match.index, end: match.index + match[0].length });
  return cells;
}
