// Finds the row of a source text that prints a lab value: the test name, the
// value and its unit standing together in one line, with the report's flag
// and reference range before or after the unit. A value printed in another
// row, or under another name, is not that row.
import type { GroundSpan } from "./grounding";
import type { ParsedLabLine } from "@/lib/labs/parseLabLine";
import { sameUnitForm } from "@/lib/labs/parsers/units";

export type LabRow = GroundSpan & {
  // Where the value cell starts in the source: one value, one finding.
  valueAt: number;
  // The flag the row prints, as a verdict reads it ("High", "Critical Low" …).
  flag?: string;
  // The unit the row prints after the value, when it has one.
  unit?: string;
  // The value as printed, with its comparator ("<0.5").
  valueText: string;
};

type Token = { bare: string; start: number; end: number };

// A unit printed with blanks around its slash ("mg / dL") is one token.
// A token starts with blanks only where they start (they are then before a slash).
const TOKEN = /(?:[^\s/]+|(?<!\s)\s*\/\s*)(?:[^\s/]+|\s*\/\s*)*/g;

// Brackets and list punctuation around a cell are no part of it.
const bareOf = (text: string) => text.replace(/^[([]+/, "").replace(/(?<![)\],;:])[)\],;:]+$/, "");

const NUMBER = /^[<>≤≥]?=?-?\d{1,3}(?:,\d{3})+(?:\.\d+)?$|^[<>≤≥]?=?-?\d+(?:\.\d+)?$/;
// The value cell, which may carry a comparator and a unit joined to it
// ("<0.01", "19mg/dL", "60 /hpf").
const VALUE_CELL = /^[<>≤≥]?=?(-?)(\d{1,3}(?:,\d{3})+(?:\.\d+)?|\d+(?:\.\d+)?)(?:\s*([\p{L}%µ/][\p{L}\p{N}%µ/^*.]*))?$/u;
const RANGE = /^[<>≤≥]=?\d|^-?\d[\d.,]*[-–]\d[\d.,]*$|^[-–]$/;
const FLAG = /^(?:HH|LL|H|L|A|high|low|critical|crit|panic|abnormal|abn|\*+)$/i;
// "m2" ends a unit printed apart from its body surface ("mL/min/1.73 m2").
const UNIT = /[/%^µ]|^(?:fl|pg|sec|secs|seconds|ratio|mmhg|index|m2|m²)$/i;
// Reference texts printed as words ("Not Estab.", "Not applicable").
const REFERENCE_WORD = /^(?:not|estab\.?|applicable)$/i;

// Words a model adds to a printed test name without naming another test.
const FILLER_WORDS = new Set(["serum", "plasma", "blood", "level", "levels", "value", "result", "of", "the"]);

const FLAG_TEXT: ReadonlyMap<string, string> = new Map([
  ["HH", "Critical High"],
  ["LL", "Critical Low"],
  ["H", "High"],
  ["L", "Low"],
  ["high", "High"],
  ["low", "Low"],
  ["critical", "Critical"],
  ["crit", "Critical"],
  ["panic", "Critical"],
]);

// A flag as printed; a lone letter counts only in capitals.
function flagText(bare: string): string | undefined {
  return FLAG_TEXT.get(bare) ?? (/^[a-z]{3,}$/i.test(bare) ? FLAG_TEXT.get(bare.toLowerCase()) : undefined);
}

const wordsOf = (text: string) => text.toLowerCase().split(/[^\p{L}\p{N}]+/u).filter(Boolean);

function tokensOf(line: string, offset: number): Token[] {
  return [...line.matchAll(TOKEN)]
    .map((found) => {
      const text = found[0].trim();
      const start = offset + (found.index ?? 0) + found[0].indexOf(text);
      return { bare: bareOf(text), start, end: start + text.length };
    })
    .filter((token) => token.bare !== "");
}

const isNumberCell = (bare: string) => NUMBER.test(bare) || RANGE.test(bare);
const isTailCell = (bare: string) =>
  isNumberCell(bare) || FLAG.test(bare) || UNIT.test(bare) || REFERENCE_WORD.test(bare);

// The tokens after the value that belong to its row: unit, flag, range, and
// the line's own unit word where it has no unit shape ("2 cm").
function tailAfter(tokens: readonly Token[], at: number, unit: string): Token[] {
  const tail: Token[] = [];
  for (let i = at + 1; i < tokens.length; i++) {
    const bare = tokens[i].bare;
    if (!isTailCell(bare) && !(unit && sameUnitForm(bare) === unit)) break;
    tail.push(tokens[i]);
  }
  return tail;
}

// The name cell before the value: back to the previous number or range.
function nameBefore(tokens: readonly Token[], at: number): Token[] {
  let from = at;
  while (from > 0 && !isNumberCell(tokens[from - 1].bare)) from--;
  return tokens.slice(from, at).filter((token) => /\p{L}/u.test(token.bare));
}

// A name printed after the value and its unit ("4.1 mmol/L potassium"), up to the next number.
function nameAfter(tokens: readonly Token[], from: number): Token[] {
  const name: Token[] = [];
  for (let i = from; i < tokens.length && !isNumberCell(tokens[i].bare); i++) name.push(tokens[i]);
  return name;
}

// The cells of the name stretch from the first that names the test, or null
// when the stretch lacks one of the test's words.
function nameCells(stretch: readonly Token[], wanted: readonly string[]): Token[] | null {
  const printed = new Set(stretch.flatMap((cell) => wordsOf(cell.bare)));
  if (!wanted.every((word) => printed.has(word))) return null;
  return stretch.slice(stretch.findIndex((cell) => wordsOf(cell.bare).some((word) => wanted.includes(word))));
}

// Each value cell of the source with the line's cells around it, found
// once per source: the value, then its cells and where it stands among them.
export type SourceRows = ReadonlyMap<number, ReadonlyArray<{ tokens: readonly Token[]; at: number }>>;

export function sourceRows(source: string): SourceRows {
  const rows = new Map<number, Array<{ tokens: readonly Token[]; at: number }>>();
  let offset = 0;
  for (const line of source.split("\n")) {
    if (/\d/.test(line)) {
      const tokens = tokensOf(line, offset);
      tokens.forEach((token, at) => {
        const cell = VALUE_CELL.exec(token.bare);
        if (!cell) return;
        const value = Number(cell[2].replace(/,/g, "")) * (cell[1] === "-" ? -1 : 1);
        rows.set(value, [...(rows.get(value) ?? []), { tokens, at }]);
      });
    }
    offset += line.length + 1;
  }
  return rows;
}

function rowAt(tokens: readonly Token[], at: number, lab: ParsedLabLine, nameWords: readonly string[]): LabRow | null {
  const valueCell = VALUE_CELL.exec(tokens[at].bare)!;
  const wanted = sameUnitForm(lab.unit);
  const tail = tailAfter(tokens, at, wanted);
  const before = nameBefore(tokens, at);
  // A value that starts its row takes the name printed after it.
  const name = nameCells(before.length > 0 ? before : nameAfter(tokens, at + 1 + tail.length), nameWords);
  if (!name) return null;
  // Joined to the value is a unit, or a flag ("95L").
  const joined = valueCell[3] ?? "";
  const glued = FLAG.test(joined) ? "" : joined;
  const printed = [glued, ...tail.map((cell) => cell.bare), ...name.map((cell) => cell.bare)];
  if (wanted && !printed.some((text) => text && sameUnitForm(text) === wanted)) return null;
  const cells = [...name, tokens[at], ...tail];
  const flag = [joined, ...tail.map((cell) => cell.bare)].map(flagText).find(Boolean);
  const printedUnit = glued || tail.find((cell) => UNIT.test(cell.bare) && !isNumberCell(cell.bare))?.bare;
  return {
    start: Math.min(...cells.map((cell) => cell.start)),
    end: Math.max(...cells.map((cell) => cell.end)),
    valueAt: tokens[at].start,
    valueText: tokens[at].bare.slice(0, tokens[at].bare.length - joined.length).trim(),
    ...(flag ? { flag } : {}),
    ...(printedUnit ? { unit: printedUnit } : {}),
  };
}

/** The first row of the source that prints this lab value under its name, or null. */
export function findLabRow(lab: ParsedLabLine, rows: SourceRows): LabRow | null {
  const nameWords = wordsOf(lab.analyte).filter((word) => !FILLER_WORDS.has(word));
  if (nameWords.length === 0) return null;
  for (const { tokens, at } of rows.get(lab.value) ?? []) {
    const row = rowAt(tokens, at, lab, nameWords);
    if (row) return row;
  }
  return null;
}
