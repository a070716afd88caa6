// Reads a lab value out of a model line and holds it against the source: the
// test name, the number and the unit must stand together in one row of the
// source, and only the flag that row prints counts. The value is then judged
// by the page's own rules, as printed: a bound ("<3") is no exact number.
import { labVerdict, type LabVerdict } from "@/lib/labs/labVerdict";
import { parseLabLine, type ParsedLabLine } from "@/lib/labs/parseLabLine";
import type { GroundSpan } from "./grounding";
import { findLabRow, type SourceRows } from "./labRow";

export type ScanLab = ParsedLabLine & { verdict: LabVerdict };

// A unit may be glued to its number ("19mg/dL"); flag words stand alone.
// Troponin is also printed in ng/L, so that unit counts too.
export const LAB_CUE = new RegExp(
  "(?<![a-z])(?:mg/d ?l|mmol/ ?l|meq/ ?l|g/d ?l|k/ ?l|k ?l|k/mc ?l|kmc ?l|k/[uµ] ?l|iu/l|u/l|ng/ml|ng/l|mcg|pg|fl|ml/min" +
    "|[uµm]iu/ml|miu/l|iu/ml|pg/ml|ng/dl|mcg/dl|µg/dl|cells/(?:mc|[uµ])l|[x×]?10(?:(?:\\^|e|\\*)\\d+|[⁰¹²³⁴⁵⁶⁷⁸⁹]+)/[uµμ]?l" +
    "|[uµμnp]mol/ ?l|[µμu]ui/ml|mui/ ?l)(?![a-z0-9])" +
    "|(?<![a-z0-9])(?:critical|panic|high|low)(?![a-z0-9])",
  "i",
);
const FLAG_LETTER = /^\(?(?:HH|LL|H|L)\)?(?![\p{L}\p{N}])/u;
const NO_NUMBER_AFTER = /[\p{L}\p{N}.,]/u;
const hasUnitMark = (token: string) => token.includes("/") || token.includes("%");
const isDigit = (char: string | undefined) => char !== undefined && char >= "0" && char <= "9";

// Whether a number may start at `at` of the token: a digit with no letter, digit, point or comma before it.
function numberStartsAt(token: string, at: number): boolean {
  if (!isDigit(token[at])) return false;
  const before = token.slice(Math.max(0, at - 2), at);
  return at === 0 || !NO_NUMBER_AFTER.test(/[\uD800-\uDBFF][\uDC00-\uDFFF]$/.test(before) ? before : before.slice(-1));
}

/**
 * A flag letter printed after a number, before or after its unit ("3.2 H",
 * "0.01 uIU/mL LL", "19 LL mg/dL"); only capitals count. Read token by
 * token: a pattern would look for the unit from every digit of a long token.
 */
function hasFlagLetterCue(line: string): boolean {
  const tokens = line.split(/\s+/);
  const flagAt = (index: number) => index < tokens.length && FLAG_LETTER.test(tokens[index]);
  return tokens.some((token, index) => {
    // A number with its unit glued on ("19mg/dL").
    let first = 0;
    while (first < token.length && !numberStartsAt(token, first)) first++;
    if (first < token.length && hasUnitMark(token.slice(first + 1)) && flagAt(index + 1)) return true;
    // A number ending its token, then perhaps its unit.
    let number = token.length;
    while (number > 0 && (isDigit(token[number - 1]) || token[number - 1] === "." || token[number - 1] === ",")) number--;
    if (!numberStartsAt(token, number)) return false;
    return flagAt(index + 1) || (index + 1 < tokens.length && hasUnitMark(tokens[index + 1]) && flagAt(index + 2));
  });
}

export const isLabCue = (line: string) => LAB_CUE.test(line) || hasFlagLetterCue(line);

export function readLabCandidate(line: string): ParsedLabLine | null {
  return isLabCue(line) ? parseLabLine(line) : null;
}

/** `valueAt`: where the row's value cell starts in the source. */
export type GroundedLab = { span: GroundSpan; lab: ScanLab; valueAt: number };

// The row of the source that prints the candidate, with the verdict on what
// that row says; null when no row prints it (an invented value, or a value
// of another test).
export function confirmLab(candidate: ParsedLabLine, rows: SourceRows): GroundedLab | null {
  const row = findLabRow(candidate, rows);
  if (!row) return null;
  const lab = { ...candidate, unit: candidate.unit || row.unit || "" };
  const input = { name: lab.analyte, value: lab.value, valueText: row.valueText, unit: lab.unit };
  let verdict = labVerdict({ ...input, printedFlag: row.flag });
  // A printed flag never hides what the critical limits say of the number.
  if (row.flag && verdict.severity !== "critical") {
    const own = labVerdict(input);
    if (own.severity === "critical") verdict = own;
  }
  return { span: { start: row.start, end: row.end }, lab: { ...lab, verdict }, valueAt: row.valueAt };
}
