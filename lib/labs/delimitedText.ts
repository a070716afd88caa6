// A table exported as comma- or semicolon-separated values ("Test,Result,
// Units,Reference Range", "Parameter;Ergebnis;Einheit"): its lines are kept
// apart by tabs instead, as a copied table's, so that the text readers read
// each field in its column. Only lines under a line of column titles, with as
// many fields as it has, are changed; a field in quotes may hold the
// delimiter ("1,200").
import { isHeader, titleRole } from "./parsers/columns";

const DELIMITERS = [";", ","] as const;

/** The fields of a delimited line, quotes taken off; null where a quote is left open. */
function fieldsOf(line: string, delimiter: string): string[] | null {
  const fields: string[] = [];
  let field = "";
  let quoted = false;
  for (let at = 0; at < line.length; at++) {
    const char = line[at];
    if (char === '"') {
      if (quoted && line[at + 1] === '"') {
        field += '"';
        at++;
      } else quoted = !quoted;
    } else if (char === delimiter && !quoted) {
      fields.push(field.trim());
      field = "";
    } else field += char;
  }
  fields.push(field.trim());
  return quoted ? null : fields;
}

// A line of at least three column titles, among them the test's name and its value or range.
function isTitleLine(fields: readonly string[] | null): boolean {
  if (!fields || fields.length < 3) return false;
  const titles = fields.filter(Boolean);
  const roles = titles.map((title) => titleRole(title));
  return roles.every(Boolean) && isHeader(roles);
}

/** The text with the lines of each delimited table kept apart by tabs; any other text as it was. */
export function delimitersAsTabs(text: string): string {
  const lines = text.split("\n");
  let table: { delimiter: string; width: number } | null = null;
  return lines
    .map((line) => {
      const header = DELIMITERS.find((delimiter) => line.includes(delimiter) && isTitleLine(fieldsOf(line, delimiter)));
      if (header) {
        const fields = fieldsOf(line, header)!;
        table = { delimiter: header, width: fields.length };
        return fields.join("\t");
      }
      if (!line.trim()) table = null;
      if (!table) return line;
      const fields = fieldsOf(line, table.delimiter);
      return fields && fields.length === table.width ? fields.join("\t") : line;
    })
    .join("\n");
}
