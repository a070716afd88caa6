// One line per test: a name and a value, then in any order a unit, a printed
// flag and the reference as printed ("Glucose 19 LL mg/dL 70-99",
// "Potassium 6.9 mmol/L HH", "Nitrite Positive A Negative"). Two panels
// printed side by side share a line, so a line may hold several tests. The
// fallback layout, tried last.
import { held, judge, judgingRange, nameFlag, NUM, readNumber, type LabFlag, type ParsedLabResult } from "../labResult";
import type { NameGate } from "../personalInfo";
import { NOT_A_NAME, UNIT_PATTERN } from "./units";

const QUALITATIVE = new Set([
  "positive",
  "negative",
  "trace",
  "detected",
  "not detected",
  "reactive",
  "nonreactive",
  "non-reactive",
  "equivocal",
  "indeterminate",
]);

// A value starts a word and ends before a blank, a star or the line's end.
const VALUE = new RegExp(
  String.raw`(?<=^|\s)(?:[<>]=?[ \t]?(?:${NUM})|(?:${NUM})|Not Detected|NOT DETECTED|[A-Z][A-Za-z]+(?:-[A-Za-z]+)?)(?=\s|\*|$)`,
  "g",
);

// What may follow a value; each at most once, in any order.
const GAP = /[ \t]*/y;
const LETTER_FLAG = /(HH|LL|H|L|A)(?![\p{L}\p{N}/])/uy;
const WORD_FLAG = /(high|low|critical|abnormal|abn|crit)(?!\p{L})/iuy;
const STAR_FLAG = /\*/y;
const UNIT = new RegExp(`(${UNIT_PATTERN})`, "iy");
const REFERENCE = new RegExp(
  String.raw`[(\[]?[ \t]*(` +
    String.raw`(?:${NUM})[ \t]*[-–][ \t]*(?:${NUM})` +
    String.raw`|[<>≤≥][ \t]*(?:or[ \t]*)?=?[ \t]*(?:${NUM})` +
    String.raw`|Not Estab(?:lished|\.)?|Not Applicable|Not Detected|Negative|Non-?Reactive|None Seen` +
    String.raw`)[ \t]*[)\]]?(?![\p{L}\p{N}])`,
  "iuy",
);

// Words that head a section or a line of a report, never a test.
const NOT_TESTS = /^(?:impression|findings?|results?|comments?|notes?|history|indication|technique|conclusion|page|specimen|status|reference)$/i;
const MAX_NAME = 60;
const CONTEXT_SIDE = 100;
const CONTEXT_LIMIT = 200;

type Tail = { flag?: string; unit?: string; reference?: string; end: number };

function take(pattern: RegExp, line: string, at: number): RegExpExecArray | null {
  pattern.lastIndex = at;
  return pattern.exec(line);
}

// Reads flag, unit and reference after a value until something else comes.
function readTail(line: string, from: number): Tail {
  const tail: Tail = { end: from };
  for (;;) {
    const at = tail.end + take(GAP, line, tail.end)![0].length;
    const flag = tail.flag === undefined ? (take(LETTER_FLAG, line, at) ?? take(WORD_FLAG, line, at) ?? take(STAR_FLAG, line, at)) : null;
    if (flag) {
      tail.flag = flag[0];
      tail.end = at + flag[0].length;
      continue;
    }
    const unit = tail.unit === undefined ? take(UNIT, line, at) : null;
    if (unit) {
      tail.unit = unit[1];
      tail.end = at + unit[0].length;
      continue;
    }
    const reference = tail.reference === undefined ? take(REFERENCE, line, at) : null;
    if (reference) {
      tail.reference = reference[1];
      tail.end = at + reference[0].length;
      continue;
    }
    return tail;
  }
}

function cleanName(text: string): string {
  return text
    .replace(/^[\s\-:,•*]+/, "")
    .replace(/[\s:]+$/, "")
    .replace(/\s+/g, " ");
}

const isQualitative = (value: string) => QUALITATIVE.has(value.toLowerCase());

function printedFlag(text: string | undefined): LabFlag {
  return text === "*" ? "ABNORMAL" : nameFlag(text);
}

// A number needs a unit or a reference beside it to be a result; a word
// result ("Positive") must end its line, so that prose is never read.
function isRow(valueText: string, tail: Tail, line: string): boolean {
  if (isQualitative(valueText)) return !line.slice(tail.end).trim();
  if (readNumber(valueText) === null) return false;
  return tail.unit !== undefined || tail.reference !== undefined;
}

function nameAllowed(name: string, gate: NameGate): boolean {
  return (
    name.length >= 2 &&
    name.length <= MAX_NAME &&
    /\p{L}/u.test(name) &&
    !NOT_A_NAME.test(name) &&
    !NOT_TESTS.test(name) &&
    !gate.blocked(name)
  );
}

function contextAround(text: string, at: number, length: number): string {
  return text
    .slice(Math.max(0, at - CONTEXT_SIDE), at + length + CONTEXT_SIDE)
    .trim()
    .slice(0, CONTEXT_LIMIT);
}

function resultOf(name: string, valueText: string, tail: Tail, context: string): ParsedLabResult {
  const value = readNumber(valueText);
  const referenceText = tail.reference?.trim() ?? "";
  const range = judgingRange(referenceText);
  const bothKnown = range.limits.low !== null && range.limits.high !== null;
  const result: ParsedLabResult = {
    testName: name,
    value,
    valueText,
    unit: tail.unit ?? "",
    referenceLow: range.limits.low,
    referenceHigh: range.limits.high,
    referenceText,
    ...judge(value, range.limits, printedFlag(tail.flag)),
    context,
    confidence: bothKnown ? 0.92 : 0.8,
  };
  return range.problem ? held(result, range.problem) : result;
}

function rowsOfLine(line: string, lineAt: number, text: string, gate: NameGate): ParsedLabResult[] {
  const results: ParsedLabResult[] = [];
  let rowStart = 0;
  VALUE.lastIndex = 0;
  for (let found = VALUE.exec(line); found; found = VALUE.exec(line)) {
    const valueText = found[0].replace(/[ \t]+/g, "");
    const tail = readTail(line, found.index + found[0].length);
    if (!isRow(valueText, tail, line)) continue;
    const name = cleanName(line.slice(rowStart, found.index));
    if (nameAllowed(name, gate)) {
      const context = contextAround(text, lineAt + rowStart, tail.end - rowStart);
      results.push(resultOf(name, valueText, tail, context));
    }
    rowStart = tail.end;
    VALUE.lastIndex = tail.end;
  }
  return results;
}

export function parseHorizontal(text: string, gate: NameGate): ParsedLabResult[] {
  const results: ParsedLabResult[] = [];
  let lineAt = 0;
  for (const line of text.split("\n")) {
    results.push(...rowsOfLine(line, lineAt, text, gate));
    lineAt += line.length + 1;
  }
  return results;
}
