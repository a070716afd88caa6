// Card layouts: a test name line, a "Result:" line with value, unit and
// perhaps a flag, optional interpretation and metadata lines, and a
// "Reference range:" line.
import type { ParsedLabResult } from "../labResult";
import type { NameGate } from "../personalInfo";
import { readRow, type RoleCell } from "./rowReader";

export const RESULT_LINE = /^\s*Result:\s/im;
export const REFERENCE_LINE = /^\s*Reference range:\s/im;

const NAME_LINE = /^\s*([A-Za-z][A-Za-z0-9_ ()/.,-]{1,80})\s*$/;
const RESULT = /^\s*Result:\s*(\S.*?)\s*$/i;
const INTERPRETATION = /^\s*(?:Interpretation|Interp|Abnormal Flag|Flag)\s*:\s*([A-Za-z][A-Za-z ]{0,24})\s*$/i;
const METADATA = /^\s*(?:Status|Units?|Performing Lab|Performed By|Collected|Collection Date|Analysis Date|Specimen)\s*:.*$/i;
const REFERENCE = /^\s*Reference range:\s*(.*)$/i;
const SKIPPED_NAMES = new Set(["result", "reference range", "status", "lab comments", "comments"]);
const MAX_METADATA = 4;

// "A" alone is no flag on a card.
const cardFlag = (text: string | undefined) => (text && text.trim().toUpperCase() !== "A" ? text.trim() : "");

export function parseResultRange(text: string, gate: NameGate): ParsedLabResult[] {
  const lines = text.split("\n");
  const results: ParsedLabResult[] = [];
  lines.forEach((line, index) => {
    const result = RESULT.exec(line);
    if (!result) return;
    let nameAt = index - 1;
    while (nameAt >= 0 && !lines[nameAt].trim()) nameAt--;
    const nameMatch = nameAt >= 0 ? NAME_LINE.exec(lines[nameAt]) : null;
    if (!nameMatch) return;
    let at = index + 1;
    while (at < lines.length && !lines[at].trim()) at++;
    const interpretation = INTERPRETATION.exec(lines[at] ?? "");
    if (interpretation) at++;
    for (let count = 0; count < MAX_METADATA && METADATA.test(lines[at] ?? ""); count++) at++;
    const reference = REFERENCE.exec(lines[at] ?? "");
    if (!reference) return;
    const name = nameMatch[1].trim();
    if (name.length < 2 || /^\d+$/.test(name) || SKIPPED_NAMES.has(name.toLowerCase()) || gate.blocked(name)) return;
    const referenceText = reference[1].trim();
    const cells: RoleCell[] = [
      { text: result[1], role: "value" },
      { text: cardFlag(interpretation?.[1]), role: "flag" },
      { text: referenceText, role: "range" },
    ];
    const read = readRow({ name, cells, printed: [name, line.trim(), referenceText].join(" "), layout: "card" });
    if (!read) return;
    const unit = read.unit ? " " + read.unit : "";
    results.push(read.heldReason ? read : { ...read, context: `Result-range card: ${name} = ${read.valueText}${unit} (ref: ${referenceText})` });
  });
  return results;
}
