import { browserLocale, decimalMark } from "./locale";
import { isWithin, outOfBoundsText, type Bounds } from "./quantities";

// What a person typed into a number box, read the way their browser's locale
// writes numbers. A text box is used instead of the browser's number box,
// which silently drops what it cannot read; here every text is either read
// as exactly one number or refused with a sentence that names the field.
// Digits of any script (Arabic-Indic "١٢٠", Devanagari, full-width) count as
// digits; the locale's decimal mark is the decimal mark, a point is read as
// one wherever it cannot be a thousands separator, and anything else (letters,
// "0x10", "1e3", thousands separators) is refused rather than guessed.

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

const ARABIC_DECIMAL = "\u066B";
const SEPARATORS = new Set([".", ",", ARABIC_DECIMAL]);
const SIGN = /^[-+\u2212]/;

function refused(sentence: (name: string) => string): NumberReading {
  return { kind: "refused", sentence };
}

/** The text read as a number in `locale` (see the module note). */
export function readTypedNumber(typed: string, locale: string = browserLocale()): NumberReading {
  const text = typed.trim();
  if (text === "") return { kind: "empty" };
  const notANumber = refused((name) => `${name} must be a number; “${text}” is not one.`);
  const negative = /^[-\u2212]/.test(text);
  let digitsBefore = "";
  let digitsAfter = "";
  const marks: string[] = [];
  for (const char of text.replace(SIGN, "")) {
    if (SEPARATORS.has(char)) marks.push(char);
    else if (isDecimalDigit(char)) {
      if (marks.length === 0) digitsBefore += asciiDigit(char);
      else digitsAfter += asciiDigit(char);
    } else return notANumber;
  }
  if (digitsBefore === "" && digitsAfter === "") return notANumber;
  if (marks.length > 1) {
    return refused((name) => `${name} takes one decimal mark and no thousands separators; “${text}” has ${marks.length} marks.`);
  }
  const mark = marks[0];
  const decimal = decimalMark(locale);
  if (mark === "," && decimal !== ",") {
    return refused((name) => `${name} is written with a decimal point here (for example 70.5); “${text}” has a comma.`);
  }
  if (mark === "." && decimal === "," && digitsBefore !== "" && digitsAfter.length === 3) {
    return refused((name) => `${name}: “${text}” could mean a thousand and more or a decimal; write decimals with a comma (for example 1,5) and no thousands separator.`);
  }
  const value = Number(`${negative ? "-" : ""}${digitsBefore || "0"}.${digitsAfter || "0"}`);
  return Number.isFinite(value) ? { kind: "number", value } : notANumber;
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
