// One line per test: a name and a value, then in any order a unit, a printed
// flag and the reference as printed ("Glucose 19 LL mg/dL 70-99",
// "WBC 14.2 (H) 4.0-10.5 K/uL", "Nitrite Positive A Negative"). Two panels
// printed side by side share a line, so a line may hold several tests. Text
// whose columns are kept by tabs or runs of blanks under a header of column
// titles is read by those columns. Under such a header, a line that names a
// test and prints a digit or a result word but cannot be read is held. The
// fallback layout, tried last.
import { collectedOn, underTitles, undatedLine, type DrawLine } from "../collectionDate";
import { DATE_FORM, readPrintedDate, type DayOrder } from "../printedDates";
import type { ParsedLabResult } from "../labResult";
import type { NameGate } from "../personalInfo";
import { cutAtSlash, endsInLabelledReference, isCountRange, isFlag, isLabelledReference, isStatusWord, lex, REFERENCE_AROUND_ROW, UNIT_CUT, WORDS_ABOVE_RESULTS, type Lexeme } from "./cells";
import { alignedHeader, cellDate, cellsOf, titlesTrend, headerGoesOn, isColumnTitleLine, panelsOf, rowsPerDraw, titleLine, titleRole, undatedCell, undatedDraw, withFluid, type Draw, type DrawCell, type TextColumn } from "./columns";
import { bannerSection, sectionAfter, sectionFluid, type PrintedSection } from "./fluids";
import { isCommentOn, isPageFurniture, isTestLike, tooShortForName } from "./furniture";
import { drawLines, flagsFirst, spacedDrawHeader } from "./spacedDraws";
import { captionsDate, datesOnLine, type DocumentDates } from "../documentDates";
import { heldFor, readRow, type ColumnRole, type PrintedRow, type RoleCell } from "./rowReader";
import { heldSentence, isSentenceOverRows, proseRows, sentenceRows } from "./prose";
import { endsWrappedName, joinedName, nameMayBeginAbove, startsWrappedName } from "./wrappedNames";
import { cellsOfLine, readAnalyteColumns } from "./analyteColumns";
import { isPlacedUnit, NOT_A_NAME } from "./units";
import { isTimePoint, namedWithTime, seriesNames, timePointCell } from "./timePoints";

const MAX_NAME = 60;
const CONTEXT_SIDE = 100;
const CONTEXT_LIMIT = 200;

// What may follow a value in its row: a flag, a unit, a reference (a
// comparator number, a result word or a note counts as one there), an
// earlier result with its date, a status word.
const isTail = (lexeme: Lexeme) =>
  lexeme.kind === "flag" ||
  lexeme.kind === "unit" ||
  lexeme.kind === "reference" ||
  (lexeme.kind === "value" && lexeme.either === true) ||
  lexeme.kind === "note" ||
  lexeme.kind === "earlier" ||
  lexeme.kind === "gloss" ||
  (lexeme.kind === "other" && isStatusWord(lexeme.text));

// A word of no known kind right after the value (or its flag) and before a
// reference stands where the unit does: a unit of a spelling we lack.
function isUnknownUnit(lexemes: readonly Lexeme[], at: number, valueAt: number): boolean {
  const [before, word, after] = [lexemes[at - 1], lexemes[at], lexemes[at + 1]];
  const afterValue = at === valueAt + 1 || (at === valueAt + 2 && before.kind === "flag");
  const reference = after !== undefined && (after.kind === "reference" || after.either === true);
  return afterValue && reference && word.kind === "other" && /^\p{L}[\p{L}\p{N}.]*$/u.test(word.text);
}

// A token of no role that may stand inside a row ("??", "#", "xq7"): no
// word of a sentence, which would make the line prose.
const MAX_STRAYS = 2;
const isStray = (lexeme: Lexeme) => lexeme.kind === "other" && !/^\p{Ll}{2,}[.,;:]?$/u.test(lexeme.text);

/** Where a row ends that goes on past a few strays to a unit or reference of its own, or nothing. */
function endPastStrays(lexemes: readonly Lexeme[], from: number): number | undefined {
  let end = from;
  let strays = 0;
  let reached = false;
  while (end < lexemes.length) {
    const lexeme = lexemes[end];
    if (isStray(lexeme) && strays < MAX_STRAYS) strays++;
    else if (isTail(lexeme)) reached ||= lexeme.kind === "unit" || lexeme.kind === "reference" || lexeme.either === true;
    else break;
    end++;
  }
  return strays > 0 && reached ? end : undefined;
}

// Twofold dilutions from 1:2 or 1:10 ("1:160"); a time ("1:30") is none.
const DILUTION = /^(?:[<>≤≥]=?\s?)?1\s?:\s?(\d+)$/;
const isDilution = (lexeme: Lexeme) => {
  const found = lexeme.kind === "value" ? DILUTION.exec(lexeme.text) : null;
  if (!found) return false;
  const steps = Math.log2(Number(found[1]) / (Number(found[1]) % 10 === 0 ? 10 : 1));
  return Number.isInteger(steps) && steps >= 0 && Number(found[1]) >= 2;
};

const isWordValue = (lexeme: Lexeme) => lexeme.kind === "note" || (lexeme.kind === "value" && !/\d/.test(lexeme.text));

// A number needs a unit or a reference beside it to be a result; a word
// result ("Positive", "See Note") must end its line or have a reference
// beside it, so that prose is never read.
// Under titles with a flag column, a flag beside it is enough ("INR 3.4 H").
// A titer of a dilution series ("1:160", "<1:10") ending its line is a result on its own.
function isRow(value: Lexeme, tail: readonly Lexeme[], endsLine: boolean, titles: Titles): boolean {
  const flagged = titles.roles.has("flag") && endsLine && tail.length > 0 && tail.every((lexeme) => lexeme.kind === "flag");
  const besides = flagged || tail.some((lexeme) => lexeme.kind === "unit" || lexeme.kind === "reference" || lexeme.either);
  if (isWordValue(value) || isDilution(value)) return endsLine || besides;
  return besides;
}

const isBlank = (char: string | undefined) => char !== undefined && /\s/.test(char);

// Dot leaders and an equals sign between a name and its value ("Glucose........ 212",
// "Chloride = 95"): where they start in the run of such marks ending the text.
// Found by plain scans: a pattern searching for them from every point of a
// long run backtracks over the whole run each time.
function leadersStart(text: string): number {
  let start = text.length;
  while (start > 0 && (isBlank(text[start - 1]) || ".…_=".includes(text[start - 1]))) start--;
  for (let at = start; at < text.length; at++) {
    const [char, next] = [text[at], text[at + 1]];
    if ((char === "." && next === ".") || char === "…" || (char === "_" && next === "_") || (isBlank(char) && next === "=")) return at;
  }
  return text.length;
}

const DASHES = "-–—";

// A colon or a dash standing alone between the name and its value
// ("Cholesterol - 245"): where the run of blanks, colons and dashes set
// after a blank that ends the text starts.
function separatorsStart(text: string): number {
  let start = text.length;
  while (start > 0) {
    const char = text[start - 1];
    if (isBlank(char) || char === ":") start--;
    else if (DASHES.includes(char)) {
      let dashes = start - 1;
      while (dashes > 0 && DASHES.includes(text[dashes - 1])) dashes--;
      if (!isBlank(text[dashes - 1])) break;
      start = dashes - 1;
    } else break;
  }
  return start;
}

function cleanName(text: string): string {
  const name = text.replace(/^[\s\-:,•*]+/, "");
  const led = name.slice(0, leadersStart(name));
  return led.slice(0, separatorsStart(led)).replace(/\s+/g, " ");
}

// The title of a result's field is no test's name ("Your value: 131 mmol/L"
// is a labelled field); "Prothrombin Time" is a name, though a title's shape.
const FIELD_ROLES = new Set<ColumnRole | undefined>(["value", "outOfRange", "range", "flag", "unit"]);

function nameAllowed(name: string, gate: NameGate): boolean {
  return !tooShortForName(name) && name.length <= MAX_NAME && !NOT_A_NAME.test(name) && isTestLike(name) && !FIELD_ROLES.has(titleRole(name)) && !gate.blocked(name);
}

function contextAround(text: string, at: number, length: number): string {
  return text
    .slice(Math.max(0, at - CONTEXT_SIDE), at + length + CONTEXT_SIDE)
    .trim()
    .slice(0, CONTEXT_LIMIT);
}

// `unreadDraw`: the title of the dated column a row's value stands in, and
// `unreadLine` the date of the collection line above it, when that date
// cannot be read; `heldWhy`: why the row is held as printed.
// A new page: a form feed, the reader's page mark, or a page's number.
const PAGE_TURN = /\f|--- Page Break ---|(?<!\p{L})page \d+(?: of \d+)?(?!\d)/iu;

// A line of nothing but words of negation ("Not Not", "Non- Non-") over a
// row is its cells' first lines, wrapped above it: "Not Detected" would read "Detected".
const NEGATION_ONLY = /^[^\S\n]*(?:(?:not|non-?|no)(?:[^\S\n]+|$))+$/i;

const CUT_RANGE_LINE = /^[^\S\n]*\d+(?:[.,]\d+)?[^\S\n]*[-–][^\S\n]*$/;
const isCutUnitLine = (line: string) => /^\s*\S+\s*$/.test(line) && cutAtSlash(line);

type Found = PrintedRow & { line: number; unreadDraw?: string; unreadLine?: string; unreadCell?: string; heldWhy?: string };

// A results history prints each row's date before its name ("12/01/2026 Glucose 212 …", "24.06.2025 08:15 Natrium …").
const LEADING_DATE = new RegExp(String.raw`^(${DATE_FORM})(?:[ T]\d{1,2}:\d{2}(?::\d{2})?(?:\s*[AP]M)?)?\s+(?=\p{L})`, "iu");

function datedName(name: string, dayOrder: DayOrder | null): { name: string; date?: string } {
  const found = LEADING_DATE.exec(name);
  if (!found) return { name };
  // A date whose day and month cannot be told apart gives no date rather than a wrong one.
  const date = readPrintedDate(found[1], dayOrder);
  return { name: name.slice(found[0].length), ...(date ? { date } : {}) };
}

/** The column titles a text table's rows stand under ("Test Flag Result Units"): all of them, and those before the result. */
/** `trend`: the titles name a column of trends beside the flag's, so an arrow may be either. */
type Titles = { roles: ReadonlySet<ColumnRole>; beforeValue: ReadonlySet<ColumnRole>; trend?: true };

function titlesOf(roles: readonly ColumnRole[] | null, trend = false): Titles {
  const valueAt = roles?.findIndex((role) => role === "value" || role === "outOfRange") ?? -1;
  return { roles: new Set(roles ?? []), beforeValue: new Set(valueAt > 0 ? roles!.slice(0, valueAt) : []), ...(trend ? { trend } : {}) };
}

// Where the titles name a trend column, a row whose only flags are arrows (a line kept by single blanks, its columns
// lost: "Sodium 140 mmol/L 136-145 ↑") cannot say whether the arrow is its flag or its trend.
const ARROW = /^[↑↓→←↗↘⬆⬇▲▼]+$/u;
function arrowFlagOrTrend(lexemes: readonly Lexeme[], titles: Titles): string | undefined {
  const flags = lexemes.filter((lexeme) => lexeme.kind === "flag");
  if (!titles.trend || flags.length === 0 || !flags.every((lexeme) => ARROW.test(lexeme.text))) return undefined;
  return `its arrow "${flags[0].text}" may be its flag or its trend since the last draw`;
}

// A flag before the value ("WBC H 11.2", "Sodium LOW 133", "(H)", "↑"), or a
// unit or reference that the titles print before the result: it is the
// row's, not its name's. A bare "A" stays in the name ("Vitamin A").
function leadsValue(lexeme: Lexeme, titles: Titles): boolean {
  if (lexeme.kind === "flag") return lexeme.text !== "A";
  if (lexeme.kind === "reference") return titles.beforeValue.has("range");
  return lexeme.kind === "unit" && titles.beforeValue.has("unit");
}

// A reference, perhaps with its unit, printed between the name and the
// value, as reports that put the range column first print it ("Platelets
// 150-400 x10^9/L 452 H"): where that run starts, when the line starts
// with that row, its value is a number and nothing after the value is a
// unit or reference of its own; else undefined.
function referenceBefore(lexemes: readonly Lexeme[], at: number, rowStart: number, tail: readonly Lexeme[]): number | undefined {
  const value = lexemes[at];
  if (rowStart > 0 || value.kind !== "value" || !/\d/.test(value.text)) return undefined;
  if (tail.some((lexeme) => lexeme.kind === "unit" || lexeme.kind === "reference")) return undefined;
  let start = at;
  while (start > 1 && (lexemes[start - 1].kind === "unit" || lexemes[start - 1].kind === "reference") && lexemes[start - 2].start >= rowStart) start--;
  const run = lexemes.slice(start, at);
  return run.some((lexeme) => lexeme.kind === "reference") && lexemes[start - 1]?.kind === "other" ? start : undefined;
}

function rowsOfLine(line: string, lineAt: number, text: string, gate: NameGate, titles: Titles, dayOrder: DayOrder | null): Omit<Found, "line">[] {
  const rows: Omit<Found, "line">[] = [];
  const lexemes = lex(line);
  let rowStart = 0;
  // The first lexeme at or after `rowStart`.
  let rowFrom = 0;
  for (let at = 0; at < lexemes.length; at++) {
    const value = lexemes[at];
    // A count printed as a range right after the name is the value when its reference follows ("WBC 11-20 /HPF 0-5").
    const count = isCountRange(value) && at > 0 && lexemes[at - 1].kind === "other";
    if (value.kind !== "value" && value.kind !== "note" && !count) continue;
    let end = at + 1;
    while (end < lexemes.length && (isTail(lexemes[end]) || isUnknownUnit(lexemes, end, at))) end++;
    // A mark of no role between the value and its unit or reference, or
    // between its unit and its reference, must not hide the row or end it.
    const pastStrays = count ? undefined : endPastStrays(lexemes, end);
    if (pastStrays !== undefined) end = pastStrays;
    const tail = lexemes.slice(at + 1, end);
    const leading = count ? undefined : referenceBefore(lexemes, at, rowStart, tail);
    if (count ? !tail.some((lexeme) => lexeme.kind === "reference") : pastStrays === undefined && leading === undefined && !isRow(value, tail, end === lexemes.length, titles)) continue;
    // Numbers just before the value are values too ("WBC 14.2 12.1 4.0-10.5"):
    // the row holds more than one, and the name stops before them.
    // So is a number with its flag ("INR 0.5 Low 0.9 0.8-1.2").
    let first = at;
    for (;;) {
      const [before, earlier] = [lexemes[first - 1], lexemes[first - 2]];
      if (first > 0 && before.kind === "value" && before.start >= rowStart) first--;
      else if (first > 1 && before.kind === "flag" && earlier.kind === "value" && /\d/.test(earlier.text) && earlier.start >= rowStart) first -= 2;
      else break;
    }
    while (first > 1 && leadsValue(lexemes[first - 1], titles) && lexemes[first - 2].start >= rowStart) first--;
    if (leading !== undefined) first = Math.min(first, leading);
    const { name, date } = datedName(cleanName(line.slice(rowStart, lexemes[first].start)), dayOrder);
    const rowEnd = lexemes[end - 1].end;
    // Text that prints a reference, or that can name no test, is no test's
    // name: it goes on with the row before it, which is held for it.
    const last = rows[rows.length - 1];
    const printsReference = lexemes.slice(rowFrom, first).some((lexeme) => lexeme.kind === "reference");
    if (last && (printsReference || !nameAllowed(name, gate))) {
      const rest = line.slice(rowStart, rowEnd).trim();
      rows[rows.length - 1] = { ...last, cells: [{ text: last.cells[0].text + " " + rest }], printed: last.printed + " " + rest };
    } else if (nameAllowed(name, gate)) {
      // A unit the name ends in ("Prothrombin Time sec 11.2") is the value's or the name's: which, the line does not say.
      const before = first > 0 && lexemes[first - 1].start >= rowStart ? lexemes[first - 1] : undefined;
      const unitBefore = before?.kind === "unit" && isPlacedUnit(before.text) ? before.text : undefined;
      const heldWhy = unitBefore ? `it prints the unit "${unitBefore}" before its value, at the end of its name` : arrowFlagOrTrend(lexemes.slice(first, end), titles);
      rows.push({
        ...(date ? { date } : {}),
        ...(heldWhy ? { heldWhy } : {}),
        name,
        cells: [{ text: line.slice(lexemes[first].start, rowEnd) }],
        printed: line.slice(rowStart, rowEnd).trim(),
        layout: "text",
        context: contextAround(text, lineAt + rowStart, rowEnd - rowStart),
      });
    }
    rowStart = rowEnd;
    rowFrom = end;
    at = end - 1;
  }
  return withLeftOver(rows, line, lexemes.filter((lexeme) => lexeme.start >= rowStart), dayOrder);
}

// Rows named by a time point only take the name of their test above them, or are held.
function inSeries(found: Found[], headings: ReadonlyArray<{ name: string; line: number }>): void {
  const items = [...headings.map((heading) => ({ ...heading, heading: true, row: undefined })), ...found.map((row) => ({ name: row.name, line: row.line, heading: false, row }))];
  items.sort((a, b) => a.line - b.line || Number(b.heading) - Number(a.heading));
  seriesNames(items).forEach((named, index) => {
    const row = items[index].row;
    if (!row || !named) return;
    if (named.name !== undefined) row.name = named.name;
    else row.heldWhy ??= named.held;
  });
}

const TRAILING_DATE = new RegExp(String.raw`^(${DATE_FORM})(?:[ T]\d{1,2}:\d{2}(?::\d{2})?(?:\s*[AP]M)?)?$`, "iu");

// Text left on the line after its last row ("Glucose 212 mg/dL [70-99] H",
// "Glucose 180 mg/dL ?? 70-99") must not be lost: it goes on with that row,
// which is then read with it, and held for what it prints there when that
// fits no role. A date there is the row's own ("Glucose 95 mg/dL 70-99
// 12/01/2025"), when it reads as one date.
function withLeftOver(rows: Omit<Found, "line">[], line: string, leftOver: readonly Lexeme[], dayOrder: DayOrder | null): Omit<Found, "line">[] {
  const last = rows[rows.length - 1];
  if (!last || leftOver.length === 0) return rows;
  const rest = line.slice(leftOver[0].start).trim();
  const dated = TRAILING_DATE.exec(rest);
  const date = dated && !last.date ? readPrintedDate(dated[1], dayOrder) : null;
  const read = date ? { ...last, date, printed: last.printed + " " + rest } : { ...last, cells: [{ text: last.cells[0].text + " " + rest }], printed: last.printed + " " + rest };
  return [...rows.slice(0, -1), read];
}

// A cell of a line under a header: the column it stands in, or, `shared`,
// a unit or reference its draws share standing before the dated columns.
type PlacedCell = { text: string; index: number; shared?: true };

// Under dated titles with no unit or reference title before them (at most
// a label such as "Date" over nothing), the cells before the first dated
// column are the test's name and what its draws share ("Hb   g/L
// (115-165)   128   121"): where those cells must start, or undefined.
const SHARED_MARGIN = 3;
function sharedBeforeDraws(header: readonly TextColumn[]): number | undefined {
  const first = header.findIndex((column) => column.draw);
  if (first <= 0 || !header.slice(0, first).every((column) => column.role === "name" || column.role === "ignore")) return undefined;
  return header[first].at - SHARED_MARGIN;
}
const isSharedByDraws = (text: string) => {
  const lexemes = lex(text);
  return lexemes.length > 0 && lexemes.every((lexeme) => lexeme.kind === "unit" || lexeme.kind === "reference");
};

// Pieces of one column kept apart by runs of blanks ("4.0  -  5.6") are one cell.
function joinedInColumns(cells: readonly PlacedCell[]): PlacedCell[] {
  const joined: PlacedCell[] = [];
  for (const cell of cells) {
    const last = joined[joined.length - 1];
    if (last?.index === cell.index && last.shared === cell.shared) last.text += " " + cell.text;
    else joined.push({ ...cell });
  }
  return joined;
}

// A line cut at its tabs takes the header's columns one by one; a line cut
// at runs of blanks takes for each cell the column starting nearest to it.
// Under a header of no flag column, a flag standing alone in the blanks
// before a column's title ("5,82 µUI/mL   élevé   0,27 - 4,20") goes
// with the result before it, which it flags.
// A row is made of each panel's cells, and under dated result columns of
// each draw's cell with the panel's undated ones.
// `printedDate`: the row's own collection date as its date column prints it.
type AlignedRow = { name: string; cells: RoleCell[]; date?: string; unreadDraw?: string; heldWhy?: string; printedDate?: string };

function alignedRows(line: string, header: readonly TextColumn[]): AlignedRow[] {
  const tabbed = line.includes("\t");
  const pieces = tabbed ? line.split("\t").map((text, index) => ({ text: text.trim(), index })) : null;
  const nearest = (at: number) => header.reduce((best, column, index) => (Math.abs(column.at - at) < Math.abs(header[best].at - at) ? index : best), 0);
  const flagless = !header.some((column) => column.role === "flag");
  const columnOf = (cell: { text: string; at: number }) => {
    const index = nearest(cell.at);
    const before = header[index - 1];
    const flagsResult = flagless && cell.at < header[index].at && (before?.role === "value" || before?.role === "outOfRange") && isFlag(cell.text);
    return flagsResult ? index - 1 : index;
  };
  const sharedBefore = sharedBeforeDraws(header);
  const placed = (cell: { text: string; at: number }, order: number): PlacedCell =>
    sharedBefore !== undefined && order > 0 && cell.at < sharedBefore && isSharedByDraws(cell.text)
      ? { text: cell.text, index: header.findIndex((column) => column.role === "name"), shared: true }
      : { text: cell.text, index: columnOf(cell) };
  const cells = tabbed
    ? pieces!.length === header.length
      ? pieces!.filter((piece) => piece.text)
      : null
    : joinedInColumns(cellsOf(line).map(placed));
  if (!cells || cells.length < 2) return [];
  const panels = panelsOf(header.map((column) => column.role));
  return [...new Set(panels)].flatMap((panel): AlignedRow[] => {
    const own: DrawCell[] = cells
      .filter((cell) => panels[cell.index] === panel)
      .map((cell: PlacedCell) =>
        cell.shared ? { text: cell.text } : { text: cell.text, role: header[cell.index].role, column: cell.index, draw: header[cell.index].draw },
      );
    const name = own
      .filter((cell) => cell.role === "name")
      .map((cell) => cell.text)
      .join(" ");
    // Under no name, a time point in a column of its own names the row, which then goes on with its test's name.
    const time = timePointCell(own);
    const named = namedWithTime(withFluid(cleanName(name), own), time) || (time ?? "");
    if (!named || own.length < 2) return [];
    const draws = rowsPerDraw(own);
    const printedDate = own.map((cell) => (cell.column !== undefined && header[cell.column].datesRows ? cellDate(cell.text) : undefined)).find(Boolean);
    if (!draws) return [{ name: named, cells: own.map(({ text, role }) => ({ text, role })), ...(printedDate ? { printedDate } : {}) }];
    return draws.map(({ draw, cells: drawCells, heldWhy }) => ({
      name: named,
      cells: drawCells,
      ...(draw?.date ? { date: draw.date } : draw ? { unreadDraw: draw.title } : {}),
      ...(heldWhy ? { heldWhy } : {}),
    }));
  });
}

// A long name printed on its own line, its cells on the next ("Alanine
// Aminotransferase (ALT/SGPT)" over "   88  H  U/L  7-56").
// `inTable`: whether column titles or a row stand above it.
type NameLine = { text: string; at: number; line: number; indent: number; inTable?: boolean };

const isBareName = (line: string, gate: NameGate) =>
  lex(line).every((lexeme) => lexeme.kind === "other") && !isColumnTitleLine(line) && nameAllowed(cleanName(line), gate);

// Words only, though some may read as a result or flag alone ("Red Blood Cell").
const isNameWords = (line: string, gate: NameGate) => {
  const lexemes = lex(line);
  const words = lexemes.length > 1 && lexemes.every((lexeme) => /^[\p{L}][\p{L}'-]*$/u.test(lexeme.text));
  return (words || isBareName(line, gate)) && !isColumnTitleLine(line) && nameAllowed(cleanName(line), gate) && !gate.blocksPart(line);
};

// The rest of a long name under its row is one cell of words of no result's
// kind: a line printing a result word ("Nitrite  Negative  Negative") or
// cells of its own is the next row.
const isNameRest = (line: string, gate: NameGate) =>
  cellsOf(line).length === 1 && lex(line).every((lexeme) => lexeme.kind === "other") && isNameWords(line, gate);

/** The rows of a line of cells without a name, read with the name line above it; none when it reads otherwise. */
function wrappedRows(nameLine: NameLine, line: string, text: string, gate: NameGate, titles: Titles, dayOrder: DayOrder | null): Omit<Found, "line">[] {
  const first = lex(line)[0];
  if (!first || (first.kind !== "value" && first.kind !== "note" && !leadsValue(first, titles))) return [];
  const rows = rowsOfLine(nameLine.text + " " + line.trim(), nameLine.at, text, gate, titles, dayOrder);
  return rows[0]?.name === cleanName(nameLine.text) ? rows : [];
}

/**
 * The rows of a line, the first (with the rows of its other dated columns)
 * taking the line above as the start of its name when it is one.
 */
function withWrappedName<Row extends { name: string; printed?: string; heldWhy?: string }>(rows: Row[], above: NameLine | undefined): Row[] {
  const first = rows[0];
  if (!first || !above) return rows;
  if (!startsWrappedName(above.text, first.name, above.inTable)) {
    const beginsAbove = isTimePoint(first.name) ? undefined : nameMayBeginAbove(above.text, first.name);
    return beginsAbove ? rows.map((row) => (row.name === first.name ? { ...row, heldWhy: row.heldWhy ?? beginsAbove } : row)) : rows;
  }
  const name = joinedName(cleanName(above.text), first.name);
  return rows.map((row) => (row.name === first.name ? { ...row, name, ...(row.printed !== undefined ? { printed: above.text + " " + row.printed } : {}) } : row));
}

const printedName = (line: string) => cleanName(line.split(/\s(?=[<>≤≥]?\d)/)[0] ?? "");

// The name without a flag printed before the value ("60 min  LOW 13.0": "60 min").
function nameBeforeFlag(line: string): string {
  const name = printedName(line);
  const last = lex(name).at(-1);
  return last?.kind === "flag" && last.start > 0 && last.text !== "A" ? cleanName(name.slice(0, last.start)) : name;
}


// A row read with confidence, printing its unit and its reference.
const readsWhole = (row: PrintedRow) => {
  const read = readRow(row);
  return read !== null && !read.heldReason && read.unit !== "" && read.referenceText !== "";
};

const printsResult = (line: string) => lex(line).some((lexeme) => lexeme.kind === "value" || lexeme.kind === "note" || /\d/.test(lexeme.text));

// A table copied with its cells kept apart by bars ("Test | 12/01/25 | Units")
// is read as one kept apart by tabs; the bars at its edges go.
function barsAsTabs(line: string): string {
  const first = line.indexOf("|");
  if (first < 0 || line.indexOf("|", first + 1) < 0) return line;
  const inner = line.trim();
  const edges = inner.slice(inner.startsWith("|") ? 1 : 0, inner.endsWith("|") ? -1 : undefined);
  return edges
    .split("|")
    .map((cell) => cell.trim())
    .join("\t");
}

export function parseHorizontal(printed: string, gate: NameGate, dates: DocumentDates): ParsedLabResult[] {
  const { dayOrder } = dates;
  const text = printed.split("\n").map(barsAsTabs).join("\n");
  const found: Found[] = [];
  const heldLines: Found[] = [];
  const inSentences: Found[] = [];
  let underHeader = false;
  let columns: TextColumn[] | null = null;
  // The line of the last header, whose titles may go on over the next line.
  let headerAt = -1;
  // The draws of a single-spaced header of dated result columns.
  let spaced: Draw[] | null = null;
  let titles = titlesOf(null);
  let nameLine: NameLine | undefined;
  // The last line that printed anything, blank lines between rows left out.
  let lastLine = -1;
  // A line of words just above, which may be the start of a wrapped name.
  let fragment: NameLine | undefined;
  // How far the last line of rows was set in.
  let rowIndent: number | undefined;
  // A text of several draws dates each row by the collection line above it.
  const drawn: Array<DrawLine | undefined> = [];
  // Whether the draw is the caption's of the table read, and whether captions may date tables at all.
  // A caption dates the rows of its table on its page alone, no sentence: `captionedAt` marks the lines it dates.
  let captioned: true | undefined;
  const captionedAt: Array<true | undefined> = [];
  const captions = captionsDate(dates);
  // The section each line is under ("URINE CHEMISTRY"), until the next section's heading.
  const sections: Array<PrintedSection | undefined> = [];
  let lastTitles: string | undefined;
  // The section a banner at the top of the page titles, for the table whose column titles come next with no row between.
  let banner: PrintedSection | undefined;
  // Whether a new page began since the last column titles: the same titles again there go on with their table.
  let pageTurned = false;
  let lineAt = 0;
  // Whether the text prints a flag before a row's first value: then a flag between two values may be the later one's.
  let flagFirst: boolean | undefined;
  // A single-spaced row under dated columns, one row per draw; held whole
  // when its values cannot be matched to the draws; undefined for no row.
  const rowsPerSpacedDraw = (line: string, draws: readonly Draw[], at: number, index: number): Found[] | undefined => {
    flagFirst ??= lines.some(flagsFirst);
    const perDraw = drawLines(line, draws, flagFirst);
    if (perDraw === undefined) return undefined;
    const rows = perDraw?.map(({ text: drawText, draw }) => ({ draw, rows: rowsOfLine(drawText, at, text, gate, titles, dayOrder) }));
    if (rows && rows.every((row) => row.rows.length === 1)) {
      return rows.map(({ draw, rows: [row] }) => ({ ...row, printed: line.trim(), line: index, ...(draw.date ? { date: draw.date } : { unreadDraw: draw.title }) }));
    }
    const name = cleanName(line.split(/\s(?=[<>≤≥]?\d)/)[0] ?? "");
    if (!nameAllowed(name, gate)) return undefined;
    return [{ name, cells: [{ text: line.trim().slice(name.length) }], printed: line.trim(), layout: "text", line: index, heldWhy: "its values cannot be matched to its dated columns one to one" }];
  };
  // A row printing its own collection date is of that draw, or held where its day and month cannot be told apart.
  const ownDate = ({ printedDate, ...row }: AlignedRow) => {
    if (!printedDate) return row;
    const date = readPrintedDate(printedDate, dayOrder);
    return date ? { ...row, date } : { ...row, unreadCell: printedDate };
  };
  // Whether the table prints a labelled reference with no row above it: its cells are set about the middle of their lines.
  let centred = false;
  // Whether rows were read under the section's heading: titles after them start a table of its own.
  const rowsUnder = (section: PrintedSection | undefined) => section !== undefined && (found.at(-1)?.line ?? -1) > section.id;
  const rowsSince = (line: number) => (found.at(-1)?.line ?? -1) >= line;
  // Test names alone on their line: the test of the time-point rows under it.
  const headings: Array<{ name: string; line: number }> = [];
  const lines = text.split("\n");
  // The last line above that prints anything: a caption may stand a blank line above its titles.
  const lastPrinted = (index: number) => lines.slice(Math.max(0, index - 2), index).reverse().find((line) => line.trim()) ?? "";
  // Tables titled by their tests, each row a time they were drawn at, are read apart.
  const pageStarts = new Set(lines.flatMap((line, index) => (PAGE_TURN.test(line) ? [index] : [])));
  const series = readAnalyteColumns(lines.map(cellsOfLine), gate, "text", { pageStarts, dayOrder });
  lines.forEach((line, index) => {
    const at = lineAt;
    lineAt += line.length + 1;
    const drawLine = collectedOn(line, dayOrder);
    drawn[index] = drawLine ?? drawn[index - 1];
    if (drawLine) captioned = undefined;
    else if (captioned && PAGE_TURN.test(line)) [drawn[index], captioned] = [undefined, undefined];
    captionedAt[index] = captioned;
    sections[index] = sections[index - 1];
    if (series.taken.has(index)) return;
    const goesOn = columns && headerAt === index - 1 ? headerGoesOn(line, columns) : null;
    if (goesOn) {
      columns = goesOn;
      headerAt = index;
      return;
    }
    const aligned = alignedHeader(line, dayOrder);
    const titleRoles = titleLine(line);
    const draws = aligned || titleRoles ? null : spacedDrawHeader(line, datesOnLine(dates, line), dayOrder);
    // Column titles under a section's heading, or printed again at the top of a page, go on in the section; other titles start a table of none.
    const titleText = aligned || titleRoles || draws ? line.trim().replace(/\s+/g, " ") : undefined;
    pageTurned ||= PAGE_TURN.test(line);
    const lastTitlesBefore = lastTitles;
    if (titleText === undefined) {
      // A heading nearer the table than the page's banner is the table's.
      if (sectionFluid(line) !== undefined) [sections[index], banner] = [sectionAfter(line, index, sections[index]), undefined];
      else if (lastTitles === undefined || pageTurned) banner = bannerSection(line.trim().split(/\t|\s{2,}/), index) ?? banner;
    } else if (banner && !rowsSince(banner.id)) sections[index] = banner;
    else if (rowsUnder(sections[index]) && !(titleText === lastTitles && pageTurned)) sections[index] = undefined;
    if (titleText !== undefined) [lastTitles, pageTurned, banner] = [titleText, false, undefined];
    if (aligned || titleRoles || draws) {
      // Titles printed again over the rows of the same table keep its caption's draw.
      ({ drawn: drawn[index], captioned } = underTitles({ drawn: drawn[index], captioned }, lastPrinted(index), dayOrder, captions, titleText === lastTitlesBefore));
      captionedAt[index] = captioned;
      headerAt = index;
      underHeader = true;
      centred = false;
      columns = aligned;
      spaced = draws;
      rowIndent = undefined;
      titles = titlesOf(titleRoles, titlesTrend(line));
      return;
    }
    if (!line.trim()) return;
    // A section's heading printing its collection's hours ("24-HOUR URINE") is no row for its digits.
    if (titleText === undefined && /\d/.test(line) && sectionFluid(line)) return;
    // A letter's sentence may print a telephone number ("call us at (555) 013-4470"): the values it gives are held all the same.
    if (isPageFurniture(line)) {
      inSentences.push(...proseRows(line).map((row) => ({ ...row, line: index })));
      return;
    }
    const lineBefore = lastLine;
    lastLine = index;
    // A comment under a result repeating its name with a number of its own ("HCV Antibody S/CO ratio 0.12").
    const lastRow = found[found.length - 1];
    if (lastRow && lastRow.line === lineBefore && isCommentOn(line, lastRow.name)) {
      for (const row of found) if (row.line === lineBefore) row.line = index;
      return;
    }
    const drawRows = spaced ? rowsPerSpacedDraw(line, spaced, at, index) : undefined;
    if (drawRows) {
      found.push(...drawRows);
      return;
    }
    const previous = found[found.length - 1];
    const indent = line.length - line.trimStart().length;
    // The references of further groups, each on a line of its own under the
    // row ("Luteal phase 43.8-211"); in a table kept by tabs or blanks, set in
    // under its reference column; set in under a row whose own reference is
    // labelled, the rest of its list ("Follicular phase 12.5-166" over
    // "Ovulation phase 85.8-498").
    const setInFurther = rowIndent !== undefined && indent > rowIndent;
    const furtherGroups = !setInFurther || columns || (previous !== undefined && endsInLabelledReference(previous.printed));
    const labelledReference = isLabelledReference(line);
    if (labelledReference && underHeader && previous?.line !== index - 1) centred = true;
    if (previous && previous.line === index - 1 && furtherGroups && labelledReference) {
      if (centred) previous.heldWhy ??= REFERENCE_AROUND_ROW;
      // Its label and range are one text however far apart the columns set them.
      const reference = line.trim().replace(/\s+/g, " ");
      previous.cells = [...previous.cells, { text: reference, role: previous.cells[0].role && "range" }];
      previous.printed += " " + reference;
      previous.line = index;
      return;
    }

    // The rest of a long name printed under its row ("Alkaline 88 U/L" over "Phosphatase"), unless it starts the next row's name.
    if (previous && previous.line === index - 1 && !setInFurther && endsWrappedName(previous.name, line) && isNameRest(line, gate)) {
      const next = lines[index + 1]?.trim() ?? "";
      // Above rows named by a time point it is their test's name ("Occult Blood  Negative" over "Glucose" over "Fasting 92").
      if (!next || !(startsWrappedName(line, printedName(next)) || isTimePoint(nameBeforeFlag(next)))) {
        const name = previous.name;
        for (const row of found.filter((row) => row.line === index - 1 && row.name === name)) {
          row.name = joinedName(row.name, cleanName(line.trim()));
          row.printed += " " + line.trim();
          row.line = index;
        }
        return;
      }
    }
    const above = fragment?.line === index - 1 ? fragment : undefined;
    fragment = undefined;
    const alignedFound = columns ? withWrappedName(alignedRows(line, columns), above).filter((row) => nameAllowed(row.name, gate)) : [];
    if (alignedFound.length > 0) {
      const printed = (row: { cells: RoleCell[] }) => (alignedFound.length === 1 ? line.trim() : row.cells.map((cell) => cell.text).join("  "));
      found.push(...alignedFound.map((row) => ({ ...ownDate(row), printed: printed(row), layout: "text" as const, context: contextAround(text, at, line.length), line: index })));
      rowIndent = indent;
      return;
    }
    const wrapped = nameLine?.line === index - 1 ? wrappedRows(nameLine, line, text, gate, titles, dayOrder) : [];
    if (wrapped.length > 0) {
      if (heldLines[heldLines.length - 1]?.line === nameLine!.line) heldLines.pop();
      found.push(...wrapped.map((row) => ({ ...row, line: index })));
      rowIndent = nameLine!.indent;
      return;
    }
    // A line set in further than the row above it is a comment on that row
    // ("   Values above 126 mg/dL indicate diabetes"), unless it reads whole
    // as rows of its own, each with its unit and reference, as panels set
    // in some of their rows ("  Urea   32 mg/dL   [17 - 43]").
    if (setInFurther) {
      const setIn = rowsOfLine(line, at, text, gate, titles, dayOrder).map((row) => ({ ...row, line: index }));
      if (setIn.length > 0 && setIn.every(readsWhole)) found.push(...setIn);
      return;
    }
    const lineRows = withWrappedName(rowsOfLine(line, at, text, gate, titles, dayOrder), above).map((row) => ({ ...row, line: index }));
    const allHeld = () => lineRows.every((row) => row.heldWhy || !readRow(row) || readRow(row)?.heldReason);
    // A sentence's values are held as the sentence's, not as rows named by its words.
    const rows = isSentenceOverRows(line, lineRows.map((row) => row.name), allHeld) ? [] : lineRows;
    // Under dated result columns, a line whose tabs give the columns another
    // number of cells cannot say which draw each value is of: read as a line
    // of its own it is held, never stored under no draw.
    if (columns?.some((column) => column.draw) && line.includes("\t") && rows.some((row) => !readRow(row)?.heldReason)) {
      const name = printedName(line);
      heldLines.push({ name, cells: [{ text: line.trim().slice(name.length) }], printed: line.trim(), layout: "text", line: index });
      return;
    }
    found.push(...rows);
    rowIndent = rows.length > 0 ? indent : undefined;
    const bare = rows.length === 0 ? { text: line.trim(), at, line: index, indent, inTable: underHeader || found.length > 0 } : undefined;
    // A line printing a test's name alone.
    const nameAlone = bare && isBareName(line, gate) ? bare : undefined;
    nameLine = underHeader ? nameAlone : undefined;
    if (nameAlone) headings.push({ name: cleanName(nameAlone.text), line: index });
    // A section's heading ("Random Urine") over its first row is no start of its name.
    fragment = bare && isNameWords(line, gate) && sectionFluid(line) === undefined ? bare : undefined;
    const name = printedName(line);
    const sentences = rows.length === 0 ? sentenceRows(line, lines[index + 1] ?? "") : [];
    if (sentences.length > 0) {
      inSentences.push(...sentences.map((row) => ({ ...row, line: index })));
    } else if (rows.length === 0 && underHeader && printsResult(line) && nameAllowed(name, gate)) {
      heldLines.push({ name, cells: [{ text: line.trim().slice(name.length) }], printed: line.trim(), layout: "text", line: index });
    }
  });
  // A row under a collection line takes its date. When that date reads
  // either way, a report of several draws holds the row; a report of one
  // draw leaves it to the report's date, which the review then asks for.
  const severalDraws = new Set(drawn.filter((draw) => draw !== undefined).map((draw) => draw.printed)).size > 1;
  const dated = (row: Found): Found => {
    const draw = drawn[row.line];
    if (row.date || row.unreadDraw || row.unreadCell || !draw) return row;
    if (draw.date) return { ...row, date: draw.date };
    return severalDraws ? { ...row, unreadLine: draw.printed } : row;
  };
  inSeries(found, headings);
  const results = found.map(dated).map((row) => {
    if (row.unreadDraw) return { ...heldFor(row, undatedDraw(row.unreadDraw)), undatedDraw: true as const };
    if (row.unreadLine) return { ...heldFor(row, undatedLine(row.unreadLine)), undatedDraw: true as const };
    if (row.unreadCell) return { ...heldFor(row, undatedCell(row.unreadCell)), undatedDraw: true as const };
    if (row.heldWhy) return heldFor(row, row.heldWhy);
    if (NEGATION_ONLY.test(lines[row.line - 1] ?? "")) return heldFor(row, WORDS_ABOVE_RESULTS);
    // So is a unit's start cut at its slash alone on the line above ("lakhs/" over "Platelet Count 3.60", "cumm" under it).
    if (isCutUnitLine(lines[row.line - 1] ?? "")) return heldFor(row, UNIT_CUT);
    // And a range's lower limit cut at its dash ("5.0–" over "Caffeine 9.8 5.2 9.7 mg/L", "20.0" under it).
    if (CUT_RANGE_LINE.test(lines[row.line - 1] ?? "")) return heldFor(row, REFERENCE_AROUND_ROW);
    return readRow(row) ?? heldFor(row, "its cells could not be read");
  });
  const inSection = (result: ParsedLabResult, row: Found) => (sections[row.line] ? { ...result, section: sections[row.line] } : result);
  return [
    ...series.results,
    ...results.map((result, index) => inSection(result, found[index])),
    ...heldLines.map((row) => inSection(heldFor(dated(row), "its cells could not be read"), row)),
    ...inSentences.filter((row) => !gate.blocked(row.name)).map((row) => inSection(heldSentence(captionedAt[row.line] ? row : dated(row)), row)),
  ];
}
