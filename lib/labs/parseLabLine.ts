// Pulls an analyte, a number and a unit out of one line of report text.

export type ParsedLabLine = { analyte: string; value: number; unit: string };

// The first number not glued to a letter or digit before it, so the digits of
// names such as CO2, B12, HbA1c or T4 stay part of the name; then an
// optional unit.
const VALUE_AND_UNIT = /(?<![\p{L}\p{N}.])(-?\d+(?:\.\d+)?)(?:\s*([\p{L}%µ/]+(?:\/[\p{L}%µ]+)?))?/u;

const FLAG_WORDS = /\b(?:elevated|high|low|critical|hypo|hyper|abnormal|decreased|increased)\p{L}*/giu;

function analyteBefore(text: string): string {
  return text
    .replace(/[()]/g, " ")
    .replace(FLAG_WORDS, " ")
    .replace(/[^\p{L}\p{N} %/-]/gu, " ")
    .replace(/\s+/g, " ")
    .trim();
}

function analyteAfter(text: string): string {
  const words = text.replace(FLAG_WORDS, " ").match(/\p{L}[\p{L} ]{1,30}/u);
  return words ? words[0].trim() : "";
}

export function parseLabLine(line: string): ParsedLabLine | null {
  const found = VALUE_AND_UNIT.exec(line);
  if (!found) return null;
  const value = Number(found[1]);
  if (Number.isNaN(value)) return null;
  const unit = (found[2] ?? "").trim();
  const analyte =
    analyteBefore(line.slice(0, found.index)) || analyteAfter(line.slice(found.index + found[0].length));
  if (!analyte) return null;
  return { analyte, value, unit };
}
