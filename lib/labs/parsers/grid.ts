// Reads results tables by their geometry: a header row is found by its
// column titles, and every token below it goes to the nearest column, so
// value, unit, range and flag come from where they are printed; the row
// reader then builds the result from those cells. A header row may hold
// several panels side by side (each starts with its own name column); a row
// takes its cells only from its own panel's columns. A page without its own
// header goes on under the previous page's columns. Page banners and
// footers are no rows. A row whose columns cannot be told apart is held for
// the review as printed.
import type { PageToken } from "@/lib/documents/extract";
import { collectedOn, undatedLine, underTitles, type DrawLine } from "../collectionDate";
import { isFootnoteMark } from "../footnotes";
import { readPrintedDate, type DayOrder } from "../printedDates";
import { blankGroupedCell, held, isoDate, type ParsedLabResult } from "../labResult";
import { memoized } from "../memo";
import type { NameGate } from "../personalInfo";
import { cutAtSlash, isFlag, isLabelledReference, isNegationWord, lex, REFERENCE_AROUND_ROW, UNIT_CUT, WORDS_ABOVE_RESULTS } from "./cells";
import { cellDate, cellTitleRole, drawTitle, joinedLimits, replaceBracketed, titleLimits, withFluid, isEarlierResultTitle, isHeader, isNoteTitle, isRowDateTitle, panelsOf, rowsPerDraw, titleRole, undatedCell, undatedDraw, type Draw, type DrawCell } from "./columns";
import { bannerSection, sectionAfter, sectionFluid, type PrintedSection } from "./fluids";
import { isCommentOn, isPageFurniture, isTestLike, tooShortForName } from "./furniture";
import { heldFor, readRow, type ColumnRole, type PrintedRow } from "./rowReader";
import { isUnit, printsNoUnit } from "./units";
import { isTimePoint, namedWithTime, opensSeries, seriesNames, timePointCell } from "./timePoints";
import { readAnalyteColumns, type AnalyteTable, type PlacedCell } from "./analyteColumns";
import { endsWrappedName, joinedName, mayBeNamePart, mayBeRightToLeftNamePart, nameMayBeginAbove, onlyRestOf, printsRightToLeft, startsWrappedName } from "./wrappedNames";

// `draw`: the draw a result column titled by its date stands for; `end`:
// where its title ends; `datesRows`: a column of each row's collection date
// ("Collected"), as spreadsheet exports print one.
// `limit`: one of a reference's two columns, its lower limit or its upper.
type Column = { role: ColumnRole; x: number; end: number; panel: number; draw?: Draw; datesRows?: true; earlier?: true; note?: true; limit?: "low" | "high" };
type Title = { role: ColumnRole; x: number; end: number; draw?: Draw; datesRows?: true; earlier?: true; note?: true };

const NOISE_TOKEN = /^0\d$/;
const STAMP = /\b(?:Date\/Time|DateTime)\s*:?\s*(\d{1,2})\/(\d{1,2})\/(\d{4}|\d{2})(?:\s+\d{1,2}:\d{2}(?::\d{2})?(?:\s*[AP]M)?)?/i;
// Rows further apart than this vertically are different rows.
const SAME_ROW_Y = 3;
// A token whose two nearest columns are closer than this to being equally
// near stands between them.
const BETWEEN_COLUMNS = 6;
// On a page without its own header, a row lines up with the carried columns
// when its name starts this close to the name column.
const LINED_UP = 24;

function rowsOf(tokens: readonly PageToken[]): PageToken[][] {
  const sorted = tokens.filter((token) => token.str.trim()).sort((a, b) => b.y - a.y || a.x - b.x);
  const rows: PageToken[][] = [];
  let previousY: number | undefined;
  for (const token of sorted) {
    if (previousY === undefined || Math.abs(token.y - previousY) > SAME_ROW_Y) rows.push([]);
    rows[rows.length - 1].push(token);
    previousY = token.y;
  }
  return rows.map((row) => row.sort((a, b) => a.x - b.x));
}

// A row's tokens as its cells: tokens set no further apart than a letter's width are one cell ("Glucose" "(mg/dL)").
function placedCells(row: readonly PageToken[]): PlacedCell[] {
  const cells: PlacedCell[] = [];
  for (const token of row) {
    const last = cells[cells.length - 1];
    const letter = (token.end - token.x) / Math.max(1, [...token.str].length);
    if (last && token.x - last.end <= letter) Object.assign(last, { text: `${last.text} ${token.str.trim()}`, end: token.end });
    else cells.push({ text: token.str.trim(), x: token.x, end: token.end });
  }
  return cells;
}

// A second name title after a panel's value or range title starts the next panel.
// Titles printed word by word ("Out" "Of" "Range") are read as one title:
// the longest run of nearby tokens that makes one.
const TITLE_WORDS = 4;
const TITLE_GAP = 80;

// Tokens each a title of its own, set further apart than a letter's width,
// are titles of their own when joined they would read as another column
// ("Flag" "Unit" "Date" is no date column); "Reference" "Range" stays one.
function titlesSetApart(tokens: readonly PageToken[], joinedRole: ColumnRole): boolean {
  const letterWidth = (token: PageToken) => (token.end - token.x) / Math.max(1, [...token.str].length);
  const apart = tokens.some((token, i) => i > 0 && token.x - tokens[i - 1].end > letterWidth(tokens[i - 1]));
  return apart && tokens.every((token) => titleRole(token.str)) && tokens.some((token) => titleRole(token.str) !== joinedRole);
}

// A date title may be drawn in pieces ("Jun" "2," "2025").
const DATE_PIECES = [3, 2, 1];

// A title may print a date in brackets ("Precedente (12/01/2025)"): the words outside them title it.
const datedInBrackets = (text: string) => !/\d/.test(replaceBracketed(text, " ")) && cellTitleRole(text) !== undefined;

// What kind of column a title names beyond its role, if any.
const titleKind = (title: string): Pick<Title, "datesRows" | "earlier" | "note"> =>
  isRowDateTitle(title) ? { datesRows: true } : isEarlierResultTitle(title) ? { earlier: true } : isNoteTitle(title) ? { note: true } : {};

// Titles set so close that the text layer runs them into one text ("Result
// Normal Range", "Indicatore Unità di misura Valori di riferimento") are the
// titles it reads as, two or three, none a name's: each placed where its
// letters fall in the text.
function titlesRunTogether(token: PageToken): Title[] | null {
  const words = token.str.trim().split(/\s+/);
  if (words.length < 2 || words.length > 2 * TITLE_WORDS) return null;
  const letter = (token.end - token.x) / Math.max(1, [...token.str.trim()].length);
  // A part that titles no column, or names the test, places no split it is in: it is asked no further.
  const roleOf = (part: readonly string[]): ColumnRole | undefined => {
    const role = titleRole(part.join(" "));
    return role === "name" ? undefined : role;
  };
  const placed = (parts: string[][]): Title[] | null => {
    const roles: ColumnRole[] = [];
    for (const part of parts) {
      const role = roleOf(part);
      if (role === undefined) return null;
      roles.push(role);
    }
    if (new Set(roles).size < parts.length) return null;
    let offset = 0;
    return parts.map((part, index) => {
      const text = part.join(" ");
      const title = { role: roles[index], x: token.x + offset * letter, end: token.x + (offset + [...text].length) * letter };
      offset += [...text].length + 1;
      return title;
    });
  };
  for (let first = 1; first < words.length; first++) {
    const two = placed([words.slice(0, first), words.slice(first)]);
    if (two) return two;
  }
  for (let first = 1; first < words.length - 1; first++) {
    if (roleOf(words.slice(0, first)) === undefined) continue;
    for (let second = first + 1; second < words.length; second++) {
      const three = placed([words.slice(0, first), words.slice(first, second), words.slice(second)]);
      if (three) return three;
    }
  }
  return null;
}

/** The titles of a row, or null when it prints a digit that is no part of a date title. */
function titlesOf(row: readonly PageToken[], order: DayOrder | null): Title[] | null {
  const titles: Title[] = [];
  // Each title's words, for its kind: asked once the row is known to be titles, as most rows of a page are not.
  const words = new Map<Title, string>();
  let untitled = 0;
  for (let at = 0; at < row.length; ) {
    const run = (length: number) => row.slice(at, at + length);
    const nearby = (tokens: readonly PageToken[]) => tokens.every((token, i) => i === 0 || token.x - tokens[i - 1].x <= TITLE_GAP);
    // Each run is joined once, however often it is asked about.
    const joins: string[] = [];
    const joined = (length: number) => (joins[length] ??= run(length).map((t) => t.str).join(" "));
    let draw: Draw | undefined;
    const dateLength = DATE_PIECES.find((n) => at + n <= row.length && nearby(run(n)) && (draw = drawTitle(joined(n), order)) !== undefined);
    if (dateLength) {
      titles.push({ role: "value", x: row[at].x, end: row[at + dateLength - 1].end, draw });
      at += dateLength;
      continue;
    }
    // A title may print a digit of its own ("Log10").
    if (/\d/.test(row[at].str) && !datedInBrackets(row[at].str) && titleRole(row[at].str) === undefined) return null;
    const length = [TITLE_WORDS, 3, 2].find((n) => at + n <= row.length && nearby(run(n)) && titleRole(joined(n)) && !titlesSetApart(run(n), titleRole(joined(n))!));
    const runTogether = length ? null : titlesRunTogether(row[at]);
    if (runTogether) {
      titles.push(...runTogether);
      at++;
      continue;
    }
    const role = length ? titleRole(joined(length)) : cellTitleRole(row[at].str);
    if (role) {
      const title: Title = { role, x: row[at].x, end: row[at + (length ?? 1) - 1].end };
      titles.push(title);
      words.set(title, joined(length ?? 1));
    } else untitled++;
    at += length ?? 1;
  }
  // A line with a date and words of no title ("Name: Jane Doe DOB: 01/02/1980") is no header of dated columns.
  if (untitled > 0 && titles.some((title) => title.draw)) return null;
  for (const [title, text] of words) Object.assign(title, titleKind(text));
  return titles;
}

// A column dating the rows is theirs where it is the first of its panel and
// no column of earlier results stands before it, whose dates it may print
// ("Antériorité" "Date"); a comment or a status column before it is no such column.
function firstRowDates(columns: readonly Column[], index: number): boolean {
  const before = columns.slice(0, index).filter((other) => other.panel === columns[index].panel);
  return !before.some((other) => other.datesRows || other.earlier);
}

function headerOf(row: readonly PageToken[], order: DayOrder | null): Column[] | null {
  const titles = titlesOf(row, order);
  if (!titles) return null;
  const panels = panelsOf(titles.map((title) => title.role));
  // A role printed twice in a panel keeps its first column; each dated
  // result column is a draw of its own, and each column of no result's role
  // ("Time", "Collection Time") keeps its cells out of the others. One dating
  // the rows after another or after a column of earlier results is dropped:
  // it may date an earlier result beside it.
  // A second flag column ("Flag" and "Status") keeps its cells out of the
  // others as one of no result's role: it may print "Final" under "H".
  const columns = titles
    .map(({ role, x, end, draw, datesRows, earlier, note }, index) => ({
      role,
      x,
      end,
      panel: panels[index],
      ...(draw ? { draw } : {}),
      ...(datesRows ? { datesRows } : {}),
      ...(earlier ? { earlier } : {}),
      ...(note ? { note } : {}),
    }))
    .map((column, index, all) =>
      column.role === "flag" && all.findIndex((other) => other.panel === column.panel && other.role === "flag") !== index ? { ...column, role: "ignore" as const } : column,
    )
    .filter(
      (column, index, all) =>
        column.draw ||
        (column.role === "ignore" && !column.datesRows) ||
        (column.datesRows ? firstRowDates(all, index) : all.findIndex((other) => other.panel === column.panel && other.role === column.role) === index),
    );
  const readable = (index: number) => isHeader(columns.filter((column) => column.panel === index).map((column) => column.role));
  return [...new Set(panels)].some(readable) ? columns : null;
}

// Lines of a title's words set this close above or below a header's line.
const TITLE_LINE_GAP = 8;
const TITLE_WORDS_ONLY = /^\p{L}[\p{L} .'/()-]*$/u;
const overlapping = (a: PageToken, b: PageToken) => a.x <= b.end && b.x <= a.end;

/**
 * The header's titles with those set over lines just above and below it,
 * where no title of its own line stands: each word above joined to the one
 * under it; null where neither line is such titles.
 */
function titlesOverLines(row: readonly PageToken[], above: readonly PageToken[] | undefined, below: readonly PageToken[] | undefined) {
  const titleLine = (line: readonly PageToken[] | undefined) =>
    line !== undefined &&
    Math.abs(line[0].y - row[0].y) <= TITLE_LINE_GAP &&
    line.every((token) => TITLE_WORDS_ONLY.test(token.str.trim()) && !row.some((title) => overlapping(title, token)));
  const [up, down] = [titleLine(above) ? above! : [], titleLine(below) ? below! : []];
  if (up.length === 0 && down.length === 0) return titlesWrappedOver(row, above);
  const joined = up.map((top) => {
    const under = down.find((token) => overlapping(token, top));
    return under ? { ...top, end: Math.max(top.end, under.end), str: `${top.str} ${under.str}` } : top;
  });
  const alone = down.filter((token) => !up.some((top) => overlapping(token, top)));
  return { tokens: [...row, ...joined, ...alone].sort((a, b) => a.x - b.x), above: up.length > 0, below: down.length > 0 };
}

// A title wrapped in its narrow cell prints its first words a line above
// the rest ("Valori de" over "referință", "Одиниці" over "виміру"), that
// line a little more than a letter's height above: each word of it goes
// before the title it stands over.
const WRAPPED_TITLE_LETTERS = 3.5;
function titlesWrappedOver(row: readonly PageToken[], above: readonly PageToken[] | undefined) {
  const letters = row.reduce((sum, token) => sum + [...token.str].length, 0);
  const letter = row.reduce((sum, token) => sum + token.end - token.x, 0) / Math.max(1, letters);
  const gap = above ? above[0].y - row[0].y : 0;
  const wrapped = gap > 0 && gap <= WRAPPED_TITLE_LETTERS * letter && above!.every((word) => TITLE_WORDS_ONLY.test(word.str.trim()) && row.filter((title) => overlapping(title, word)).length === 1);
  if (!wrapped) return null;
  const tokens = row.map((title) => {
    const over = above!.filter((word) => overlapping(title, word));
    if (over.length === 0) return title;
    const [x, end] = [Math.min(title.x, ...over.map((word) => word.x)), Math.max(title.end, ...over.map((word) => word.end))];
    return { ...title, x, end, str: [...over.map((word) => word.str), title.str].join(" ") };
  });
  return { tokens, above: true, below: false };
}

const overlaps = (tokens: readonly PageToken[], from: number, to: number) => tokens.length > 0 && tokens[0].x <= to && from <= tokens[tokens.length - 1].end;

/**
 * A header whose reference is printed as two columns under its title, its
 * lower limit and its upper ("Reference Range" over "Low" and "High", the
 * title in the header's line or on the line above it): the header with a
 * column for each; null where `line` is no such titles.
 */
function withLimitColumns(header: readonly Column[], line: readonly PageToken[], above: readonly PageToken[] | undefined): Column[] | null {
  if (line.length !== 2 || !titleLimits(line[0].str, line[1].str)) return null;
  const [low, high] = line;
  const range = header.find((column) => column.role === "range" && !column.limit && overlaps(line, column.x, column.end));
  const titledAbove = !range && !header.some((column) => column.role === "range") && above !== undefined && titleRole(above.map((token) => token.str).join(" ")) === "range" && overlaps(above, low.x, high.end);
  if (!range && !titledAbove) return null;
  const panel = range?.panel ?? [...header].reverse().find((column) => column.x < low.x)?.panel;
  if (panel === undefined) return null;
  const limits: Column[] = [
    { role: "range", x: low.x, end: low.end, panel, limit: "low" },
    { role: "range", x: high.x, end: high.end, panel, limit: "high" },
  ];
  return [...header.filter((column) => column !== range), ...limits].sort((a, b) => a.x - b.x);
}

// A row's two limit cells as the one reference they print.
function withJoinedLimits(row: PanelRow, header: readonly Column[]): void {
  const limit = (side: "low" | "high") => row.cells.find((cell) => cell.column !== undefined && header[cell.column].limit === side);
  const [low, high] = [limit("low"), limit("high")];
  if (!low && !high) return;
  const at = row.cells.indexOf((low ?? high)!);
  const joined: DrawCell = { text: joinedLimits(low?.text ?? "", high?.text ?? ""), role: "range" };
  row.cells = row.cells.filter((cell) => cell !== low && cell !== high);
  row.cells.splice(at, 0, joined);
}

// Every token is tried against several columns, and cell texts repeat down a table.
const FITS = new Map<ColumnRole, (text: string) => boolean>();

/** Whether a text may stand in a column of the role. */
function fits(role: ColumnRole, text: string): boolean {
  let fitsRole = FITS.get(role);
  if (!fitsRole) FITS.set(role, (fitsRole = memoized((cell) => readsAs(role, cell))));
  return fitsRole(text);
}

function readsAs(role: ColumnRole, text: string): boolean {
  const kinds = lex(text).map((lexeme) => lexeme.kind);
  switch (role) {
    case "name":
      return /\p{L}/u.test(text) && !isFlag(text) && !isUnit(text) && !kinds.includes("value");
    case "value":
    case "outOfRange":
      // A footnote mark after the value is the value's: the row reader holds it where no footnote explains it.
      return kinds.some((kind) => kind === "value" || kind === "note") && lex(text).every((lexeme) => lexeme.kind !== "other" || isFootnoteMark(lexeme.text));
    case "flag":
      return isFlag(text);
    case "unit":
      return isUnit(text);
    case "range": {
      const first = lex(text)[0];
      return first?.kind === "reference" || first?.either === true;
    }
    case "ignore":
      return false;
    case "untitled":
      return text.trim() !== "";
  }
}

// One panel's part of a printed row: its cells, its text as printed, and
// whether a token stood between this panel's columns and another's.
// `unreadDraw`: the title of the dated column its value stands in, and
// `unreadLine` the date of the collection line above it, when that date
// cannot be read; `heldWhy`: why the row is held as printed.
type PanelRow = {
  cells: DrawCell[];
  printed: string[];
  between: boolean;
  unaligned?: boolean;
  drawn?: string;
  unreadDraw?: string;
  unreadLine?: string;
  unreadCell?: string;
  heldWhy?: string;
  // Why it is held where it reads as a result, any reason the reading finds of its own coming first.
  heldIfRead?: string;
  // How many headers of its page stand above it: a test's rows never run on past one.
  table?: number;
  // Of the table of the page before, under its columns or the same columns printed again at the top of this page.
  tableGoesOn?: true;
  // The section its table opens in: a heading printed above the table's column titles ("Urinalysis").
  headedBy?: PrintedSection;
  // Under a table whose titles name a unit column.
  unitTitled?: true;
  // The last row of its page, where its line is printed, and its lowest line where lines of its cells were joined to it from below.
  pageFoot?: true;
  y?: number;
  bottom?: number;
  section?: PrintedSection;
};

const samePlace = (a: Column, b: Column) => a.panel === b.panel && a.role === b.role && a.draw === b.draw && a.limit === b.limit;
const distinctPlaces = (columns: readonly Column[]) =>
  columns.filter((column, index) => columns.findIndex((other) => samePlace(other, column)) === index);

// Dated result columns stand side by side, their values often set flush
// right under long date titles: a token belongs to the dated column it
// starts inside (from its title to the next one), not to the nearest title.
const SPAN_SLACK = 3;

function datedColumnAt(header: readonly Column[], x: number): Column | undefined {
  const starting = header.filter((column) => column.x <= x + SPAN_SLACK);
  const column = starting.reduce<Column | undefined>((last, next) => (!last || next.x > last.x ? next : last), undefined);
  return column?.draw ? column : undefined;
}

// A cell set flush right or centred under its title ends, or has its middle,
// this close to the title's.
const ALIGNED = 3;
const middle = (start: number, end: number) => (start + end) / 2;

// The one column a token that fits none of its nearest columns is set flush
// right or centred under, or lies within, and fits: a right-aligned "88"
// under "Result" starts nearer the "Flag" title than its own.
function alignedUnder(header: readonly Column[], token: PageToken): Column[] | undefined {
  const lined = distinctPlaces(
    header.filter(
      (column) =>
        (Math.abs(column.end - token.end) <= ALIGNED || Math.abs(middle(column.x, column.end) - middle(token.x, token.end)) <= ALIGNED) &&
        fits(column.role, token.str),
    ),
  );
  return lined.length === 1 ? lined : (withinColumn(header, token) ?? startsUnderTitle(header, token));
}

// A cell set flush right that runs on into the next column ("412 G/l", a
// sheet's number under "Résultat" a narrow gap from its unit) starts under
// its own title's words: the one such column it fits.
function startsUnderTitle(header: readonly Column[], token: PageToken): Column[] | undefined {
  const under = distinctPlaces(header.filter((column) => column.x <= token.x && token.x <= column.end && fits(column.role, token.str)));
  return under.length === 1 ? under : undefined;
}

// A cell set flush right in a column wider than its title ("9" far right
// under "Result", its values' widest edge) lies wholly between its title's
// start and the next title's: the one such column it fits.
function withinColumn(header: readonly Column[], token: PageToken): Column[] | undefined {
  const starts = [...new Set(header.map((column) => column.x))].sort((a, b) => a - b);
  const within = distinctPlaces(
    header.filter((column) => {
      const next = starts.find((x) => x > column.x) ?? Infinity;
      return column.x <= token.x && token.end <= next && fits(column.role, token.str);
    }),
  );
  return within.length === 1 ? within : undefined;
}

// A flag standing between two columns of one panel that prints no flag
// column ("WBC   H   11.2" under "Test" and "Result") is the row's flag. A
// bare "A" may end a name ("Vitamin A"), and plus signs may be a result.
function strayFlagColumn(header: readonly Column[], close: readonly Column[], text: string): Column | undefined {
  const [first] = close;
  if (!first || text === "A" || text.includes("+") || !isFlag(text) || close.some((column) => column.panel !== first.panel)) return undefined;
  return header.some((column) => column.panel === first.panel && column.role === "flag") ? undefined : first;
}

// A flag ahead of a dated column's value, with another draw's column before
// it, may be that draw's flag printed after its value across the gap
// ("14.2  H  8.1" under two dates) as well as this one's printed first.
const FLAG_BETWEEN_DRAWS = "a flag stands between two of its dated results, and which of them it flags cannot be told";
const flagsEitherDraw = (row: PanelRow, header: readonly Column[], column: number) =>
  !row.cells.some((cell) => cell.column === column) && header.slice(0, column).some((other) => other.draw && other.panel === header[column].panel);

// Words of one name stand a blank apart: a text set further left of the
// rest of its name than a few letters ("Results      WBC", a page's menu
// printed beside the table) is no part of it, nor is it sure to be none.
const NAME_GAP_LETTERS = 3;
const apartInName = (before: PageToken, token: PageToken) =>
  token.x - before.end > (NAME_GAP_LETTERS * (before.end - before.x)) / Math.max(1, [...before.str].length);
const nameSetApart = (text: string) => `its name column prints "${text}" set apart from the rest of its name`;

// Where each dated cell is printed, for telling whose cell a line's is.
const drawCellAt = new WeakMap<DrawCell, PageToken>();

function panelRows(row: readonly PageToken[], header: readonly Column[]): Map<number, PanelRow> {
  const panels = new Map<number, PanelRow>();
  const nameTokens = new Map<PanelRow, PageToken>();
  const panelRow = (panel: number) => panels.get(panel) ?? panels.set(panel, { cells: [], printed: [], between: false }).get(panel)!;
  for (const token of row) {
    if (NOISE_TOKEN.test(token.str)) continue;
    const dated = datedColumnAt(header, token.x);
    if (dated && fits("value", token.str)) {
      const cell: DrawCell = { text: token.str, role: "value", column: header.indexOf(dated), draw: dated.draw };
      drawCellAt.set(cell, token);
      panelRow(dated.panel).cells.push(cell);
      panelRow(dated.panel).printed.push(token.str);
      continue;
    }
    const distance = (column: Column) => Math.abs(column.x - token.x);
    let nearest = Infinity;
    for (const column of header) nearest = Math.min(nearest, distance(column));
    // Nearest first: only the close columns need ranking.
    const close = distinctPlaces(header.filter((column) => distance(column) - nearest < BETWEEN_COLUMNS).sort((a, b) => distance(a) - distance(b)));
    const fitsColumn = (column: Column) => fits(column.role, token.str);
    let fitting = close.length > 1 ? close.filter(fitsColumn) : close;
    // Those filtered above all fit: only a single close column is still to be tried.
    const fitsOne = close.length > 1 ? fitting.length > 0 : fitting.some(fitsColumn);
    if (!fitsOne) fitting = alignedUnder(header, token) ?? fitting;
    const flag = fitting.length !== 1 ? strayFlagColumn(header, close, token.str) : undefined;
    if (flag) {
      panelRow(flag.panel).cells.push({ text: token.str, role: "flag" });
      panelRow(flag.panel).printed.push(token.str);
      continue;
    }
    if (fitting.length !== 1) {
      for (const column of close) {
        panelRow(column.panel).between = true;
        panelRow(column.panel).printed.push(token.str);
      }
      continue;
    }
    const target = panelRow(fitting[0].panel);
    const column = header.indexOf(fitting[0]);
    if (fitting[0].role === "name") {
      const before = nameTokens.get(target);
      if (before && apartInName(before, token)) target.heldWhy ??= nameSetApart(before.str);
      nameTokens.set(target, token);
    }
    if (fitting[0].draw && isFlag(token.str) && flagsEitherDraw(target, header, column)) target.heldWhy ??= FLAG_BETWEEN_DRAWS;
    const cell: DrawCell = { text: token.str, role: fitting[0].role, column, draw: fitting[0].draw, ...(fitting[0].note ? { note: true as const } : {}) };
    if (cell.draw) drawCellAt.set(cell, token);
    target.cells.push(cell);
    target.printed.push(token.str);
  }
  for (const panelRow of panels.values()) withJoinedLimits(panelRow, header);
  return panels;
}

function nameAndDate(cell: string): { name: string; date?: string } {
  const stamp = STAMP.exec(cell);
  if (!stamp) return { name: cell };
  const name = cell.replace(stamp[0], " ").replace(/\s{2,}/g, " ").trim();
  return { name, date: isoDate(stamp[1], stamp[2], stamp[3]) };
}

// Asked of each row several times over: its name cells are joined without lists in between.
function nameCell(row: PanelRow): string {
  let name: string | undefined;
  for (const cell of row.cells) if (cell.role === "name") name = name === undefined ? cell.text : name + " " + cell.text;
  return (name ?? "").trim();
}

// A row of nothing but labelled references ("Female: 11.6-15.0") goes on
// with the reference of the row above; so does a group's label printed in
// the name column beside its range ("Luteal phase" | "43.8-211").
// Whether line `index`, set `bottomAbove` below the row above it, is a
// line of that row's cell: it and the lines of one cell under it (as `inCell`
// tells) stand as close together and clearly further from the next line.
function wrapsInCell(lines: readonly PageToken[][], index: number, bottomAbove: number | undefined, inCell: (line: PageToken[]) => boolean): boolean {
  if (bottomAbove === undefined) return false;
  const pitch = bottomAbove - lines[index][0].y;
  let last = index;
  while (lines[last + 1] && inCell(lines[last + 1]) && Math.abs(lines[last][0].y - lines[last + 1][0].y - pitch) <= SAME_SPACING) last++;
  const after = lines[last + 1]?.[0].y;
  return pitch > 0 && after !== undefined && lines[last][0].y - after >= NEARER * pitch;
}

// A line of values and references alone, in no name's column.
const isCutWords = (line: PanelRow) =>
  !line.between && line.cells.some((cell) => cell.role === "value") && line.cells.every((cell) => cell.role === "value" || cell.role === "range");
const isFragment = (text: string) => lex(text).every((lexeme) => lexeme.kind === "other");

// The row's cells with the line's words joined to them in each of their
// columns, where each joins a word that reads as nothing alone ("Non-",
// "Not") and then reads as one value or reference; else nothing.
function cutWordsJoined(upper: PanelRow, lower: PanelRow): DrawCell[] | undefined {
  const [words, row] = upper.cells.every((cell) => cell.role !== "name") ? [upper, lower] : [lower, upper];
  const cells = [...row.cells];
  for (const word of words.cells) {
    const at = cells.findIndex((cell) => cell.role === word.role && cell.column === word.column && cell.draw === word.draw);
    if (at < 0) return undefined;
    const [top, bottom] = words === upper ? [word.text, cells[at].text] : [cells[at].text, word.text];
    const text = /\p{L}-$/u.test(top) ? top + bottom : `${top} ${bottom}`;
    const lexemes = lex(text);
    if (!(isFragment(top) || isFragment(bottom)) || lexemes.length !== 1 || lexemes[0].kind === "other") return undefined;
    cells[at] = { ...cells[at], text };
  }
  return cells;
}

const isCutUnit = (cell: DrawCell) => cell.role === "unit" && cutAtSlash(cell.text);
// Alone on its line it is one in whatever column it falls (a unit column printed last, under the flag's title).
const isCutUnitLine = (line: PanelRow) => !line.between && line.cells.length > 0 && line.cells.every((cell) => cell.role !== "name" && cutAtSlash(cell.text));

// A line of nothing but references, labelled or not.
const onlyReferences = (row: PanelRow) => continuesReference(row) || (!row.between && row.cells.length > 0 && row.cells.every((cell) => cell.role === "range"));
// A group's label in the name column beside its range is one reference with it.
const referenceCells = (line: PanelRow): DrawCell[] =>
  line.cells[0]?.role === "name" ? [{ text: line.cells.map((cell) => cell.text).join(" "), role: "range" }] : line.cells;
const setNearerBelow = (bottomAbove: number | undefined, y: number, below: number) =>
  bottomAbove !== undefined && bottomAbove - y > 0 && y - below > 0 && bottomAbove - y >= NEARER * (y - below);
// A reference's line goes on its cell, joined without a blank to a number
// cut at a dash ("2.0–" over "3.0").
function joinCells(row: PanelRow, cells: readonly DrawCell[], where: "above" | "below"): void {
  const [own, first] = where === "above" ? [row.cells[0], cells[cells.length - 1]] : [row.cells[row.cells.length - 1], cells[0]];
  const [upper, lower] = where === "above" ? [first, own] : [own, first];
  if (upper?.role === "range" && lower?.role === "range" && /\d[-–]$/.test(upper.text) && /^\d/.test(lower.text)) {
    const text = upper.text + lower.text;
    if (where === "above") row.cells.splice(0, 1, ...cells.slice(0, -1), { ...own, text });
    else row.cells.splice(row.cells.length - 1, 1, { ...own, text }, ...cells.slice(1));
  } else if (where === "above") row.cells.unshift(...cells);
  else row.cells.push(...cells);
}

// Lines of references under a row, one under the other as a cell's lines
// are, that the rows around them share out by where they stand: a cell set
// at the top of its row prints its further lines under its values, one set
// in the middle or at the foot over them. The lines go with the row they
// are set as close to as to each other, where the other stands further
// (its cells' padding between), or clearly nearer; with the row whose
// reference is cut at a dash before them, or that goes on after them.
function placeReferenceLines(
  lines: readonly PageToken[][],
  index: number,
  panel: number,
  above: PanelRow,
  bottomAbove: number,
  cellsOf: (line: PageToken[]) => PanelRow | undefined,
  placed: Map<string, { where: "above" | "below" | undefined; before?: number }>,
): void {
  const pitch = (at: number) => lines[at][0].y - lines[at + 1][0].y;
  const referencesOnly = (at: number) => {
    const cells = lines[at] && cellsOf(lines[at]);
    return cells !== undefined && onlyReferences(cells);
  };
  const chain = [index];
  for (let last = index; referencesOnly(last + 1) && (chain.length === 1 || Math.abs(pitch(last) - pitch(index)) <= SAME_SPACING); last++) chain.push(last + 1);
  let next = chain[chain.length - 1] + 1;
  while (lines[next] && !cellsOf(lines[next])) next++;
  const below = lines[next] ? cellsOf(lines[next]) : undefined;
  const [top, foot] = [lines[index][0].y, lines[chain[chain.length - 1]][0].y];
  const ranges = (row: PanelRow | undefined) => row?.cells.filter((cell) => cell.role === "range").map((cell) => cell.text.trim()) ?? [];
  const cutOver = (upper: string[], lower: string[]) => upper.length > 0 && lower.length > 0 && /\d\s*[-–]$/.test(upper[upper.length - 1]) && /^\d/.test(lower[0]);
  const first = cellsOf(lines[index]);
  const last = cellsOf(lines[chain[chain.length - 1]]);
  const where = below === undefined ? undefined : linesGo(bottomAbove - top, foot - lines[next][0].y, chain.length > 1 ? pitch(index) : undefined, cutOver(ranges(above), ranges(first)), cutOver(ranges(last), ranges(below)));
  for (const at of chain) placed.set(`${at}/${panel}`, { where, before: lines[next]?.[0].y });
}

function linesGo(up: number, down: number, pitch: number | undefined, cutAbove: boolean, cutBelow: boolean): "above" | "below" | undefined {
  if (cutAbove !== cutBelow) return cutAbove ? "above" : "below";
  if (up <= 0 || down <= 0) return undefined;
  if (pitch !== undefined && Math.abs(up - pitch) <= SAME_SPACING && down - pitch > SAME_SPACING) return "above";
  if (pitch !== undefined && Math.abs(down - pitch) <= SAME_SPACING && up - pitch > SAME_SPACING) return "below";
  return up * NEARER <= down ? "above" : down * NEARER <= up ? "below" : undefined;
}

// A row's reference with the lines printed over it as one text, as its cell prints them.
function mergeAbove(row: PanelRow, lines: readonly PanelRow[]): void {
  const texts = lines.flatMap(referenceCells).map((cell) => cell.text);
  const own = row.cells.findIndex((cell) => cell.role === "range");
  if (own >= 0) texts.push(row.cells[own].text);
  const text = texts.reduce((joined, line) => (/\d[-–]$/.test(joined) && /^\d/.test(line) ? joined + line : `${joined} ${line}`));
  if (own >= 0) row.cells[own] = { ...row.cells[own], text };
  else row.cells.unshift({ text, role: "range" });
}

// Lines of references that no row below took go on with the row above, which cannot be sure of them.
function goesOnHeld(row: PanelRow, lines: readonly PanelRow[]): void {
  row.heldWhy ??= REFERENCE_AROUND_ROW;
  row.cells.push(...lines.flatMap(referenceCells));
  row.printed.push(...lines.flatMap((line) => line.printed));
}

function continuesReference(row: PanelRow): boolean {
  if (row.cells.length === 0 || row.between) return false;
  if (row.cells.every((cell) => cell.role === "range" && isLabelledReference(cell.text))) return true;
  const [label, ...ranges] = row.cells;
  return label.role === "name" && ranges.length > 0 && ranges.every((cell) => cell.role === "range") && isLabelledReference(row.cells.map((cell) => cell.text).join(" "));
}

// Something a reader would take for a result: a digit or a result word
// outside the name and the ignored columns.
const holdsResult = (row: PanelRow) =>
  row.cells.some((cell) => cell.role !== "name" && cell.role !== "ignore" && lex(cell.text).some((l) => /\d/.test(l.text) || l.kind === "value" || l.kind === "note"));

// A name cell that goes on with a result after its words ("Sodium 139
// mmol/L", "HCV Ab See Note"): a row printed as one text.
// Where the result starts in such a cell, or -1.
function resultInName(name: string): number {
  const lexemes = lex(name).slice(1);
  const value = lexemes.findIndex((lexeme) => lexeme.kind === "value" || lexeme.kind === "note");
  if (value < 0) return -1;
  const result = lexemes[value].kind === "note" || lexemes.slice(value + 1).some((lexeme) => lexeme.kind !== "other");
  return result ? lexemes[value].start : -1;
}

// A number with its cell of the unit column empty, where its test is printed with a unit, lost
// the unit: an OCR drops a word it cannot read, and may drop a digit of the value beside it.
const LOST_UNIT = "its unit column is empty, though its test is printed with a unit";
const lostUnit = (row: PanelRow, result: ParsedLabResult) =>
  row.unitTitled === true && result.heldReason === undefined && result.unit === "" && result.value !== null && !printsNoUnit(result.testName);

function readPanelRow(row: PanelRow, gate: NameGate): ParsedLabResult | null {
  const { name: cellName, date } = nameAndDate(nameCell(row));
  const asPrinted = row.printed.join(" ");
  const nameless = !/\p{L}/u.test(cellName);
  const printed: PrintedRow = { name: nameless ? asPrinted : cellName, cells: row.cells, printed: asPrinted, layout: "grid", date: date ?? row.drawn };
  if (tooShortForName(printed.name) || gate.blocked(printed.name) || gate.blocked(cellName)) return null;
  if (row.between) return heldFor(printed, "a cell stands between two columns");
  if (row.unreadDraw) return { ...heldFor(printed, undatedDraw(row.unreadDraw)), undatedDraw: true };
  if (row.unreadLine) return { ...heldFor(printed, undatedLine(row.unreadLine)), undatedDraw: true };
  if (row.unreadCell) return { ...heldFor(printed, undatedCell(row.unreadCell)), undatedDraw: true };
  if (row.heldWhy) return heldFor(printed, row.heldWhy);
  // Cells that do not line up with the columns are read by what they are.
  if (row.unaligned) {
    const cells = row.cells.map((cell) => (cell.role === "name" ? cell : { text: cell.text }));
    return holdsResult(row) ? heldFor({ ...printed, cells }, "it does not line up with the columns of the page before") : null;
  }
  const result = readRow(printed);
  if (nameless) {
    // A value with a unit or range but no name is a result whose name ran
    // into another column; anything else without a name is no result.
    const resultLike = result && result.valueText && (result.unit || result.referenceText);
    return resultLike ? heldFor(printed, "its name column is empty") : null;
  }
  if (result && lostUnit(row, result)) return heldFor(printed, LOST_UNIT);
  if (result) return result.heldReason || !row.heldIfRead ? result : heldFor(printed, row.heldIfRead);
  const resultAt = resultInName(cellName);
  if (resultAt > 0 && row.cells.every((cell) => cell.role === "name")) {
    const name = cellName.slice(0, resultAt).trim();
    if (!isTestLike(name)) return null;
    return heldFor({ ...printed, name, cells: [{ text: cellName.slice(resultAt) }] }, "it is printed as one text across its columns");
  }
  return isTestLike(cellName) && holdsResult(row) ? heldFor(printed, "its cells could not be read") : null;
}

// The columns, and the collection date printed last (a report of several draws dates each row by the line above it).
// `draws`: the collection lines seen so far, by their printed dates.
// `waiting`: a page whose last row is a name alone, read with the next
// page's first row: only that tells whether the name is the rest of the one
// above it, a series going on over the page, or the start of a name there.
// `sections`: the section each panel of the last table is in, which goes on over the page with the table.
export type GridState = {
  header: Column[] | null;
  drawn?: DrawLine;
  // Whether the draw is the caption's of the table read, and whether captions may date tables at all.
  captioned?: true;
  captions?: boolean;
  draws?: Set<string>;
  dayOrder?: DayOrder | null;
  waiting?: WaitingPage;
  // A table titled by its tests still open at the foot of the page before.
  analyteTable?: AnalyteTable;
  sections?: Map<number, PrintedSection | undefined>;
  sectionsSeen?: number;
};
type WaitingPage = { rows: PanelRow[]; panelOf: Map<PanelRow, number>; header: Column[] };

// The panel's last row so far, found from the end: a page holds many.
function lastOfPanel(rows: readonly PanelRow[], panelOf: ReadonlyMap<PanelRow, number>, panel: number): PanelRow | undefined {
  for (let index = rows.length - 1; index >= 0; index--) if (panelOf.get(rows[index]) === panel) return rows[index];
  return undefined;
}

/**
 * The results of one page; the state carries the columns on to the next page.
 * A page whose last row is a name alone gives its results with the next
 * page's, or with `finishGridPages` after the last page.
 */
export function parseGridPage(printed: readonly PageToken[], gate: NameGate, state: GridState = { header: null }): ParsedLabResult[] {
  // A caption dates its table on its own page: rows carried over to this one under no caption of theirs wait for their date.
  if (state.captioned) [state.drawn, state.captioned] = [undefined, undefined];
  const tokens = printed.map((token) => {
    const str = blankGroupedCell(token.str);
    return str === token.str ? token : { ...token, str };
  });
  const results: ParsedLabResult[] = [];
  // The rows of each panel so far, so that a continued reference joins its row.
  const rows: PanelRow[] = [];
  const panelOf = new Map<PanelRow, number>();
  let carried = state.header !== null;
  // Whether the page's first header prints the columns of the page before again, over the rows of the same table.
  let repeated = false;
  let headers = 0;
  let firstHeader: Column[] | undefined;
  // A section's heading printed since the last row of a table, and the sections each header of the page opens its panels in.
  let heading: readonly PageToken[] | undefined;
  const headedBy = new Map<number, Map<number, PrintedSection | undefined>>();
  // The panels of each header that print a labelled reference with no row of theirs above it.
  const centred = new Set<string>();
  // Lines of references set nearer the line below them than the row above
  // are the top of the cell below, whose values a cell set in its middle or
  // at its foot prints lower: they wait for that row (`before`: where it is printed).
  const waitingAbove = new Map<number, { lines: PanelRow[]; before: number; merged?: true }>();
  // Where each line of references under a row of its table goes, once its lines are placed (by line and panel).
  const placedLines = new Map<string, { where: "above" | "below" | undefined; before?: number }>();
  // The panels whose next row is held, a line of references no row could be sure of standing over it.
  const heldNext = new Set<number>();
  const cutAbove = new Map<number, PanelRow>();
  const wordsUnplaced = new Map<number, PanelRow>();
  const unitCutAbove = new Map<number, PanelRow>();
  const titleLinesTaken = new Set<number>();
  let headerY: number | undefined;
  const pageRows = rowsOf(tokens);
  // Tables titled by their tests, each row a time they were drawn at, are read apart.
  const series = readAnalyteColumns(pageRows.map(placedCells), gate, "grid", { carried: state.analyteTable, dayOrder: state.dayOrder ?? null });
  state.analyteTable = series.open;
  results.push(...series.results);
  for (const [index, row] of pageRows.entries()) {
    if (series.taken.has(index)) continue;
    const limited = headerY === pageRows[index - 1]?.[0].y && state.header ? withLimitColumns(state.header, row, pageRows[index - 2]) : null;
    if (limited) {
      state.header = limited;
      continue;
    }
    if (titleLinesTaken.has(index)) continue;
    const plainHeader = headerOf(row, state.dayOrder ?? "month-first");
    // Titles set over two lines about the middle of the header's ("Reference" over "Interval").
    const spread = plainHeader ? titlesOverLines(row, pageRows[index - 1], pageRows[index + 1]) : null;
    const spreadHeader = spread ? headerOf(spread.tokens, state.dayOrder ?? "month-first") : null;
    const rowHeader = spreadHeader && spreadHeader.length > plainHeader!.length ? spreadHeader : plainHeader;
    if (spread && rowHeader === spreadHeader) {
      if (spread.below) titleLinesTaken.add(index + 1);
      const aboveY = spread.above ? pageRows[index - 1][0].y : undefined;
      for (let at = rows.length - 1; at >= 0 && rows[at].y === aboveY; at--) panelOf.delete(rows.splice(at, 1)[0]);
    }
    if (rowHeader) {
      repeated = headers === 0 && state.header !== null && sameColumns(state.header, rowHeader);
      captionOver(state, index > 0 ? pageRows[index - 1] : [], repeated);
      firstHeader ??= rowHeader;
      state.header = rowHeader;
      headerY = row[0].y;
      carried = false;
      headers++;
      if (heading) headedBy.set(headers, panelHeadings(heading, rowHeader, state));
      heading = undefined;
      continue;
    }
    const text = row.map((token) => token.str).join(" ");
    const drawLine = collectedOn(text, state.dayOrder ?? "month-first");
    if (sectionFluid(text, drawLine !== null) !== undefined || (headers === 0 && bannerSection(placedCells(row).map((cell) => cell.text), 0))) heading = row;
    else if (state.header && !isPageFurniture(text)) heading = undefined;
    if (drawLine) (state.draws ??= new Set()).add(drawLine.printed);
    if (drawLine) state.captioned = undefined;
    state.drawn = drawLine ?? state.drawn;
    if (!state.header || isPageFurniture(text)) continue;
    const nameColumn = state.header.find((column) => column.role === "name");
    const linedUp = !carried || (nameColumn !== undefined && Math.abs(row[0].x - nameColumn.x) <= LINED_UP);
    const panels = panelRows(row, state.header);
    // In the order of the panels, which most rows print but one of.
    for (const [panel, panelRow] of panels.size > 1 ? [...panels].sort(([a], [b]) => a - b) : panels) {
      const previous = lastOfPanel(rows, panelOf, panel);
      const continues = continuesReference(panelRow);
      const below = pageRows[index + 1]?.[0].y;
      const waiting = waitingAbove.get(panel);
      const bottomAbove = previous?.table === headers ? (previous.bottom ?? previous.y) : headerY;
      // A result's words cut in a narrow cell ("Non-" over "Reactive", "Not" over "Detected") go on with the row they are set nearer.
      if (isCutWords(panelRow)) {
        const next = pageRows[index + 1] && panelRows(pageRows[index + 1], state.header).get(panel);
        if (next && below !== undefined && setNearerBelow(bottomAbove, row[0].y, below) && cutWordsJoined(panelRow, next)) {
          cutAbove.set(panel, panelRow);
          continue;
        }
        if (previous?.table === headers && wrapsInCell(pageRows, index, bottomAbove, () => false) && cutWordsJoined(previous, panelRow)) {
          previous.cells = cutWordsJoined(previous, panelRow)!;
          previous.printed.push(...panelRow.printed);
          continue;
        }
      }
      // Words of negation beside no row they join (over a name set in the middle
      // of its row, "Detected" under it, or under titles whose columns are
      // told apart less surely) begin the cells of the next row printing results.
      if (!panelRow.between && panelRow.cells.length > 0 && panelRow.cells.every((cell) => isNegationWord(cell.text))) {
        wordsUnplaced.set(panel, panelRow);
        continue;
      }
      // A unit cut at its slash ("mmol/" over "L", "mL/min/" over "1.73m2") in
      // a cell set in the middle of its row: its rest stands elsewhere.
      if (isCutUnitLine(panelRow)) {
        unitCutAbove.set(panel, panelRow);
        continue;
      }
      // So is one set among other cells' first lines, over the row's name.
      if (panelRow.cells.some(isCutUnit) && !panelRow.cells.some((cell) => cell.role === "name")) unitCutAbove.set(panel, panelRow);
      const wordsAbove = cutAbove.get(panel);
      cutAbove.delete(panel);
      if (wordsAbove) {
        panelRow.cells = cutWordsJoined(wordsAbove, panelRow) ?? panelRow.cells;
        panelRow.printed.unshift(...wordsAbove.printed);
      }
      const linesUnder = onlyReferences(panelRow) && previous?.table === headers && bottomAbove !== undefined;
      if (linesUnder && !waiting && !placedLines.has(`${index}/${panel}`)) placeReferenceLines(pageRows, index, panel, previous, bottomAbove, (line) => panelRows(line, state.header!).get(panel), placedLines);
      const placed = linesUnder ? placedLines.get(`${index}/${panel}`) : undefined;
      if (placed?.where === "below") {
        waitingAbove.set(panel, { lines: [...(waiting?.lines ?? []), panelRow], before: placed.before!, merged: true });
        continue;
      }
      if (onlyReferences(panelRow) && below !== undefined && setNearerBelow(bottomAbove, row[0].y, below)) {
        waitingAbove.set(panel, { lines: [...(waiting?.lines ?? []), panelRow], before: below });
        continue;
      }
      if (waiting) {
        waitingAbove.delete(panel);
        const taken = waiting.before === row[0].y && !continues && !onlyReferences(panelRow);
        if (taken || !previous) {
          if (taken && waiting.merged) mergeAbove(panelRow, waiting.lines);
          else for (const line of [...waiting.lines].reverse()) joinCells(panelRow, referenceCells(line), "above");
          panelRow.printed.unshift(...waiting.lines.flatMap((line) => line.printed));
          if (!taken) panelRow.heldWhy ??= REFERENCE_AROUND_ROW;
        } else goesOnHeld(previous, waiting.lines);
      }
      if (continues && previous?.table !== headers) centred.add(`${headers}/${panel}`);
      // A reference wrapped in a narrow cell goes on under it, its lines as close together as a cell's and further from the next row.
      const inCell = (line: PageToken[]) => {
        const cells = panelRows(line, state.header!).get(panel);
        return cells !== undefined && onlyReferences(cells);
      };
      const wrapped = previous?.table === headers && onlyReferences(panelRow) && wrapsInCell(pageRows, index, bottomAbove, inCell);
      if (previous && (continues || wrapped || placed?.where === "above")) {
        if (centred.has(`${headers}/${panel}`)) previous.heldWhy ??= REFERENCE_AROUND_ROW;
        joinCells(previous, referenceCells(panelRow), "below");
        previous.printed.push(...panelRow.printed);
        previous.bottom = row[0].y;
        continue;
      }
      // Numbers of a reference between two rows that neither can be sure of hold both.
      if (previous && placed && /\d/.test(panelRow.printed.join(" "))) {
        goesOnHeld(previous, [panelRow]);
        heldNext.add(panel);
        continue;
      }
      if (heldNext.delete(panel)) panelRow.heldWhy ??= REFERENCE_AROUND_ROW;
      const unplaced = wordsUnplaced.get(panel);
      // Whichever of its draws they begin: a row of several prints its words over those of some only.
      if (unplaced && holdsResult(panelRow)) {
        wordsUnplaced.delete(panel);
        panelRow.heldIfRead ??= WORDS_ABOVE_RESULTS;
        panelRow.printed.unshift(...unplaced.printed);
      }
      const unitAbove = unitCutAbove.get(panel);
      if (unitAbove && unitAbove !== panelRow && holdsResult(panelRow)) {
        unitCutAbove.delete(panel);
        panelRow.heldIfRead ??= UNIT_CUT;
        panelRow.printed.unshift(...unitAbove.printed);
      }
      if (!linedUp) panelRow.unaligned = true;
      panelRow.table = headers;
      if (state.header.some((column) => column.role === "unit" && column.panel === panel)) panelRow.unitTitled = true;
      if (headers === 0 || (headers === 1 && repeated)) panelRow.tableGoesOn = true;
      const opening = headedBy.get(headers)?.get(panel);
      if (opening) panelRow.headedBy = opening;
      panelRow.y = row[0].y;
      panelRow.drawn = state.drawn?.date ?? undefined;
      if (state.drawn && !state.drawn.date) panelRow.unreadLine = state.drawn.printed;
      datedByOwnCell(panelRow, state.header, state.dayOrder ?? null);
      rows.push(panelRow);
      panelOf.set(panelRow, panel);
    }
  }
  // References waiting at the page's foot for a row that never came go on with the row above, held.
  for (const [panel, waiting] of waitingAbove) {
    const previous = lastOfPanel(rows, panelOf, panel);
    if (previous) goesOnHeld(previous, waiting.lines);
  }
  holdBesideStrayDrawCells(rows, panelOf);
  // A page of no rows of its own passes the page before on to the next.
  if (state.waiting && rows.length === 0) return results;
  if (state.waiting) results.push(...readWaitingPage(state, gate, { rows, panelOf, header: firstHeader }));
  const last = rows[rows.length - 1];
  if (last && onlyName(last) && state.header) state.waiting = { rows, panelOf, header: state.header };
  else results.push(...readRows(rows, panelOf, gate, state));
  return results;
}

// A line of no name printing a result under a date ("2.02" under "HIGH",
// set apart from the row between them) may be a cell of a row beside it
// that prints none under it there: which row it is, and so whose result,
// cannot be told. A date's title the header could not read may have put
// two draws' cells under one date, each set under its own. Flags alone on
// their lines ("slightly" over "low") hold nothing.
const DRAW_CELL_APART = "a line beside it prints a cell of one of its draws, and which row that line belongs to cannot be told";
function holdBesideStrayDrawCells(rows: readonly PanelRow[], panelOf: ReadonlyMap<PanelRow, number>): void {
  const named = (row: PanelRow) => row.cells.some((cell) => cell.role === "name");
  const underOwn = (cell: DrawCell, row: PanelRow) => {
    const at = drawCellAt.get(cell)!;
    return row.cells.some((own) => own.column === cell.column && drawCellAt.has(own) && overlapping(drawCellAt.get(own)!, at));
  };
  for (const [index, line] of rows.entries()) {
    if (named(line)) continue;
    const stray = line.cells.filter((cell) => cell.draw && drawCellAt.has(cell) && !isFlag(cell.text));
    for (const step of [-1, 1]) {
      let at = index + step;
      while (rows[at] && panelOf.get(rows[at]) !== panelOf.get(line)) at += step;
      const beside = rows[at];
      if (!beside || beside.table !== line.table || !named(beside) || !beside.cells.some((cell) => cell.draw)) continue;
      if (stray.some((cell) => !underOwn(cell, beside))) beside.heldWhy ??= DRAW_CELL_APART;
    }
  }
}

// A table's caption over its titles dates its rows ("Blood tests on admission, 03/03/2025 10:20").
function captionOver(state: GridState, above: readonly PageToken[], goesOn: boolean): void {
  const table = underTitles(state, above.map((token) => token.str).join(" "), state.dayOrder ?? "month-first", state.captions === true, goesOn);
  state.drawn = table.drawn;
  state.captioned = table.captioned;
  if (table.captioned && table.drawn) (state.draws ??= new Set()).add(table.drawn.printed);
}

/** The rows of a report's last page, when they waited for a page after it. */
export function finishGridPages(gate: NameGate, state: GridState): ParsedLabResult[] {
  return state.waiting ? readWaitingPage(state, gate) : [];
}

// Columns of the same titles in the same order: a table going on over the page.
const sameColumns = (a: readonly Column[], b: readonly Column[]) =>
  a.length === b.length && a.every((column, index) => column.role === b[index].role && column.panel === b[index].panel && column.draw?.title === b[index].draw?.title);

// Reads the page that waited with the first row of the table it goes on in
// on the next page, if any (a banner above that page's own columns is no row
// of it). The page's last name, unless it went on with the row above it,
// stands above that first row too: the name of a series, or a name's first
// line. `next.header`: the next page's first columns, if it prints its own.
function readWaitingPage(state: GridState, gate: NameGate, next?: { rows: PanelRow[]; panelOf: Map<PanelRow, number>; header?: Column[] }): ParsedLabResult[] {
  const { rows, panelOf, header } = state.waiting!;
  state.waiting = undefined;
  const foot = rows[rows.length - 1];
  foot.pageFoot = true;
  const goesOn = next && spacedAsRows(rows) && (!next.header || sameColumns(header, next.header));
  const first = goesOn ? next.rows.find((row) => (row.table ?? 0) >= (next.header ? 1 : 0)) : undefined;
  const joined = joinWrappedNames(rows, panelOf, gate, first);
  if (first && joined[joined.length - 1] === foot && headsOverPage(nameCell(foot), nameCell(first), gate)) {
    const heading: PanelRow = { ...foot, pageFoot: undefined, table: first.table };
    next!.rows.splice(next!.rows.indexOf(first), 0, heading);
    next!.panelOf.set(heading, panelOf.get(foot)!);
  }
  return readJoined(joined, panelOf, gate, state);
}

// A page's last line starts the name of the next page's first row, or names
// the series that starts there ("Insulin" over "Fasting 14,0"): a series
// going on from a heading further up opens with no first time point, and a
// comment or footnote under the last row reads as no test's name.
const SERIES_NAME_WORDS = 4;
function headsOverPage(name: string, firstName: string, gate: NameGate): boolean {
  if (gate.blocksPart(name) || resultInName(name) > 0) return false;
  const testName = /^\p{L}[^.!?]*$/u.test(name.trim()) && name.trim().split(/\s+/).length <= SERIES_NAME_WORDS && isTestLike(name);
  return isTimePoint(firstName) ? testName && opensSeries(firstName) : startsWrappedName(name, firstName);
}

// Whether a page's last line stands below the line above it as the lines of
// its table stand, and is no footer set apart from them.
const ROW_PITCH_SLACK = 1.5;
function spacedAsRows(rows: readonly PanelRow[]): boolean {
  const lines = [...new Set(rows.map((row) => row.y ?? NaN))];
  const gaps = lines.slice(1).map((y, index) => lines[index] - y);
  const footGap = gaps.pop();
  if (footGap === undefined || gaps.length === 0 || gaps.some(Number.isNaN)) return false;
  const pitch = [...gaps].sort((a, b) => a - b)[Math.floor(gaps.length / 2)];
  return footGap <= pitch * ROW_PITCH_SLACK;
}

function readRows(rows: readonly PanelRow[], panelOf: ReadonlyMap<PanelRow, number>, gate: NameGate, state: GridState): ParsedLabResult[] {
  return readJoined(joinWrappedNames(rows, panelOf, gate), panelOf, gate, state);
}

// A reference column its titles name and no row of the table prints in: an OCR that could not read the column's words drops them all.
const NO_REFERENCE_PRINTED = "its table titles a reference column, but no row prints a reference there, as where an OCR dropped the column's words";
function lostReferenceColumn(joined: readonly PanelRow[], results: readonly ParsedLabResult[], state: GridState): boolean {
  if (results.length < 2 || !state.header?.some((column) => column.role === "range")) return false;
  const [first] = joined;
  return joined.every((row) => row.table === first.table) && results.every((result) => result.referenceText.trim() === "");
}

function readJoined(joined: readonly PanelRow[], panelOf: ReadonlyMap<PanelRow, number>, gate: NameGate, state: GridState): ParsedLabResult[] {
  const results: ParsedLabResult[] = [];

  let above: string | undefined;
  inSections(joined, panelOf, state);
  inSeries(joined, panelOf);
  for (const row of joined) {
    // A comment under a result repeating its name with a number of its own ("HCV Antibody S/CO ratio 0.12").
    if (above && isCommentOn(row.printed.join(" "), above)) continue;
    above = nameCell(row);
    // A report of one draw whose date reads either way leaves its rows to the report's date, which the review asks for.
    if (row.unreadLine && (state.draws?.size ?? 0) < 2) row.unreadLine = undefined;
    for (const drawRow of perDraw(row)) {
      const result = readPanelRow(drawRow, gate);
      if (result) results.push(withPrintedBlanks(drawRow.section ? { ...result, section: drawRow.section } : result));
    }
  }
  return lostReferenceColumn(joined, results, state) ? results.map((result) => (result.heldReason === undefined ? held(result, NO_REFERENCE_PRINTED) : result)) : results;
}

// A number whose thousands the reader set apart by the narrow blank is shown with a plain one, as printed.
const NARROW_BLANK = /\u202F/g;
const withPrintedBlanks = (result: ParsedLabResult): ParsedLabResult =>
  /\u202F/.test(result.valueText + result.referenceText + result.context)
    ? { ...result, valueText: result.valueText.replace(NARROW_BLANK, " "), referenceText: result.referenceText.replace(NARROW_BLANK, " "), context: result.context.replace(NARROW_BLANK, " ") }
    : result;

// A row that prints its own collection date in a date column is of that
// draw, whatever line of collection stood above it; where its day and month
// cannot be told apart it is held for its date.
function datedByOwnCell(row: PanelRow, header: readonly Column[], order: DayOrder | null) {
  const printed = row.cells.map((candidate) => (candidate.column !== undefined && header[candidate.column]?.datesRows ? cellDate(candidate.text) : undefined)).find(Boolean);
  if (!printed) return;
  const date = readPrintedDate(printed, order);
  row.drawn = date ?? undefined;
  row.unreadLine = undefined;
  if (!date) row.unreadCell = printed;
}

// The sections a heading above a header opens its panels in, each by the
// words printed over it ("URINALYSIS" over one panel, "LIPID PANEL" over the other).
function panelHeadings(heading: readonly PageToken[], header: readonly Column[], state: GridState): Map<number, PrintedSection | undefined> {
  const over = new Map<number, string[]>();
  for (const token of heading) {
    const nearest = header.reduce((best, column) => (Math.abs(column.x - token.x) < Math.abs(best.x - token.x) ? column : best));
    over.set(nearest.panel, [...(over.get(nearest.panel) ?? []), token.str]);
  }
  const opened = new Map([...over].map(([panel, words]) => [panel, sectionAfter(words.join(" "), (state.sectionsSeen = (state.sectionsSeen ?? 0) + 1), undefined)]));
  // A banner titling the page ("Elm Street Lab        Urinalysis") titles every panel of the table under it, as one section.
  if ([...opened.values()].some((section) => section !== undefined)) return opened;
  const banner = bannerSection(placedCells(heading).map((cell) => cell.text), (state.sectionsSeen = (state.sectionsSeen ?? 0) + 1));
  return banner ? new Map(header.map((column) => [column.panel, banner])) : opened;
}

// A section's heading alone on its row ("URINE CHEMISTRY") opens a section
// of the rows under it in its panel, up to the next heading; a table going on
// over the page goes on in the section it was in.
function inSections(rows: readonly PanelRow[], panelOf: ReadonlyMap<PanelRow, number>, state: GridState): void {
  let table = 0;
  for (const row of rows) {
    const panel = panelOf.get(row) ?? 0;
    if (!row.tableGoesOn && (row.table ?? 0) > table) {
      table = row.table ?? 0;
      state.sections = new Map();
    }
    const sections = (state.sections ??= new Map());
    const id = (state.sectionsSeen = (state.sectionsSeen ?? 0) + 1);
    const before = sections.has(panel) ? sections.get(panel) : row.headedBy;
    row.section = onlyName(row) ? sectionAfter(nameCell(row), id, before) : before;
    sections.set(panel, row.section);
  }
}

// Rows named by a time point only take the name of their test above them
// (a row of its name alone, or a row whose name ends in a time point), or
// are held; each panel under each header is a series of its own.
function inSeries(rows: readonly PanelRow[], panelOf: ReadonlyMap<PanelRow, number>): void {
  const panels = new Map<string, PanelRow[]>();
  for (const row of rows) {
    const key = `${row.table}/${panelOf.get(row)}`;
    panels.set(key, [...(panels.get(key) ?? []), row]);
  }
  for (const panel of panels.values()) {
    // A time point in a column of its own goes on with the name ("Glucose",
    // "Fasting"); under no name it names its row, as the series below reads it.
    for (const row of panel) {
      const name = nameCell(row);
      const named = withFluid(name, row.cells);
      if (named !== name) row.cells = [{ text: named, role: "name" }, ...row.cells.filter((cell) => cell.role !== "name")];
      const time = timePointCell(row.cells);
      if (time) row.cells = [{ text: namedWithTime(nameCell(row), time) || time, role: "name" }, ...row.cells.filter((cell) => cell.role !== "name")];
    }
    const items = panel.map((row, line) => ({ name: nameCell(row), heading: onlyName(row) && isTestLike(nameCell(row)), line }));
    seriesNames(items).forEach((named, index) => {
      const row = panel[index];
      if (!named) return;
      if (named.name !== undefined) row.cells = [{ text: named.name, role: "name" }, ...row.cells.filter((cell) => cell.role !== "name")];
      else row.heldWhy ??= named.held;
    });
  }
}

// A row under dated result columns is one row per draw, each dated by its column.
// A dated column printing two numbers of one row ("4.1" "5.0" under a date
// whose title runs into the reference's) may hold another column's cell,
// the reference every draw of the row shares: every draw is held.
const NUMBERS_IN_DRAW = "one of its dated columns prints two numbers, one of which may be a cell of another column its draws share";
const numbersIn = (cells: readonly DrawCell[]) => cells.filter((cell) => lex(cell.text).some((lexeme) => lexeme.kind === "value" && /\d/.test(lexeme.text))).length;

function perDraw(row: PanelRow): PanelRow[] {
  const draws = rowsPerDraw(row.cells);
  if (!draws) return [row];
  const crowded = [...new Set(row.cells.filter((cell) => cell.draw).map((cell) => cell.column))].some((column) => numbersIn(row.cells.filter((cell) => cell.draw && cell.column === column)) > 1);
  return draws.map(({ draw, cells, heldWhy }) => ({
    ...row,
    cells,
    drawn: draw ? (draw.date ?? undefined) : row.drawn,
    ...(draw && !draw.date ? { unreadDraw: draw.title } : {}),
    ...(heldWhy || crowded ? { heldWhy: heldWhy ?? NUMBERS_IN_DRAW } : {}),
  }));
}

const NAME_OR_TEST = "the words printed under it at the page's foot may be the rest of its name or a test of its own";
const hasValue = (row: PanelRow) => row.cells.some((cell) => cell.role === "value" || cell.role === "outOfRange");
// A few words and no sentence ("HBV DNA,", "1 Hour (60"), as a name's first line prints.
const mayStartName = (line: string) => line.trim().split(/\s+/).length <= 4 && !/[.!?:]$/.test(line.trim());
const NAME_OR_HEADING = "the words printed close above its name may be the start of it or a heading of its own";
const NAME_OR_NOTE = "the words printed close under its name may be the rest of it or a note of its own";
const NAME_OR_NEIGHBOUR = "the right-to-left words printed on a line of their own beside its name may be part of it, of the next row's name or a note";
// A name that ends on a comma or a cut word goes on; so does one whose next line only ends a name.
const readsAsRestOf = (name: string, below: string) => /,$/.test(name.trim()) || endsWrappedName(name, below) || onlyRestOf(name, below);
const onlyName = (row: PanelRow) => !row.between && row.cells.length > 0 && row.cells.every((cell) => cell.role === "name");
const BRACKETED = /^\(.*\)$/;

// A long name wraps in its column, its second line most often an
// abbreviation in brackets: "Aspartate Aminotransferase" over "(AST/SGOT)
// 95 H", or "Alanine Aminotransferase 88 H" over "(ALT/SGPT)". The bracketed
// line goes on with the name of the row it wrapped from. A name wrapped
// without brackets ("Alkaline" over "Phosphatase 88") joins when its first
// line reads as the start of a name.
// A line of words set clearly nearer one of the rows beside it than the
// other is a line of that row's cell, as a name wrapped in a narrow column
// is printed: its lines closer together than the table's rows.
// `above.bottom`: where the lowest line of the row above is printed.
const NEARER = 1.3;
const SAME_SPACING = 1;
function nearerRow(above: { bottom?: number; table?: number }, line: PanelRow, below: readonly PanelRow[]): "above" | "below" | undefined {
  if (above.bottom === undefined || line.y === undefined) return undefined;
  const up = above.bottom - line.y;
  // Lines of words under it at the same spacing are lines of the same cell.
  let last = line;
  let next = 0;
  while (next < below.length && onlyName(below[next]) && below[next].y !== undefined && Math.abs(last.y! - below[next].y! - up) <= SAME_SPACING) last = below[next++];
  const after = below[next];
  if (after?.y === undefined || above.table !== after.table) return undefined;
  const down = last.y! - after.y;
  if (up <= 0 || down <= 0) return undefined;
  return up * NEARER <= down ? "above" : down * NEARER <= up && last === line ? "below" : undefined;
}

// `below`: the first row of the next page, when the table goes on there.
function joinWrappedNames(rows: readonly PanelRow[], panelOf: ReadonlyMap<PanelRow, number>, gate: NameGate, below?: PanelRow): PanelRow[] {
  const joined: PanelRow[] = [];
  // A joined row is of its rows' panel, so that a name's third line joins it too.
  const joinedPanel = new Map<PanelRow, number | undefined>();
  const panelAt = (row: PanelRow) => (joinedPanel.has(row) ? joinedPanel.get(row) : panelOf.get(row));
  // And its lowest line is the lowest of its rows'.
  const joinedBottom = new Map<PanelRow, number | undefined>();
  const placeOf = (row: PanelRow | undefined) => ({ bottom: row && (joinedBottom.has(row) ? joinedBottom.get(row) : (row.bottom ?? row.y)), table: row?.table });
  const tookRightToLeftLine = new Set<PanelRow>();
  rows.forEach((row, index) => {
    const previous = joined[joined.length - 1];
    const name = nameCell(row);
    const samePanel = previous !== undefined && panelAt(previous) === panelOf.get(row) && !gate.blocksPart(nameCell(previous)) && !gate.blocksPart(name);
    const next = rows[index + 1] ?? below;
    // Its first line over the rest and the row ("Alkaline" over "Phosphatase 88"), or the row over the rest of its name.
    // A row named by a time point is its series' (the words above it, its test's name or a comment).
    // Where it is printed tells first, where it can: the words of the name, where it cannot.
    const placedWith = (line: PanelRow, above: PanelRow | undefined, below: readonly PanelRow[]) => (samePanel ? nearerRow(placeOf(above), line, below) : undefined);
    const previousWith = previous && onlyName(previous) ? placedWith(previous, joined[joined.length - 2], [row]) : undefined;
    const rowWith = onlyName(row) ? placedWith(row, previous, rows.slice(index + 1)) : undefined;
    // Right-to-left words alone on a line beside a right-to-left name, not placed by where they are printed, go on it held.
    const rightToLeftAbove = samePanel && onlyName(previous) && !onlyName(row) && previousWith === undefined && mayBeRightToLeftNamePart(nameCell(previous), name);
    const rightToLeftBelow = samePanel && !onlyName(previous) && onlyName(row) && rowWith === undefined && mayBeRightToLeftNamePart(name, nameCell(previous));
    const startsAbove =
      samePanel &&
      onlyName(previous) &&
      // A section's heading ("Random Urine") over its first row is no start of its name.
      sectionFluid(nameCell(previous)) === undefined &&
      !onlyName(row) &&
      !isTimePoint(name) &&
      previousWith !== "above" &&
      // Words set close above a row that prints no name of its own are its name's first line.
      (startsWrappedName(nameCell(previous), name) || (name === "" && previousWith === "below" && mayBeNamePart(nameCell(previous))) || rightToLeftAbove);
    const endsBelow =
      rightToLeftBelow ||
      (samePanel &&
      !onlyName(previous) &&
      onlyName(row) &&
      // A fluid's heading ("ORINA") set close under a table's last row heads the rows after it, unless the name reads on into it.
      !(typeof sectionFluid(name) === "string" && !readsAsRestOf(nameCell(previous), name)) &&
      rowWith !== "below" &&
      (rowWith === "above"
        ? mayBeNamePart(name) && !(next && isTimePoint(nameCell(next)))
        : endsWrappedName(nameCell(previous), name) &&
          // Above rows named by a time point it is their test's name.
          !(next && !onlyName(next) && (startsWrappedName(name, nameCell(next)) || isTimePoint(nameCell(next))))));
    // A name opening on a word in small letters under a line of words ("Glukoza" over "na czczo 104"), as a cell of
    // two lines is copied, may be that line's rest: held, never stored as its second half.
    const beginsAbove =
      samePanel && !startsAbove && onlyName(previous) && !onlyName(row) && previousWith !== "above" && !isTimePoint(name) && sectionFluid(nameCell(previous)) === undefined
        ? nameMayBeginAbove(nameCell(previous), name)
        : undefined;
    // At a page's foot a line of words that may as well be a test of its own (a series' name going on over the page) holds the join.
    const unsure = endsBelow && row.pageFoot && !BRACKETED.test(name) && !onlyRestOf(nameCell(previous), name);
    // Words that go on a name only by where they are printed may as well be a note under it.
    const placedOnly = endsBelow && rowWith === "above" && !BRACKETED.test(name) && !readsAsRestOf(nameCell(previous), name);
    const rightToLeft = rightToLeftAbove || rightToLeftBelow;
    const unbracketed = !BRACKETED.test(name) && (startsAbove || endsBelow);
    // The row after right-to-left words that went on the name above may be the one they name.
    const afterRightToLeftLine = previous !== undefined && tookRightToLeftLine.has(previous) && !onlyName(row) && printsRightToLeft(name);
    const alone = () => (afterRightToLeftLine ? { ...row, heldIfRead: row.heldIfRead ?? NAME_OR_NEIGHBOUR } : row);
    if (!samePanel || (!BRACKETED.test(name) && !unbracketed)) {
      // Words set clearly nearer the row under them than the row above, as a
      // name's first line set over its values is, that do not read as the
      // start of its name ("HDL" over "Cholesterol 66"), may be that or a heading.
      const setOver = samePanel && previousWith === "below" && onlyName(previous) && mayStartName(nameCell(previous)) && hasValue(row) && !isTimePoint(name) && sectionFluid(nameCell(previous)) === undefined;
      if (setOver) row.heldIfRead ??= NAME_OR_HEADING;
      const kept = alone();
      joined.push(beginsAbove ? { ...kept, heldWhy: kept.heldWhy ?? beginsAbove } : kept);
      return;
    }
    const previousHasResult = !onlyName(previous);
    if (onlyName(row) === previousHasResult) {
      const cells = [{ text: joinedName(nameCell(previous), name), role: "name" as const }, ...[previous, row].flatMap((r) => r.cells.filter((cell) => cell.role !== "name"))];
      // The joined row is the one with the results, as it was read (a cell between columns, its draw's date).
      const kept = previousHasResult ? previous : row;
      joined[joined.length - 1] = {
        ...kept,
        cells,
        printed: [...previous.printed, ...row.printed],
        ...(unsure || placedOnly ? { heldWhy: kept.heldWhy ?? (unsure ? NAME_OR_TEST : NAME_OR_NOTE) } : {}),
        ...(rightToLeft ? { heldIfRead: kept.heldIfRead ?? NAME_OR_NEIGHBOUR } : {}),
      };
      joinedPanel.set(joined[joined.length - 1], panelOf.get(row));
      if (rightToLeftBelow) tookRightToLeftLine.add(joined[joined.length - 1]);
      const bottoms = [placeOf(previous).bottom, row.y].filter((y) => y !== undefined);
      joinedBottom.set(joined[joined.length - 1], bottoms.length === 2 ? Math.min(...bottoms) : undefined);
    } else joined.push(alone());
  });
  holdAroundNameParts(joined, panelAt);
  return joined;
}

// A line of a few words left between two rows, that went on neither row's
// name, may still be a line of either's name ("Cholesterol" "(Calc)" under
// "LDL 10 mg/dL", as evenly spaced as the rows) as well as a heading or a
// note: the rows of results beside such lines are held, but over a series
// of time points they name. A single line cut at a comma or a hyphen goes
// on under it, one in brackets or small letters from above, and one set
// clearly nearer one of the rows goes with that row.
// A line of a name's words left alone between rows, that went on neither
// row's name, may still be a line of one of them: one in brackets or small
// letters ("(Calc)" under "Cholesterol" under "LDL 10 mg/dL", as evenly
// spaced as the rows) goes on a name above it, one cut at a comma or a
// hyphen ("HBV DNA,") a name below it. The row of results it may go on,
// past other lines of words, is held.
const NAME_OR_LINE = "a line of words printed beside it may be a part of its name, or a heading or note of its own";
function holdAroundNameParts(rows: readonly PanelRow[], panelAt: (row: PanelRow) => number | undefined): void {
  rows.forEach((row, index) => {
    const words = nameCell(row);
    if (!onlyName(row) || !mayStartName(words)) return;
    const step = /^[(\p{Ll}]/u.test(words) ? -1 : /\p{L}[,-]$/u.test(words) ? 1 : 0;
    if (step === 0) return;
    for (let at = index + step; at >= 0 && at < rows.length; at += step) {
      const other = rows[at];
      if (panelAt(other) !== panelAt(row)) continue;
      if (other.table !== row.table || !(onlyName(other) || hasValue(other))) return;
      if (step === 1 && isTimePoint(nameCell(other))) return;
      if (hasValue(other)) {
        other.heldIfRead ??= NAME_OR_LINE;
        return;
      }
    }
  });
}
