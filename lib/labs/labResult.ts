// The lab results the report parsers produce, and the rules they share:
// reading numbers and ranges, naming flags, judging against the range, the
// typo marks and the order results are returned in.
import { wordFlag } from "./flagWords";
import { explainedMarks } from "./footnotes";
import { labTypoCheck } from "./labVerdict";
import { memoized } from "./memo";
import { nameOfNoTest } from "./namesNoTest";
import { isVitalSign } from "./vitalSigns";
import type { PrintedSection } from "./parsers/fluids";

export type LabFlag = "" | "L" | "LL" | "H" | "HH" | "CRITICAL" | "ABNORMAL";

export type ParsedLabResult = {
  testName: string;
  value: number | null;
  valueText: string;
  unit: string;
  referenceLow: number | null;
  referenceHigh: number | null;
  referenceText: string;
  flag: LabFlag;
  isAbnormal: boolean;
  context: string;
  confidence: number;
  date?: string;
  // Set when the row could not be read with confidence: it goes to the
  // review as printed, with no flag of ours, and says why.
  heldReason?: string;
  // Held because the date of its own draw cannot be read: it is dated by no other draw's.
  undatedDraw?: true;
  // A row of no result ("QNS", "TNP", "Cancelled"): a note on the report, not a result to store.
  noResult?: true;
  // The section of the report it is printed in, until the report's results are named by their sections.
  section?: PrintedSection;
  needs_typo_check?: true;
  typo_check_reason?: string;
  typo_check_severity?: "critical" | "extreme";
};

// A decimal number: thousands separators allowed ("1,200", and in lakhs as
// Indian reports group them, "1,50,000"), and a decimal comma where the
// report prints one ("11,4", "0,125"). A comma before three digits after a
// leading 1-9 is read as a thousands separator.
const THOUSANDS = String.raw`(?:[1-9]\d{0,2}(?:,\d{3})+|[1-9]\d?(?:,\d{2})+,\d{3})(?:\.\d+)?`;
const DECIMAL_COMMA = String.raw`\d+,\d+`;
// Groups of three digits set apart by a narrow or thin blank, as typeset numbers group thousands ("250 000").
const BLANK_GROUPED = String.raw`[1-9]\d{0,2}(?:[\u202F\u2009]\d{3})+(?:[.,]\d+)?`;
export const NUM = String.raw`${BLANK_GROUPED}|${THOUSANDS}|${DECIMAL_COMMA}|\d+(?:\.\d+)?`;
/** The words between the limits of a range in the languages reports are written in ("12,0 a 15,5", "3,5 bis 5,1", "4 tot 10"). */
export const RANGE_WORDS = "a|à|bis|tot";
/** The words before a range's one limit in those languages: an upper ("Up to 40", "bis 35", "inférieur à 5"), a lower ("supérieur à 60"). */
export const BELOW_WORDS = String.raw`[Uu]p[ \t]+to|[Ll]ess[ \t]+than|[Bb]is|[Hh]asta|[Jj]usqu['’]à|[Ff]ino[ \t]+a|[Aa]té|[Ii]nf[ée]rieur[ \t]+à|[Mm]enor[ \t]+(?:de|que)|[Ii]nferior[ \t]+a|[Mm]inore[ \t]+di|[Kk]leiner[ \t]+als|[Дд]о|[Мм]енее|[Мм]еньше`;
/** A range written with words on both sides of its first limit ("between 20 and 200", "de 20 à 200", "von 20 bis 200"). */
export const WORDED_RANGE = String.raw`(?:[Bb]etween|[Ee]ntre|[Tt]ra|[Zz]wischen|[Dd]e|[Vv]on|[Vv]an|[Оо]т)[ \t]+(${NUM})[ \t]+(?:and|y|e|und|à|a|bis|tot|до)[ \t]+(${NUM})`;
export const ABOVE_WORDS = String.raw`[Gg]reater[ \t]+than|[Mm]ore[ \t]+than|[Ss]up[ée]rieur[ \t]+à|[Mm]ayor[ \t]+(?:de|que)|[Ss]uperior[ \t]+a|[Mm]aggiore[ \t]+di|[Gg]rößer[ \t]+als|[Бб]олее|[Бб]ольше`;
/** The words after a range's one limit, as Japanese and Korean print it ("0.14以下", "60 이상"): an upper, a lower. */
export const UPPER_AFTER = "以下|未満|이하|미만";
export const LOWER_AFTER = "以上|이상";
const THOUSANDS_NUMBER = new RegExp(String.raw`^-?${THOUSANDS}$`);

// A decimal comma no thousands separator could be ("4,5", "0,125", "12,50"),
// and a decimal point that is no part of a date ("4.5" but not "12.03.2026").
const PLAIN_DECIMAL_COMMA = /(?<![\d.,])(?:0,\d+|\d+,\d{1,2}|\d+,\d{4,})(?![\d,])/;
// Groups of three digits after points ("7.800", "150.000"): thousands where
// decimals are written with a comma, else decimals ("1.015").
const POINT_GROUPED = String.raw`(?<![\d.,])[1-9]\d{0,2}(?:\.\d{3})+(?![\d.])`;
// A count in scientific notation ("1.2E+05") says nothing of how the report writes its decimals.
const DECIMAL_POINT = new RegExp(String.raw`(?<![\d.,])(?!${POINT_GROUPED})\d+\.\d+(?![\d.,]|[Ee][+-]?\d)`);
const POINT_GROUPED_NUMBER = new RegExp(POINT_GROUPED);

/** Whether a report writes its decimals with a comma: some plainly, none with a point. */
export function writesDecimalCommas(text: string): boolean {
  return PLAIN_DECIMAL_COMMA.test(text) && !DECIMAL_POINT.test(text);
}

// Set while a report that writes decimal commas is read: there "1,025" (a
// specific gravity) is one point zero two five, not a thousand and twenty-five.
let commaDecimals = false;
// And the marks it explains in footnotes or a legend ("# Repeated", "D = Delta").
let explained: ReadonlySet<string> = new Set();

// A report is read in turns (its tables, then the sentences beside them):
// how the last one writes its numbers and marks is kept for the next turn.
let lastReport: { text: string; commaDecimals: boolean; explained: ReadonlySet<string> } | undefined;

/** Runs `read` with the numbers of the report `text` read as that report writes them, and its marks as it explains them. */
export function readingReport<T>(text: string, read: () => T): T {
  const before = { commaDecimals, explained };
  if (lastReport?.text !== text) lastReport = { text, commaDecimals: writesDecimalCommas(text), explained: explainedMarks(text) };
  ({ commaDecimals, explained } = lastReport);
  try {
    return read();
  } finally {
    ({ commaDecimals, explained } = before);
  }
}

/** Whether a token after a value is a mark the report being read explains ("#", "(a)", "D"). */
export const isExplainedMark = (token: string) => explained.has(token.trim());

/**
 * Whether a text prints a number with points between groups of three digits
 * in a report that writes decimals with a comma: "7.800" may be seven
 * thousand eight hundred, or a density of seven point eight.
 */
export const mayGroupThousandsWithPoints = (text: string) => commaDecimals && POINT_GROUPED_NUMBER.test(text);

// A cell of nothing but numbers, or a range of them, grouped by blanks ("7 800", "150 000 - 400 000").
const GROUPED_NUMBER = String.raw`(?:0|[1-9]\d{0,2}(?:[ \u00A0]\d{3})*)(?:,\d+)?`;
const BLANK_GROUPED_CELL = new RegExp(String.raw`^(?:[<>≤≥]=?[ \u00A0]?)?${GROUPED_NUMBER}(?:[ \u00A0]?[-–][ \u00A0]?${GROUPED_NUMBER})?$`);
const GROUPING_BLANK = /(\d)[ \u00A0](?=\d{3}(?!\d))/g;

/**
 * A table cell's text with the blanks that group its numbers' thousands set
 * as the narrow blank typeset numbers are grouped with, so that each reads
 * as one number: only in a report that writes decimals with a comma, where
 * a blank is the one mark thousands can be grouped with, and only in a cell
 * of nothing but numbers or a range of them ("7 800", "150 000 - 400 000").
 */
export function blankGroupedCell(text: string): string {
  if (!commaDecimals || !/\d[ \u00A0]\d{3}/.test(text) || !BLANK_GROUPED_CELL.test(text.trim())) return text;
  return text.replace(GROUPING_BLANK, "$1\u202F");
}

function numberOf(text: string): number | null {
  if (mayGroupThousandsWithPoints(text)) return null;
  // A comparator stands before the number; a blank inside it only groups thousands ("1 200").
  const bare = text
    .trim()
    .replace(/^(?:[<>]=?|=)\s*/, "")
    .replace(/(\d)[ \u202F\u2009](?=\d{3}(?!\d))/g, "$1");
  const grouped = !commaDecimals && THOUSANDS_NUMBER.test(bare);
  const cleaned = grouped ? bare.replace(/,/g, "") : bare.replace(/^(-?\d+),(\d+)((?:[Ee][+-]?\d{1,3})?)$/, "$1.$2$3");
  if (!/^-?\d+(?:\.\d+)?(?:[Ee][+-]?\d{1,3})?$/.test(cleaned)) return null;
  return Number(cleaned);
}

// Each check of a row reads its values again: each is read once for either way of writing decimals.
const NUMBERS = { commas: memoized(numberOf), points: memoized(numberOf) };

/** The number of a printed value ("<0.5", "1,200", "11,4"), or null. */
export function readNumber(text: string): number | null {
  return NUMBERS[commaDecimals ? "commas" : "points"](text);
}

export type RangeLimits = { low: number | null; high: number | null };

// A limit may be negative ("-2.0 - 2.0" for a base excess); a minus right after a digit is the dash between them.
const BETWEEN = new RegExp(String.raw`(?<![\d.,])(-?(?:${NUM}))(?:\s*(?:[-–~～〜]|\bto\b)\s*|\s+(?:${RANGE_WORDS})\s+)(-?(?:${NUM}))`, "i");
const WORDED_BETWEEN = new RegExp(`(?<!\\p{L})${WORDED_RANGE}`, "u");
const BELOW = new RegExp(String.raw`(?:<\s*(?:or\s*)?=?|≤|(?<!\p{L})(?:${BELOW_WORDS})\s)\s*(${NUM})|(?<![\d.,])(${NUM})[ \t]*(?:${UPPER_AFTER})`, "iu");
const ABOVE = new RegExp(String.raw`(?:>\s*(?:or\s*)?=?|≥|(?<!\p{L})(?:${ABOVE_WORDS})\s)\s*(${NUM})|(?<![\d.,])(${NUM})[ \t]*(?:${LOWER_AFTER})`, "iu");

/** Low and high of a printed range: "3.5-5.1", "0.1 to 1.2", "<200", "≤0.04", "Up to 40", "до 5,0", "0.14以下" or ">60" (also "> or = 60", "≥60"); none for a titer. */
function readRange(printed: string): RangeLimits {
  // A titer ("<1:80") has no limits to judge a number by.
  if (/\d\s*:\s*\d/.test(printed)) return { low: null, high: null };
  // The numbers of a group's label ("Age 20-39: <130") are no limits.
  const text = printed.replace(/^\s*\p{L}[^:]*:\s*/u, "");
  const between = BETWEEN.exec(text) ?? WORDED_BETWEEN.exec(text);
  if (between) return { low: readNumber(between[1]), high: readNumber(between[2]) };
  const below = BELOW.exec(text);
  if (below) return { low: null, high: readNumber(below[1] ?? below[2]) };
  const above = ABOVE.exec(text);
  if (above) return { low: readNumber(above[1] ?? above[2]), high: null };
  return { low: null, high: null };
}

/**
 * The limits of a printed range to judge by. A range printed high to low
 * ("150-12") is kept as text only: judging by it would invent a flag.
 */
export function judgingRange(text: string): { limits: RangeLimits; problem?: string } {
  const limits = readRange(text);
  if (limits.low !== null && limits.high !== null && limits.low > limits.high) {
    return { limits: { low: null, high: null }, problem: `its reference range reads high to low (${text.trim()})` };
  }
  return { limits };
}

const HELD_CONFIDENCE = 0.5;

/**
 * A row held for the review with the reason why. It keeps the value and the
 * flag it was printed with: callers judge it by no range of ours.
 */
export function held(result: ParsedLabResult, reason: string): ParsedLabResult {
  return { ...result, heldReason: reason, confidence: HELD_CONFIDENCE };
}

const FLAG_NAMES: Readonly<Record<string, LabFlag>> = {
  LL: "LL",
  LLOW: "LL",
  CL: "LL",
  "CRITICAL LOW": "LL",
  "PANIC LOW": "LL",
  LOW: "L",
  LO: "L",
  L: "L",
  HH: "HH",
  CH: "HH",
  "CRITICAL HIGH": "HH",
  "PANIC HIGH": "HH",
  HIGH: "H",
  HI: "H",
  H: "H",
  CRITICAL: "CRITICAL",
  CRIT: "CRITICAL",
  PANIC: "CRITICAL",
  AA: "CRITICAL",
  ABNORMAL: "ABNORMAL",
  ABN: "ABNORMAL",
  A: "ABNORMAL",
};

// An arrow ("↑", "▼") points the way, doubled for a critical value.
function arrowFlag(printed: string): LabFlag | undefined {
  const arrows = /^(?:([↑▲])|([↓▼]))(\1|\2)?$/u.exec(printed);
  return arrows ? (((arrows[1] ? "H" : "L").repeat(arrows[3] ? 2 : 1)) as LabFlag) : undefined;
}

// A flag letter beside an arrow ("H↑", "↓L"): the letter names it when the arrow points its way.
const LETTER_AND_ARROW = /^(?:(HH|LL|H|L)\s?([↑▲↓▼]{1,2})|([↑▲↓▼]{1,2})\s?(HH|LL|H|L))$/iu;

function letteredArrowFlag(printed: string): LabFlag | undefined {
  const found = LETTER_AND_ARROW.exec(printed);
  if (!found) return undefined;
  const letters = (found[1] ?? found[4]).toUpperCase();
  return arrowFlag(found[2] ?? found[3])?.[0] === letters[0] ? FLAG_NAMES[letters] : "";
}

/**
 * A printed flag in the house form, in any printed form: brackets and stars
 * around it are no part of it ("(H)", "[L]", "*H*", "H*"); stars, "!" or
 * plus signs alone mark the result abnormal ("**", "++", "(+)"); an arrow
 * points the way; a word names it in any of the report languages
 * ("slightly high", "erhöht", "bajo"). Unknown texts give no flag.
 */
export function nameFlag(text: string | undefined): LabFlag {
  const printed = (text ?? "").trim();
  if (/^(?:\*+|!+|\+{1,3}|\(\+{1,3}\)|\[\+{1,3}\])$/.test(printed)) return "ABNORMAL";
  const pointed = arrowFlag(printed) ?? letteredArrowFlag(printed);
  if (pointed !== undefined) return pointed;
  const bare = printed.replace(/^[([*!\s]+|[)\]*!\s]+$/g, "").replace(/\s+/g, " ");
  return FLAG_NAMES[bare.toUpperCase()] ?? wordFlag(bare) ?? "";
}

/** The comparator a bound value starts with ("<0.5", "≥ 60"), or "" for a plain value. */
export type ValueBound = "" | "<" | "<=" | ">" | ">=";

export function boundOf(valueText: string): ValueBound {
  const match = /^\s*(?:([<>])\s*(=?)|([≤≥]))/.exec(valueText);
  if (!match) return "";
  if (match[3]) return match[3] === "≤" ? "<=" : ">=";
  return (match[1] + match[2]) as ValueBound;
}

// Where a value lies against the range. A bound ("<1.0", ">60") says only
// on which side of its number the value lies, so it is out of range only
// when that whole side is.
export function sideOfRange(value: number, bound: ValueBound, limits: RangeLimits): "" | "L" | "H" {
  const { low, high } = limits;
  if (!bound) return low !== null && value < low ? "L" : high !== null && value > high ? "H" : "";
  const inclusive = bound.endsWith("=");
  if (bound.startsWith("<")) return low !== null && (inclusive ? value < low : value <= low) ? "L" : "";
  return high !== null && (inclusive ? value > high : value >= high) ? "H" : "";
}

function printedSide(valueText: string, limits: RangeLimits): "" | "L" | "H" {
  const value = readNumber(valueText);
  return value === null ? "" : sideOfRange(value, boundOf(valueText), limits);
}

/** A set flag makes a printed value abnormal; without one the range decides. */
export function judge(valueText: string, limits: RangeLimits, flag: LabFlag): { flag: LabFlag; isAbnormal: boolean } {
  if (flag) return { flag, isAbnormal: true };
  const side = printedSide(valueText, limits);
  return { flag: side, isAbnormal: side !== "" };
}

function withTypoMark(result: ParsedLabResult): ParsedLabResult {
  const check = labTypoCheck({
    value: result.value,
    testName: result.testName,
    unit: result.unit,
    valueText: result.valueText,
    referenceLow: result.referenceLow,
    referenceHigh: result.referenceHigh,
  });
  if (check.ok) return result;
  return { ...result, needs_typo_check: true, typo_check_reason: check.reason, typo_check_severity: check.severity };
}

// A file whose text was decoded wrongly before it reached us prints the
// replacement character where a letter was ("H\uFFFDmoglobin", "\uFFFDmol/L"):
// such a row is not as the report printed it.
const REPLACEMENT = "\uFFFD";
const LOST_CHARACTER = `it prints a character that was lost before the file was saved ("${REPLACEMENT}")`;
function withLostCharacters(result: ParsedLabResult): ParsedLabResult {
  const lost = [result.testName, result.valueText, result.unit, result.referenceText].some((text) => text?.includes(REPLACEMENT));
  return lost && !result.heldReason ? held(result, LOST_CHARACTER) : result;
}

// A name printing a date or a decimal number beside another number ("Kalium 2025-03-12",
// "Potassium 5.9 14.03.", "Potassium reference 3.5 - 4.5") took in another draw's value, a
// range or a date: no test is named so, and its value may not be the one read.
const NUMBERS_IN_NAME = /\d{4}-\d\d?-\d\d?|\d\d?[./]\d\d?[./](?:\d{2,4})?(?!\d)|\d[.,]\d+ ?[-–\s] ?\d/;
const NAME_OF_NUMBERS = "its name prints a date or a number beside a value, which may be another draw's or a range";
function withNumbersInName(result: ParsedLabResult): ParsedLabResult {
  return !result.heldReason && NUMBERS_IN_NAME.test(result.testName) ? held(result, NAME_OF_NUMBERS) : result;
}

// A value an arrow leads to or from another number on its line ("HbA1c 6.1% (Jan) → 5.8% (Apr)"), as
// notes give a test's course: of the line's draws, which one the row stands for cannot be told.
const COURSE_ARROW = String.raw`(?:→|⟶|➔|⇒|->|=>)`;
const ARROW_TO_NUMBER = new RegExp(String.raw`^[^\n\d]{0,24}?${COURSE_ARROW}[ \t]*[<>≤≥]?[ \t]*\d`, "u");
const NUMBER_TO_ARROW = new RegExp(String.raw`\d[^\n\d]{0,24}?${COURSE_ARROW}[^\n\d]{0,24}$`, "u");
const COURSE = "its line gives the test's course, a value after another, and which draw it stands for cannot be told";
function withNameOfNoTest(result: ParsedLabResult): ParsedLabResult {
  const reason = result.heldReason ? undefined : nameOfNoTest(result.testName);
  return reason ? held(result, reason) : result;
}

function withCourse(result: ParsedLabResult): ParsedLabResult {
  const at = result.heldReason || !result.valueText ? -1 : result.context.indexOf(result.valueText);
  if (at < 0) return result;
  const [before, after] = [result.context.slice(Math.max(0, at - 48), at), result.context.slice(at + result.valueText.length, at + result.valueText.length + 48)];
  return ARROW_TO_NUMBER.test(after) || NUMBER_TO_ARROW.test(before) ? held(result, COURSE) : result;
}

/** Vital signs left out, lost characters held, names of numbers, of goals and comparisons, and courses held, typo marks, then abnormal results first, each group by test name. */
export function finishResults(results: readonly ParsedLabResult[]): ParsedLabResult[] {
  return results.filter((result) => !isVitalSign(result.testName)).map(withLostCharacters).map(withNumbersInName).map(withNameOfNoTest).map(withCourse).map(withTypoMark).sort((a, b) => {
    if (a.isAbnormal !== b.isAbnormal) return a.isAbnormal ? -1 : 1;
    return a.testName.toLowerCase().localeCompare(b.testName.toLowerCase());
  });
}

/** "YYYY-MM-DD" of month, day and year texts; a two-digit year above 50 is 19xx. */
export function isoDate(month: string, day: string, year: string): string {
  const fullYear = year.length <= 2 ? (Number(year) > 50 ? "19" : "20") + year.padStart(2, "0") : year;
  return `${fullYear}-${month.padStart(2, "0")}-${day.padStart(2, "0")}`;
}
