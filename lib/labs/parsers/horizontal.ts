// One line per test: name, value, unit, then perhaps a range and a flag.
// The fallback layout, tried last.
import { judge, nameFlag, NUM, readNumber, type ParsedLabResult } from "../labResult";
import type { NameGate } from "../personalInfo";
import { NOT_A_NAME, UNIT_PATTERN } from "./units";

// The name stays on its line; a trailing colon ("Potassium:") is allowed.
const ROW = new RegExp(
  String.raw`([\w \t()\-:]+?)[ \t]+([<>]?=?[ \t]*(?:${NUM}))[ \t]*(${UNIT_PATTERN})` +
    String.raw`(?:[ \t]*[(\[]?[ \t]*(${NUM})[ \t]*[-–][ \t]*(${NUM})[ \t]*[)\]]?)?` +
    String.raw`(?:[ \t]+(HH|LL|HIGH|LOW|CRITICAL|ABNORMAL|ABN|CRIT|H|L)\b|[ \t]*(\*))?`,
  "gi",
);
const CONTEXT_SIDE = 100;
const CONTEXT_LIMIT = 200;

export function parseHorizontal(text: string, gate: NameGate): ParsedLabResult[] {
  const results: ParsedLabResult[] = [];
  for (const row of text.matchAll(ROW)) {
    const name = row[1].replace(/^[\s\-:,]+/, "").replace(/[\s:]+$/, "").replace(/\s+/g, " ");
    if (name.length < 2 || name.length > 60 || NOT_A_NAME.test(name) || gate.blocked(name)) continue;
    gate.accept(name);
    const valueText = row[2].replace(/[ \t]+/g, "");
    const value = readNumber(valueText);
    const low = row[4] !== undefined ? readNumber(row[4]) : null;
    const high = row[5] !== undefined ? readNumber(row[5]) : null;
    const printed = row[7] ? "ABNORMAL" : nameFlag(row[6]);
    const judged = judge(value, { low, high }, printed);
    const at = row.index ?? 0;
    const context = text
      .slice(Math.max(0, at - CONTEXT_SIDE), at + row[0].length + CONTEXT_SIDE)
      .trim()
      .slice(0, CONTEXT_LIMIT);
    const bothKnown = Boolean(low) && Boolean(high);
    results.push({
      testName: name,
      value,
      valueText,
      unit: row[3],
      referenceLow: low,
      referenceHigh: high,
      referenceText: bothKnown ? `${row[4]}-${row[5]}` : "",
      ...judged,
      context,
      confidence: bothKnown ? 0.92 : 0.8,
    });
  }
  return results;
}
