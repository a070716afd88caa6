// Reads a lab value out of a model line and holds it against the source: the
// number must be printed where the line was found, and a printed flag counts
// only when the source prints it after that number too. The value is then
// judged by the page's own rules.
import { labVerdict, type LabVerdict } from "@/lib/labs/labVerdict";
import { parseLabLine, textAfterValue, type ParsedLabLine } from "@/lib/labs/parseLabLine";
import type { GroundSpan } from "./grounding";

export type ScanLab = ParsedLabLine & { verdict: LabVerdict };

// A unit may be glued to its number ("19mg/dL"); flag words stand alone.
// Troponin is also printed in ng/L, so that unit counts too.
const LAB_CUE = new RegExp(
  "(?<![a-z])(?:mg/d ?l|mmol/ ?l|meq/ ?l|g/d ?l|k/ ?l|k ?l|k/mc ?l|kmc ?l|k/[uµ] ?l|iu/l|u/l|ng/ml|ng/l|mcg|pg|fl|ml/min)(?![a-z0-9])" +
    "|(?<![a-z0-9])(?:critical|panic|high|low)(?![a-z0-9])",
  "i",
);

// A flag printed after a value: the letters in capitals, the words in any case.
const FLAG_AFTER = /(?<![A-Za-z/])(HH|LL|H|L)(?![A-Za-z/])|\b(high|low|critical|panic)\b/i;
const LETTER_FLAGS: Readonly<Record<string, string>> = {
  H: "High",
  L: "Low",
  HH: "Critical High",
  LL: "Critical Low",
};

// The first flag in the text after a value, read up to the end of its line.
function flagIn(rest: string): string | undefined {
  const line = rest.split("\n", 1)[0];
  const found = FLAG_AFTER.exec(line);
  if (!found) return undefined;
  if (found[1] && found[1] === found[1].toUpperCase()) return LETTER_FLAGS[found[1]];
  if (found[2]) return found[2].toLowerCase() === "panic" ? "Critical" : found[2][0].toUpperCase() + found[2].slice(1).toLowerCase();
  return undefined;
}

export type LabCandidate = { parsed: ParsedLabLine; modelFlag?: string };

export function readLabCandidate(line: string): LabCandidate | null {
  if (!LAB_CUE.test(line)) return null;
  const parsed = parseLabLine(line);
  if (!parsed) return null;
  return { parsed, modelFlag: flagIn(textAfterValue(line)) };
}

// How far around the grounded span the number is looked for.
const NEAR = 80;
const SOURCE_NUMBER = /(?<![\p{L}\p{N}.,])(?:\d{1,3}(?:,\d{3})+(?:\.\d+)?|\d+(?:\.\d+)?)/gu;

// Where the source prints this value nearest the span, or null when it
// prints no such number there.
function valueInSource(value: number, source: string, span: GroundSpan): number | null {
  const from = Math.max(0, span.start - NEAR);
  const window = source.slice(from, Math.min(source.length, span.end + NEAR));
  let best: { distance: number; at: number } | null = null;
  for (const found of window.matchAll(SOURCE_NUMBER)) {
    if (Number(found[0].replace(/,/g, "")) !== Math.abs(value)) continue;
    const at = from + (found.index ?? 0);
    const distance = Math.abs(at - span.start);
    if (!best || distance < best.distance) best = { distance, at };
  }
  return best ? best.at : null;
}

// The lab value of a grounded line, or null when its number is not in the source.
export function confirmLab(candidate: LabCandidate, source: string, span: GroundSpan): ScanLab | null {
  const { parsed, modelFlag } = candidate;
  const at = valueInSource(parsed.value, source, span);
  if (at === null) return null;
  const sourceFlag = flagIn(textAfterValue(source.slice(at, at + 200)));
  const printedFlag = modelFlag && modelFlag === sourceFlag ? modelFlag : undefined;
  const input = { name: parsed.analyte, value: parsed.value, unit: parsed.unit };
  let verdict = labVerdict({ ...input, printedFlag });
  // A printed flag never hides what the critical limits say of the number.
  if (printedFlag && verdict.severity !== "critical") {
    const own = labVerdict(input);
    if (own.severity === "critical") verdict = own;
  }
  return { ...parsed, verdict };
}
