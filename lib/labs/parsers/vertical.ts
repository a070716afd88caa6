// Record-per-test exports: the test name, then labelled lines for its date,
// location, normal range, value and interpretation.
import { judge, nameFlag, readNumber, type ParsedLabResult } from "../labResult";
import type { NameGate } from "../personalInfo";
import { allMatches } from "../matches";
import { NOT_A_NAME } from "./units";

export const VERTICAL_SIGNATURE = /Test Date\n[\s\S]*\nTest Location/;

const RECORD =
  /^([A-Za-z][A-Za-z0-9_ ()/-]*)\nTest Date\n\d{2}\/\d{2}\/\d{4}\nTest Location\n(?:(?!Range)[^\n]*\n)*?Range \(Normal\)\n([^\n]*)\nValue\n([^\n]*)\nInterpretation\n[ \t]*(LLOW|LOW|HI|HIGH|HH|H|LL|L|CRITICAL|CRIT|ABNORMAL|ABN)?[ \t]*$/gm;
const SKIPPED_NAMES = new Set(["notes", "note", "comments", "comment", "see note"]);
const VALUE_LINE = /^\s*((?:[<>]=?\s*|=\s*)?\d+(?:\.\d+)?)\s*(.*)$/;
// A number starting after a comparator, or where no blank or digit stands before it.
const RANGE_LINE = /((?:[<>]=?|=)\s*\d+(?:\.\d+)?|(?<![\s\d])\s*\d+(?:\.\d+)?)\s*(?:[A-Za-zµ%/]+\s*)?-\s*(\d+(?:\.\d+)?)/;

function tidy(text: string): string {
  return text
    .replace(/Copyright\s+\d{4}[\s\S]*?Page\s+\d+\s+of\s+\d+/gi, "")
    .replace(/---\s*Page\s+\d+\s*---/gi, "\n")
    .replace(/^\d{2}\/\d{2}\/\d{4}\s+Test Results\s*$/gm, "")
    .replace(/^[^\S\n]*(?:Health Record|Notes)[^\S\n]*$/gm, "")
    .replace(/\n{3,}/g, "\n\n");
}

function interpretation(text: string): ParsedLabResult["flag"] {
  const upper = text.toUpperCase();
  if (upper.includes("LLOW") || upper === "LL") return "LL";
  if (upper === "LOW" || upper === "L") return "L";
  if (["HI", "HIGH", "H"].includes(upper)) return "H";
  if (upper === "CRITICAL" || upper === "CRIT") return "CRITICAL";
  return nameFlag(upper);
}

export function parseVertical(text: string, gate: NameGate): ParsedLabResult[] {
  const results: ParsedLabResult[] = [];
  for (const record of allMatches(RECORD, tidy(text))) {
    const name = record[1].trim();
    if (name.length < 2 || name.length > 80 || NOT_A_NAME.test(name) || SKIPPED_NAMES.has(name.toLowerCase())) continue;
    if (gate.blocked(name)) continue;
    const rangeLine = record[2].trim();
    const valueLine = record[3].trim();
    const valueMatch = VALUE_LINE.exec(valueLine);
    const valueText = valueMatch ? valueMatch[1] : valueLine;
    const value = valueMatch ? readNumber(valueMatch[1]) : null;
    const unit = valueMatch ? valueMatch[2].trim() : "";
    const range = RANGE_LINE.exec(rangeLine);
    const low = range ? readNumber(range[1]) : null;
    const high = range ? readNumber(range[2]) : null;
    const judged = judge(valueText, { low, high }, interpretation(record[4] ?? ""));
    results.push({
      testName: name,
      value,
      valueText,
      unit,
      referenceLow: low,
      referenceHigh: high,
      referenceText: low !== null || high !== null ? rangeLine : "",
      ...judged,
      context: "Vertical format: " + name + " = " + valueLine,
      confidence: low && high ? 0.9 : 0.75,
    });
  }
  return results;
}
