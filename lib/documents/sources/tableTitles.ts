// The line of column titles a table of cells (a spreadsheet's export, a
// saved web page's table) is read under, and the columns it leaves untitled.
import { isFlag } from "@/lib/labs/parsers/cells";
import { drawTitle, isHeader, joinedLimits, NO_TITLE, titleLimits, titleRole } from "@/lib/labs/parsers/columns";
import type { ColumnRole } from "@/lib/labs/parsers/rowReader";

/** A title line and a row of an untitled table both have three fields or more. */
export const MIN_FIELDS = 3;

// A date titles a column of that draw's results ("06/24/2024").
const roleOrDraw = (title: string): ColumnRole | undefined => titleRole(title) ?? (drawTitle(title, null) ? "value" : undefined);

/** A line of at least three column titles, among them the test's name and its value or range; `dated`, where a date may title a column. */
export function isTitleLine(fields: readonly string[] | undefined, dated = false): boolean {
  if (!fields || fields.length < MIN_FIELDS) return false;
  const roles = fields.filter(Boolean).map((title) => (dated ? roleOrDraw(title) : titleRole(title)));
  return roles.every(Boolean) && isHeader(roles);
}

/**
 * The titles of a line with the one title the reader does not know left
 * blank ("Analyzer" beside "Test", "Result", "Units"), so that its column is
 * read as one printed without a title: a row with text in it is held (the
 * line was no title line, and the row under it was lost without a word).
 */
export function withUnknownTitleBlank(fields: readonly string[]): string[] {
  const unknown = fields.filter((title) => title.trim() && !roleOrDraw(title));
  const roles = new Set(fields.map((title) => roleOrDraw(title)));
  // Only beside titles of the name and the value: an unknown title may be the value's own ("Wert").
  if (unknown.length !== 1 || fields.length - 1 < MIN_FIELDS || !roles.has("name") || !roles.has("value")) return [...fields];
  return fields.map((title) => (title === unknown[0] ? "" : title));
}

/**
 * A table, its titles first, with each column printed without a title
 * named: its flag column where each of its cells is a flag ("H", "*",
 * "Low") and no other column is titled so; any other such column holding
 * text is one of no title, and a row with text in it is held, never read as
 * if that text were not there.
 */
export function withUntitledColumns(table: readonly (readonly string[])[]): string[][] {
  const [titles, ...rows] = table;
  const width = titles.length;
  const cellsUnder = (index: number) => rows.filter((cells) => cells.length === width).map((cells) => cells[index]).filter(Boolean);
  let flagged = titles.some((title) => titleRole(title) === "flag");
  const named = titles.map((title, index) => {
    const cells = cellsUnder(index);
    if (title || cells.length === 0) return title;
    if (flagged || !cells.every(isFlag)) return NO_TITLE;
    flagged = true;
    return "Flag";
  });
  return [named, ...rows.map((cells) => [...cells])];
}

const titleFields = (text: string) => text.split(/[\t;,\r\n]| {2,}/).map((field) => field.trim()).filter(Boolean);

// A title of right-to-left words saved in the order a page shows them, its
// letters from the left ("ןיקת חווט" for "טווח תקין"), as old programs wrote such text.
const RIGHT_TO_LEFT_WORDS = /^[\p{Script=Hebrew}\p{Script=Arabic}][\p{Script=Hebrew}\p{Script=Arabic}\p{M} ]*$/u;
const isShownOrderTitle = (field: string) => RIGHT_TO_LEFT_WORDS.test(field) && !titleRole(field) && titleRole([...field].reverse().join("")) !== undefined;

/** How many of a text's fields (apart by tabs, semicolons, commas, runs of blanks or line ends) are column titles the reader knows. */
export function knownTitleCount(text: string): number {
  return titleFields(text).filter((field) => titleRole(field)).length;
}

/** How many of a text's fields are titles the reader knows only as a right-to-left page shows them, read from the left. */
export function shownOrderTitleCount(text: string): number {
  return titleFields(text).filter(isShownOrderTitle).length;
}

/**
 * The titles the reader knows in a text however it was saved: its code page
 * is told by them before their order is (a Hebrew file saved as it is shown
 * reads no title in any code page, and would be read as Cyrillic letters).
 */
export const titlesInEitherOrder = (text: string) => knownTitleCount(text) + shownOrderTitleCount(text);

const REFERENCE_TITLE = "Reference Range";

/**
 * A table, its titles first, whose reference is printed as two columns side
 * by side, its lower limit and its upper: the two as one reference column
 * ("100 - 199"); a row printing one limit alone keeps it with its dash
 * ("40 -"), which no reader takes for a whole range.
 */
export function withJoinedLimits(table: readonly (readonly string[])[]): string[][] {
  const [titles, ...rows] = table;
  const low = titles.findIndex((title, index) => titleLimits(title, titles[index + 1] ?? ""));
  if (low < 0) return table.map((cells) => [...cells]);
  const joined = (cells: readonly string[]) => joinedLimits(cells[low] ?? "", cells[low + 1] ?? "");
  const join = (cells: readonly string[], reference: string) => (cells.length > low + 1 ? [...cells.slice(0, low), reference, ...cells.slice(low + 2)] : [...cells]);
  return [join(titles, REFERENCE_TITLE), ...rows.map((cells) => join(cells, joined(cells)))];
}
