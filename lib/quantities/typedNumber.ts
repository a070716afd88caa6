import { browserLocale, decimalMark, groupMark, groupsByTwo } from "./locale";
import { isWithin, outOfBoundsText, type Bounds } from "./quantities";

// What a person typed into a number box, read the way their browser's locale
// writes numbers. A text box is used instead of the browser's number box,
// which silently drops what it cannot read; here every text is either read
// as exactly one number or refused with a sentence that names the field.
// Digits of any script (Arabic-Indic "١٢٠", Devanagari, full-width) count as
// digits. A number may carry thousands separators where they stand in groups
// ("1.234,5" in de-DE, "1 234,5" with any blank, "1,234.5" in en-US); the
// locale's decimal mark is the decimal mark, and a point is one wherever it
// cannot be a thousands separator. A lone separator that could be either
// ("1,234" in en-US, "1.234" in de-DE) is refused as unclear, and anything
// else (letters, "0x10", "1e3", marks out of place) is refused rather than
// guessed.

/** The text read: empty, a number, or refused with the sentence for a field's name. */
export type NumberReading = { kind: "empty" } | { kind: "number"; value: number } | { kind: "refused"; sentence: (name: string) => string };

const isDecimalDigit = (char: string) => /^\p{Nd}$/u.test(char);

/**
 * The ASCII digit of a decimal digit of any script. Unicode encodes each
 * script's digits as a run of ten from zero, so the digit is its distance
 * from the start of its run, counted in tens.
 */
function asciiDigit(char: string): string {
  const code = char.codePointAt(0) ?? 0;
  let start = code;
  while (isDecimalDigit(String.fromCodePoint(start - 1))) start -= 1;
  return String((code - start) % 10);
}

/** A text with the decimal digits of every script written as ASCII digits ("١٢٠" is "120"). */
export const asciiDigits = (text: string): string => text.replace(/\p{Nd}/gu, asciiDigit);

const BLANK = " ";
const ARABIC_DECIMAL = "\u066B";
const ARABIC_THOUSANDS = "\u066C";
/** Marks written in more than one way, as the one this reader compares: every blank, both apostrophes, full-width marks and signs. */
const SAME_MARK: Record<string, string> = {
  "\u00A0": BLANK,
  "\u2007": BLANK,
  "\u2009": BLANK,
  "\u202F": BLANK,
  "\u2019": "'",
  "\uFF0E": ".",
  "\uFF0C": ",",
  "\uFF0B": "+",
  "\uFF0D": "-",
  "\u2212": "-",
};
const DECIMAL_MARKS = new Set([".", ",", ARABIC_DECIMAL]);
const SEPARATORS = new Set([...DECIMAL_MARKS, BLANK, "'", ARABIC_THOUSANDS]);

/** A number as typed: its digit runs and the separators between them. */
type Pieces = { negative: boolean; runs: string[]; marks: string[] };

/** The pieces of a text, or undefined when it holds anything but a sign, digits and separators. */
function piecesOf(text: string): Pieces | undefined {
  const chars = [...text].map((char) => SAME_MARK[char] ?? char);
  const negative = chars[0] === "-";
  if (chars[0] === "-" || chars[0] === "+") chars.shift();
  const pieces: Pieces = { negative, runs: [""], marks: [] };
  for (const char of chars) {
    if (isDecimalDigit(char)) pieces.runs[pieces.runs.length - 1] += asciiDigit(char);
    else if (SEPARATORS.has(char)) {
      pieces.marks.push(char);
      pieces.runs.push("");
    } else return undefined;
  }
  return pieces.runs.some((run) => run !== "") ? pieces : undefined;
}

type Writing = { decimal: string; groups: Set<string>; byTwo: boolean };
// Every box reads its text on each render: each locale's marks are looked up once.
const WRITINGS = new Map<string, Writing>();

/** How the locale writes a number: its decimal mark, the marks that may separate thousands, and whether it groups by two above the thousands (en-IN). */
function writingOf(locale: string): Writing {
  const known = WRITINGS.get(locale);
  if (known) return known;
  const decimal = decimalMark(locale);
  const group = groupMark(locale);
  const groups = new Set([BLANK, SAME_MARK[group] ?? group]);
  // Where the decimal mark is a comma, a point separates thousands, and the other way round.
  if (decimal === ",") groups.add(".");
  if (decimal === ".") groups.add(",");
  const writing = { decimal, groups, byTwo: groupsByTwo(locale) };
  WRITINGS.set(locale, writing);
  return writing;
}

/** Whether digit runs stand as thousands groups do: 1 to 3 digits without a leading zero, then groups of three (or of two, then three, where the locale groups so). */
function isGrouped(runs: string[], byTwo: boolean): boolean {
  const [first, ...rest] = runs;
  if (rest.length === 0 || first === "" || first.length > 3 || first.startsWith("0")) return false;
  const last = rest[rest.length - 1];
  const middle = rest.slice(0, -1).map((run) => run.length);
  if (last.length !== 3) return false;
  return middle.every((n) => n === 3) || (byTwo && first.length <= 2 && middle.every((n) => n === 2));
}

/** The runs read as thousands groups when every mark between them is one mark the locale separates thousands with. */
function asGroups(runs: string[], marks: string[], groups: Set<string>, byTwo: boolean): boolean {
  return marks.length > 0 && marks.every((mark) => mark === marks[0] && groups.has(mark)) && isGrouped(runs, byTwo);
}

function refused(sentence: (name: string) => string): NumberReading {
  return { kind: "refused", sentence };
}

/** The text read as a number in `locale` (see the module note). */
export function readTypedNumber(typed: string, locale: string = browserLocale()): NumberReading {
  const text = typed.trim();
  if (text === "") return { kind: "empty" };
  const notANumber = refused((name) => `${name} must be a number; “${text}” is not one.`);
  const pieces = piecesOf(text);
  if (!pieces) return notANumber;
  const { runs, marks } = pieces;
  const { decimal, groups, byTwo } = writingOf(locale);
  const number = (whole: string[], fraction = "") => {
    const value = Number(`${pieces.negative ? "-" : ""}${whole.join("") || "0"}.${fraction || "0"}`);
    return Number.isFinite(value) ? ({ kind: "number", value } as const) : notANumber;
  };
  if (marks.length === 0) return number(runs);

  // Read with the last mark as the decimal mark: it stands once, after any thousands groups.
  const last = marks[marks.length - 1];
  const whole = runs.slice(0, -1);
  const before = marks.slice(0, -1);
  const asDecimal = DECIMAL_MARKS.has(last) && !before.includes(last) && (before.length === 0 || asGroups(whole, before, groups, byTwo));
  const allGroups = asGroups(runs, marks, groups, byTwo);

  if (allGroups && asDecimal && last !== decimal) {
    const sign = pieces.negative ? "-" : "";
    const [thousands, fraction] = [`${sign}${runs.join("")}`, `${sign}${whole.join("")}${decimal}${runs[runs.length - 1]}`];
    return refused((name) => `${name}: “${text}” could mean ${thousands} or ${fraction}; write it as one of these.`);
  }
  if (allGroups && !asDecimal) return number(runs);
  if (asDecimal && last === "," && decimal !== ",") {
    return refused((name) => `${name} is written with a decimal point here (for example 70.5); “${text}” has a comma.`);
  }
  if (asDecimal) return number(whole, runs[runs.length - 1]);
  if (marks.every((mark) => mark === BLANK || mark === "'")) return notANumber;
  return refused((name) => `${name}: “${text}” has marks where neither a decimal mark nor thousands separators can stand; write it as digits with one decimal mark (for example 1234${decimal}5).`);
}

/** The number a typed text holds; undefined when it is empty or refused. */
export function typedNumberValue(typed: string, locale?: string): number | undefined {
  const reading = readTypedNumber(typed, locale);
  return reading.kind === "number" ? reading.value : undefined;
}

/** The sentence refusing what was typed into the box called `name`; undefined when it reads (or is empty). */
export function typedNumberProblem(name: string, typed: string, locale?: string): string | undefined {
  const reading = readTypedNumber(typed, locale);
  return reading.kind === "refused" ? reading.sentence(name) : undefined;
}

/**
 * Why a required box's text cannot be saved as a number between `bounds`:
 * empty, refused, or outside them, as one sentence; undefined when it can.
 */
export function requiredNumberProblem(name: string, typed: string, bounds: Bounds, locale?: string): string | undefined {
  const reading = readTypedNumber(typed, locale);
  if (reading.kind === "empty") return `${name} is needed.`;
  if (reading.kind === "refused") return reading.sentence(name);
  return isWithin(reading.value, bounds) ? undefined : outOfBoundsText(name, bounds, reading.value, locale);
}

/** Two numbers typed with a slash between them ("120/80"): empty, the pair, or refused with the sentence for a field's name. */
export type PairReading = { kind: "empty" } | { kind: "pair"; values: [number, number] } | { kind: "refused"; sentence: (name: string) => string };

const SLASH = /[/\uFF0F]/;

/** A reading written as two numbers with a slash between them, each read as a number box reads it. */
export function readTypedPair(typed: string, locale: string = browserLocale()): PairReading {
  const text = typed.trim();
  if (text === "") return { kind: "empty" };
  const notAPair: PairReading = {
    kind: "refused",
    sentence: (name) => `${name} is written as two numbers with a slash between them (for example 120/80); “${text}” is not.`,
  };
  const parts = text.split(SLASH);
  if (parts.length !== 2) return notAPair;
  const [first, second] = parts.map((part) => readTypedNumber(part, locale));
  if (first.kind === "refused") return first;
  if (second.kind === "refused") return second;
  return first.kind === "number" && second.kind === "number" ? { kind: "pair", values: [first.value, second.value] } : notAPair;
}
