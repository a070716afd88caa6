// A table exported as comma-, semicolon- or tab-separated values ("Test,
// Result,Units,Reference Range", "Parameter;Ergebnis;Einheit"): its lines
// under a line of column titles, with as many fields as it has, are cut into
// their cells; a field in quotes may hold the delimiter ("7,800"). Any other
// line is one cell as it stands.
import Papa from "papaparse";
import { isHeader, isRowDateTitle, titleRole } from "@/lib/labs/parsers/columns";
import { linesText, type CellLines } from "./cellLines";

const DELIMITERS = ["\t", ";", ","] as const;

/** The fields of a delimited text, quotes taken off; null where a quote is left open. */
function fieldsOf(text: string, delimiter: string): string[][] | null {
  const parsed = Papa.parse<string[]>(text, { delimiter, newline: "\n", quoteChar: '"' });
  if (parsed.errors.some((error) => error.type === "Quotes")) return null;
  return parsed.data.map((fields) => fields.map((field) => field.trim()));
}

// A line of at least three column titles, among them the test's name and its value or range.
function isTitleLine(fields: readonly string[] | undefined): boolean {
  if (!fields || fields.length < 3) return false;
  const roles = fields.filter(Boolean).map((title) => titleRole(title));
  return roles.every(Boolean) && isHeader(roles);
}

/**
 * Which tables a text is cut into cells for: `"tabs too"` for a spreadsheet's
 * tab-separated export. A table copied from a web page is kept by tabs as
 * well, and the text readers read its lines; only where its titles give each
 * row's date is it a spreadsheet's.
 */
export type TableKinds = "tabs too" | "tabs with dated rows";

function headerDelimiter(line: string, kinds: TableKinds) {
  return DELIMITERS.find((delimiter) => {
    const titles = line.includes(delimiter) ? fieldsOf(line, delimiter)?.[0] : undefined;
    if (!isTitleLine(titles)) return false;
    return delimiter !== "\t" || kinds === "tabs too" || titles!.some(isRowDateTitle);
  });
}

/** The lines of a text with each delimited table's rows cut into cells; null for a text without such a table. */
export function delimitedLines(text: string, kinds: TableKinds = "tabs with dated rows"): CellLines | null {
  const lines = text.split(/\r\n|\r|\n/);
  const cut: string[][] = [];
  let tables = 0;
  for (let at = 0; at < lines.length; ) {
    const delimiter = headerDelimiter(lines[at], kinds);
    if (!delimiter) {
      cut.push([lines[at++]]);
      continue;
    }
    tables++;
    const [header] = fieldsOf(lines[at], delimiter)!;
    cut.push(header);
    // The table goes on to its first blank line (a table copied from a web page, kept by tabs, has one
    // between its rows); a row of another width, or with a quote left open, stays a line.
    const goesOn = (line: string) => line.trim() !== "" || (delimiter === "\t" && lines.slice(at).some((next) => next.includes("\t")));
    for (at++; at < lines.length && goesOn(lines[at]); at++) {
      if (!lines[at].trim()) continue;
      const fields = fieldsOf(lines[at], delimiter);
      cut.push(fields?.length === 1 && fields[0].length === header.length ? fields[0] : [lines[at]]);
    }
  }
  return tables > 0 ? cut : null;
}

/** The text with the lines of each delimited table kept apart by tabs; any other text as it was. */
export function delimitersAsTabs(text: string): string {
  const lines = delimitedLines(text, "tabs too");
  return lines ? linesText(lines) : text;
}
