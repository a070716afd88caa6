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
// A flag letter printed after a number, before or after its unit ("3.2 H",
// "0.01 uIU/mL LL", "19 LL mg/dL"); only capitals count.
const FLAG_LETTER_CUE = /(?<![\p{L}\p{N}.,])\d[\d.,]*(?:\s*\S*[/%]\S*)?\s+\(?(?:HH|LL|H|L)\)?(?![\p{L}\p{N}])/u;

export const isLabCue = (line: string) => LAB_CUE.test(line) || FLAG_LETTER_CUE.test(line);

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
