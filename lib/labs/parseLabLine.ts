// Pulls an analyte, a number and a unit out of one line of report text.

export type ParsedLabLine = { analyte: string; value: number; unit: string };

// The first number not glued to a letter or digit before it, so the digits of
// names such as CO2, B12, HbA1c or T4 stay part of the name; thousands
// separators belong to the number ("1,200"). Then an optional unit, which may
// be glued to the number ("19mg/dL") or be a power of ten ("x10^3/uL").
const VALUE_AND_UNIT =
  /(?<![\p{L}\p{N}.,])(-?\d{1,3}(?:,\d{3})+(?:\.\d+)?|-?\d+(?:\.\d+)?)(?:\s*(x?10\^\d+\/[\p{L}µ]+|[\p{L}%µ/]+(?:\/[\p{L}%µ]+)?))?/u;

// A flag printed where a unit could stand is no unit ("7.1 H").
const FLAG_NOT_UNIT = /^(?:HH|LL|H|L|high|low|critical|panic)$/i;

const FLAG_WORDS = /\b(?:elevated|high|low|critical|hypo|hyper|abnormal|decreased|increased)\p{L}*/giu;

type FoundValue = { index: number; value: number; unit: string; end: number };

function findValue(line: string): FoundValue | null {
  const found = VALUE_AND_UNIT.exec(line);
  if (!found) return null;
  const numberText = found[1];
  let unit = (found[2] ?? "").trim();
  let end = found.index + found[0].length;
  if (FLAG_NOT_UNIT.test(unit)) {
    unit = "";
    end = found.index + numberText.length;
  }
  return { index: found.index, value: Number(numberText.replace(/,/g, "")), unit, end };
}

// The text after the first value and its unit, where a printed flag stands.
export function textAfterValue(line: string): string {
  const found = findValue(line);
  return found ? line.slice(found.end) : "";
}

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
  const found = findValue(line);
  if (!found || Number.isNaN(found.value)) return null;
  const analyte = analyteBefore(line.slice(0, found.index)) || analyteAfter(line.slice(found.end));
  if (!analyte) return null;
  return { analyte, value: found.value, unit: found.unit };
}
