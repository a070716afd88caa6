// Card layouts: a test name line, a "Result:" line with value, unit and
// perhaps a flag, optional interpretation and metadata lines, and a
// "Reference range:" line.
import { judge, nameFlag, NUM, readNumber, readRange, type LabFlag, type ParsedLabResult } from "../labResult";
import type { NameGate } from "../personalInfo";
import { UNIT_PATTERN } from "./units";

export const RESULT_LINE = /^\s*Result:\s/im;
export const REFERENCE_LINE = /^\s*Reference range:\s/im;

const NAME_LINE = /^\s*([A-Za-z][A-Za-z0-9_ ()/.,-]{1,80})\s*$/;
const FLAG_WORDS = "HIGH|LOW|HH|LL|H|L|CRITICAL|CRIT|ABNORMAL|ABN";
const RESULT = new RegExp(
  String.raw`^\s*Result:\s*([<>]?=?\s*(?:${NUM}))\s*(${UNIT_PATTERN})\s*(?:\((${FLAG_WORDS})\)|\b(${FLAG_WORDS})\b)?`,
  "i",
);
const INTERPRETATION = /^\s*(?:Interpretation|Interp|Abnormal Flag|Flag)\s*:\s*([A-Za-z][A-Za-z ]{0,24})\s*$/i;
const METADATA = /^\s*(?:Status|Units?|Performing Lab|Performed By|Collected|Collection Date|Analysis Date|Specimen)\s*:.*$/i;
const REFERENCE = /^\s*Reference range:\s*(.*)$/i;
const SKIPPED_NAMES = new Set(["result", "reference range", "status", "lab comments", "comments"]);
const MAX_METADATA = 4;

function cardFlag(text: string | undefined): LabFlag {
  const upper = (text ?? "").trim().toUpperCase();
  return upper === "A" ? "" : nameFlag(upper);
}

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
    const skipBlank = () => {
      while (at < lines.length && !lines[at].trim()) at++;
    };
    skipBlank();
    const interpretation = INTERPRETATION.exec(lines[at] ?? "");
    if (interpretation) at++;
    for (let count = 0; count < MAX_METADATA && METADATA.test(lines[at] ?? ""); count++) at++;
    const reference = REFERENCE.exec(lines[at] ?? "");
    if (!reference) return;
    const name = nameMatch[1].trim();
    const lower = name.toLowerCase();
    if (name.length < 2 || /^\d+$/.test(name) || SKIPPED_NAMES.has(lower) || gate.blocked(name)) return;
    const valueText = result[1].trim();
    const value = readNumber(valueText);
    const unit = result[2];
    const referenceText = reference[1].trim();
    const limits = readRange(referenceText);
    const judged = judge(value, limits, cardFlag(result[3] ?? result[4] ?? interpretation?.[1]));
    results.push({
      testName: name,
      value,
      valueText,
      unit,
      referenceLow: limits.low,
      referenceHigh: limits.high,
      referenceText,
      ...judged,
      context: `Result-range card: ${name} = ${valueText} ${unit} (ref: ${referenceText})`,
      confidence: limits.low !== null || limits.high !== null ? 0.92 : 0.78,
    });
  });
  return results;
}
