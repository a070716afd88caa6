// A table exported as comma-, semicolon- or tab-separated values ("Test,
// Result,Units,Reference Range", "Parameter;Ergebnis;Einheit"): its lines
// under a line of column titles, with as many fields as it has, are cut into
// their cells; a field in quotes may hold the delimiter ("7,800"). Any other
// line is one cell as it stands.
import Papa from "papaparse";
import { isRowDateTitle } from "@/lib/labs/parsers/columns";
import { isLabLikeRow } from "@/lib/labs/parsers/furniture";
import { readEitherWay } from "@/lib/labs/printedDates";
import { linesText, type CellLines } from "./cellLines";
import { isTitleLine, MIN_FIELDS, withJoinedLimits, withUnknownTitleBlank, withUntitledColumns } from "./tableTitles";

const DELIMITERS = ["\t", ";", ","] as const;

// Most lines print the delimiter too seldom to have that many fields, however
// they are quoted: those are not handed to the parser at all.
function mayHaveFields(line: string, delimiter: string): boolean {
  let count = 0;
  for (let at = line.indexOf(delimiter); at !== -1 && count < MIN_FIELDS - 1; at = line.indexOf(delimiter, at + 1)) count++;
  return count >= MIN_FIELDS - 1;
}

// A field Excel keeps as text by writing it as a formula of its text (="0012", ="6.9").
const AS_TEXT = /^="((?:[^"]|"")*)"$/;
const asPrinted = (field: string) => {
  const text = AS_TEXT.exec(field.trim());
  return text ? text[1].replace(/""/g, '"').trim() : field.trim();
};

/** The fields of a delimited text, quotes taken off; null where a quote is left open. */
function fieldsOf(text: string, delimiter: string): string[][] | null {
  const parsed = Papa.parse<string[]>(text, { delimiter, newline: "\n", quoteChar: '"' });
  if (parsed.errors.some((error) => error.type === "Quotes")) return null;
  return parsed.data.map((fields) => fields.map(asPrinted));
}

// A row whose quoted field breaks over lines ("Above goal.↵Repeat in 3
// months."), as spreadsheets export a cell of several lines: its fields, each
// line break in them a blank, and the last line it takes. Only a row of the
// table's width, its quotes closed within a few lines, is so read.
const MOST_LINES = 12;
function quotedOverLines(lines: readonly string[], at: number, delimiter: string, width: number): { fields: string[]; last: number } | null {
  if (fieldsOf(lines[at], delimiter) !== null) return null;
  for (let last = at + 1; last < Math.min(lines.length, at + MOST_LINES); last++) {
    const fields = fieldsOf(lines.slice(at, last + 1).join("\n"), delimiter);
    if (fields === null) continue;
    return fields.length === 1 && fields[0].length === width ? { fields: fields[0].map((field) => field.replace(/\s+/g, " ")), last } : null;
  }
  return null;
}

/**
 * Which tables a text is cut into cells for: `"tabs too"` for a spreadsheet's
 * tab-separated export. A table copied from a web page or a spreadsheet is
 * kept by tabs as well: where each of its tabbed lines has the fields of the
 * titles above it, it is read as the export is; a copy whose lines have
 * cells of their own (a reference set in under its row, empty cells left
 * off) is left to the text readers, unless its titles give each row's date.
 */
export type TableKinds = "tabs too" | "tabs with dated rows";

// Columns kept by runs of blanks on a line that prints a number.
const keepsBlankColumns = (line: string) => /\d/.test(line) && /\S {2,}\S/.test(line);

// Every line holding a tab is a line of titles naming each column or a row
// of as many fields as the titles above it, and some row is. A row printed
// outside the tabs (a result on a line of its own above the titles, a table
// kept by blanks) is the text readers' to read: the whole text is left to them.
function consistentlyTabbed(lines: readonly string[]): boolean {
  let width = 0;
  let rows = 0;
  for (const line of lines) {
    if (!line.includes("\t")) continue;
    const fields = fieldsOf(line, "\t")?.[0];
    if (isTitleLine(fields) && fields!.every(Boolean)) width = fields!.length;
    else if (fields?.length === width) rows++;
    else return false;
  }
  return rows > 0 && !lines.some((line) => !line.includes("\t") && (keepsBlankColumns(line) || isLabLikeRow(line)));
}

function headerDelimiter(line: string, kinds: TableKinds) {
  return DELIMITERS.find((delimiter) => {
    const titles = mayHaveFields(line, delimiter) ? fieldsOf(line, delimiter)?.[0] : undefined;
    // A column a draw's date titles holds that draw's results ("Test,Units,2024-11-02,2025-02-14").
    if (!titles || !isTitleLine(withJoinedLimits([withUnknownTitleBlank(titles)])[0], true)) return false;
    return delimiter !== "\t" || kinds === "tabs too" || titles!.some(isRowDateTitle);
  });
}

// A table exported without its column titles: two lines or more, one after
// the other, of as many short fields (three or more) apart by commas or
// semicolons, a number alone among them after the first. Lines that write a
// decimal comma ("13,2") are no comma-separated fields; a sentence's parts
// are longer, and hold no number alone.
const UNTITLED = [";", ","] as const;
const LONGEST_FIELD = 40;
const DECIMAL_COMMA = /\d,\d/;
const NUMBER_ALONE = /^[<>≤≥]?\s*\d+(?:[.,]\d+)?$/;
const isRowOfFields = (fields: readonly string[] | undefined) =>
  fields !== undefined && fields.length >= MIN_FIELDS && fields.every((one) => one.length <= LONGEST_FIELD) && fields.slice(1).some((one) => NUMBER_ALONE.test(one));
function untitledDelimiter(lines: readonly string[], at: number) {
  const widthOf = (line: string | undefined, delimiter: string) => {
    if (!line || !mayHaveFields(line, delimiter) || (delimiter === "," && DECIMAL_COMMA.test(line))) return 0;
    const fields = fieldsOf(line, delimiter)?.[0];
    return isRowOfFields(fields) ? fields!.length : 0;
  };
  return UNTITLED.find((delimiter) => {
    const width = widthOf(lines[at], delimiter);
    return width >= MIN_FIELDS && widthOf(lines[at + 1], delimiter) === width;
  });
}

// A table copied from a web page leaves out the cells spanned down from a
// row above (one date beside the rows of its draw): a row short by its
// leading columns of dates, those of no result of its own, takes them from
// the last whole row above it. A row short by any other column is left a line.
function withSpannedCells(titles: readonly string[], table: readonly (readonly string[])[], fields: readonly string[] | undefined): string[] | undefined {
  const missing = titles.length - (fields?.length ?? 0);
  const last = table.length > 1 ? table.at(-1) : undefined;
  if (!fields || fields.length < MIN_FIELDS || missing <= 0 || last?.length !== titles.length) return undefined;
  const spanned = last.slice(0, missing);
  const dates = titles.slice(0, missing).every(isRowDateTitle) && spanned.every((cell) => readEitherWay(cell) !== null);
  return dates && readEitherWay(fields[0]) === null ? [...spanned, ...fields] : undefined;
}

/** The lines of a text with each delimited table's rows cut into cells; null for a text without such a table. */
export function delimitedLines(text: string, given?: TableKinds): CellLines | null {
  const lines = text.split(/\r\n|\r|\n/);
  const kinds = given ?? (consistentlyTabbed(lines) ? "tabs too" : "tabs with dated rows");
  // A table kept by tabs goes on over blank lines while a line with a tab follows.
  let lastTabbed = lines.length - 1;
  while (lastTabbed >= 0 && !lines[lastTabbed].includes("\t")) lastTabbed--;
  const cut: string[][] = [];
  let tables = 0;
  for (let at = 0; at < lines.length; ) {
    const titled = headerDelimiter(lines[at], kinds);
    const delimiter = titled ?? untitledDelimiter(lines, at);
    if (!delimiter) {
      cut.push([lines[at++]]);
      continue;
    }
    tables++;
    const [printed] = fieldsOf(lines[at], delimiter)!;
    const first = titled ? withUnknownTitleBlank(printed) : printed;
    const table = [first];
    // The table goes on to its first blank line (a table copied from a web page, kept by tabs, has one
    // between its rows); a row of another width, or with a quote left open, stays a line.
    const goesOn = (index: number) => lines[index].trim() !== "" || (delimiter === "\t" && index < lastTabbed);
    for (at++; at < lines.length && goesOn(at); at++) {
      if (!lines[at].trim()) continue;
      const quoted = quotedOverLines(lines, at, delimiter, first.length);
      if (quoted) {
        table.push(quoted.fields);
        at = quoted.last;
        continue;
      }
      const [fields] = fieldsOf(lines[at], delimiter) ?? [];
      const row = fields?.length === first.length ? fields : delimiter === "\t" ? withSpannedCells(first, table, fields) : undefined;
      table.push(row ?? [lines[at]]);
    }
    cut.push(...(titled ? withUntitledColumns(withJoinedLimits(table)) : table));
  }
  return tables > 0 ? cut : null;
}

/** The text with the lines of each delimited table kept apart by tabs; any other text as it was. */
export function delimitersAsTabs(text: string): string {
  const lines = delimitedLines(text, "tabs too");
  return lines ? linesText(lines) : text;
}
