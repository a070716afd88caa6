// Pulls an analyte, a number and a unit out of one line of report text.

export type ParsedLabLine = { analyte: string; value: number; unit: string };

// A power-of-ten unit of a count: "x10^3/uL", "x10E3/uL", "10*3/uL", "×10⁹/L", "10³/µL".
const POWER_UNIT = String.raw`[x×]?10(?:[\^Ee*]\d+|[⁰¹²³⁴⁵⁶⁷⁸⁹]+)\/[\p{L}µ]+`;

// A unit of words per words; past its first slash a part may hold digits
// ("mL/min/1.73m2", "mg/g").
const PER_PART = String.raw`\/[\p{L}\p{N}%µ]+(?:\.\p{N}+[\p{L}\p{N}]*)?`;
const WORD_UNIT = String.raw`\/?[\p{L}%µ]+(?:${PER_PART})*`;

// The first number not glued to a letter or digit before it, so the digits of
// names such as CO2, B12, HbA1c or T4 stay part of the name; thousands
// separators belong to the number ("1,200"). Then an optional unit, which may
// be glued to the number ("19mg/dL").
const VALUE_AND_UNIT = new RegExp(
  String.raw`(?<![\p{L}\p{N}.,])(-?\d{1,3}(?:,\d{3})+(?:\.\d+)?|-?\d+(?:\.\d+)?)(?:\s*(${POWER_UNIT}|${WORD_UNIT}))?`,
  "u",
);

// A flag printed where a unit could stand is no unit ("7.1 H"). The unit may
// follow the flag ("19 LL mg/dL"); there only a unit-shaped word is taken.
const FLAG_NOT_UNIT = /^(?:HH|LL|H|L|high|low|critical|panic)$/i;
const UNIT_AFTER_FLAG = new RegExp(String.raw`^\s+(${POWER_UNIT}|[\p{L}µ]+(?:${PER_PART})+|%)(?![\p{L}\p{N}/])`, "u");

// Flag words are no part of a name, except in a compound such as
// "High-Sensitivity" or "Low-density".
const FLAG_WORDS = /\b(?:elevated|high|low|critical|hypo|hyper|abnormal|decreased|increased)\p{L}*(?!\p{L}|-\p{L})/giu;

type FoundValue = { index: number; value: number; unit: string; end: number };

function findValue(line: string): FoundValue | null {
  const found = VALUE_AND_UNIT.exec(line);
  if (!found) return null;
  const numberText = found[1];
  let unit = (found[2] ?? "").trim();
  let end = found.index + found[0].length;
  if (FLAG_NOT_UNIT.test(unit)) {
    const after = UNIT_AFTER_FLAG.exec(line.slice(end));
    unit = after ? after[1] : "";
    end = after ? end + after[0].length : found.index + numberText.length;
  }
  return { index: found.index, value: Number(numberText.replace(/,/g, "")), unit, end };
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
