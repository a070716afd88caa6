// Patient-portal pages pasted or printed with one field per line: a column
// title on its own line ("Component", "Your Value", "Standard Range") and
// the field's text on the line after it, the record repeated for every test.
// Lines after a field that carry no title of their own ("High") are read by
// what they are.
import type { ParsedLabResult } from "../labResult";
import type { NameGate } from "../personalInfo";
import { lex } from "./cells";
import { titleRole } from "./columns";
import { isPageFurniture, isTestLike } from "./furniture";
import { readRow, heldFor, type ColumnRole, type PrintedRow, type RoleCell } from "./rowReader";

const lineRole = (line: string) => (line.length <= 30 ? titleRole(line) : undefined);

/** Whether the text prints its fields one per line under titles of their own. */
export function hasFieldLines(text: string): boolean {
  const roles = new Set(text.split("\n").map((line) => lineRole(line.trim())));
  return roles.has("name") && (roles.has("value") || roles.has("outOfRange"));
}

// "Female: 11.6 - 15.0 g/dL" on the line after "Male: …".
const isLabelledReference = (line: string) => {
  const [reference, ...rest] = lex(line);
  return reference?.kind === "reference" && reference.text.includes(":") && rest.every((lexeme) => lexeme.kind === "unit");
};

type Record = { name: string; cells: RoleCell[]; lines: string[] };

function recordsOf(lines: readonly string[]): Record[] {
  const records: Record[] = [];
  let record: Record | undefined;
  let role: ColumnRole | undefined;
  // Whether the current title has had its field yet.
  let filled = true;
  for (const line of lines) {
    // A title still waiting for its field takes the next line whatever it reads ("Flag" / "Abnormal").
    const titled = filled ? lineRole(line) : undefined;
    if (titled === "name") {
      record = { name: "", cells: [], lines: [] };
      records.push(record);
      role = "name";
      filled = false;
      continue;
    }
    if (!record) continue;
    if (titled) {
      role = titled;
      filled = false;
      continue;
    }
    if (isPageFurniture(line)) continue;
    if (role === "name" && !filled) {
      record.name = line;
      filled = true;
      continue;
    }
    if (!filled || (role === "range" && isLabelledReference(line))) record.cells.push({ text: line, role });
    else record.cells.push({ text: line });
    record.lines.push(line);
    filled = true;
  }
  return records;
}

export function parseFields(text: string, gate: NameGate): ParsedLabResult[] {
  const lines = text
    .split("\n")
    .map((line) => line.trim())
    .filter(Boolean);
  const results: ParsedLabResult[] = [];
  for (const record of recordsOf(lines)) {
    if (!isTestLike(record.name) || gate.blocked(record.name)) continue;
    const row: PrintedRow = {
      name: record.name,
      cells: record.cells,
      printed: [record.name, ...record.lines].join(" "),
      layout: "text",
      context: "Portal fields: " + [record.name, ...record.lines].join(" · ").slice(0, 200),
    };
    const result = readRow(row);
    if (result) results.push(result);
    else if (record.cells.some((cell) => /\d/.test(cell.text))) results.push(heldFor(row, "its cells could not be read"));
  }
  return results;
}
