// What a person types into the review's value and reference boxes, read the
// way their locale writes numbers (see `readTypedNumber`), not the way a
// printed report does: in a decimal-comma locale "5,4" is five point four,
// where the printed reading would take the comma for a thousands separator.
import { judgingRange, type RangeLimits } from "@/lib/labs/labResult";
import { readTypedNumber, type NumberReading } from "@/lib/quantities/typedNumber";
import { labTypoCheck } from "@/lib/labs/labVerdict";
import { referenceRangeProblem, withAutoFlag } from "@/lib/records/labs/labReport";
import type { ReviewLab } from "./saveGate";

const COMPARATOR = String.raw`(?:<=|>=|[<>≤≥])`;
// A result printed without a number of its own: a titer ("1:80") or a grade ("2+").
const TITER_OR_GRADE = /^(?:1\s?:\s?\d+|[1-4]\+)$/;
const DIGIT = /\p{Nd}/u;

// Digits and marks, with blanks and apostrophes inside where thousands are separated ("150 000").
const TYPED_NUMBER = String.raw`[-\u2212]?[\p{Nd}.,\u066B](?:[\p{Nd}.,\u066B\u066C'\u2019 \u00A0\u2009\u202F]*[\p{Nd}.,\u066B])?`;
const UNIT_AFTER = String.raw`(?:\s+[\p{L}µ%/].*)?`;
const TYPED_BETWEEN = new RegExp(String.raw`^(${TYPED_NUMBER})\s*(?:[-–]|to)\s*(${TYPED_NUMBER})${UNIT_AFTER}$`, "iu");
const TYPED_SIDE = new RegExp(String.raw`^(${COMPARATOR})\s*(${TYPED_NUMBER})${UNIT_AFTER}$`, "u");

/** A typed value: its number (also of a bound such as "<0.5"), or the sentence refusing it. */
export type TypedLabValue = { value: number | null; problem?: string };

/**
 * A number, a bound, a word ("Positive"), a titer or a grade is a value; a
 * text with digits that reads as none of these ("5.4 mmol/L", "1,200" where a
 * point is the decimal mark) is refused, so that it is not kept as a word.
 */
export function typedLabValue(typed: string, locale?: string): TypedLabValue {
  const text = typed.trim().replace(new RegExp(`^${COMPARATOR}\\s*`), "");
  const reading = readTypedNumber(text, locale);
  if (reading.kind === "number") return { value: reading.value };
  if (reading.kind === "empty" || !DIGIT.test(text) || TITER_OR_GRADE.test(text)) return { value: null };
  return { value: null, problem: reading.sentence("Value") };
}

/** The limits of a typed reference, or the sentence refusing it. */
export type TypedLabReference = { limits: RangeLimits; problem?: string };

const NO_LIMITS: RangeLimits = { low: null, high: null };

function limitsOf(readings: readonly NumberReading[], limits: (values: number[]) => RangeLimits): TypedLabReference {
  const refused = readings.find((r) => r.kind === "refused");
  if (refused?.kind === "refused") return { limits: NO_LIMITS, problem: refused.sentence("Reference range") };
  return { limits: limits(readings.map((r) => (r.kind === "number" ? r.value : Number.NaN))) };
}

/**
 * A typed range "3,5-5,1", "<200" or ">60" (a unit may follow) read number by
 * number; a range typed high to low is refused, as it would flag every value
 * wrongly. Anything else ("Negative", "> or = 60") is read as printed.
 */
export function typedLabReference(typed: string, locale?: string): TypedLabReference {
  const text = typed.trim();
  const between = TYPED_BETWEEN.exec(text);
  if (between) {
    const read = limitsOf([readTypedNumber(between[1], locale), readTypedNumber(between[2], locale)], ([low, high]) => ({ low, high }));
    const upsideDown = referenceRangeProblem(read.limits.low, read.limits.high);
    return upsideDown ? { limits: NO_LIMITS, problem: upsideDown } : read;
  }
  const side = TYPED_SIDE.exec(text);
  if (side) {
    const below = side[1].startsWith("<") || side[1] === "≤";
    return limitsOf([readTypedNumber(side[2], locale)], ([bound]) => (below ? { low: null, high: bound } : { low: bound, high: null }));
  }
  return { limits: judgingRange(text).limits };
}

/** The review's boxes whose typed text is read as numbers. */
export type TypedLabBox = keyof NonNullable<ReviewLab["_refused"]>;

/**
 * The flag the document printed for a row as read: a held row is judged by
 * no range, so its flag is printed; a row read with confidence carries the
 * range's verdict unless a printed flag said otherwise.
 */
function printedFlagOf(lab: ReviewLab): string {
  return lab.flag !== withAutoFlag(lab).flag ? lab.flag : "";
}

/**
 * The row judged again as it stands: its printed flag while its value is the
 * one printed, else the range's verdict; and the "Verify reading" mark of
 * the value now, or none.
 */
function judgedAgain(lab: ReviewLab, read: NonNullable<ReviewLab["_read"]>): Partial<ReviewLab> {
  const unchanged = lab.value_text.trim() === read.value_text.trim();
  const { flag, is_abnormal } = withAutoFlag(lab, unchanged ? read.printedFlag : "");
  const check = labTypoCheck({
    value: lab.value,
    testName: lab.test_name,
    unit: lab.unit,
    valueText: lab.value_text,
    referenceLow: lab.reference_low,
    referenceHigh: lab.reference_high,
  });
  const mark = check.ok
    ? { needs_typo_check: undefined, typo_check_reason: undefined, typo_check_severity: undefined }
    : { needs_typo_check: true, typo_check_reason: check.reason, typo_check_severity: check.severity };
  return { _read: read, flag, is_abnormal, ...mark };
}

/**
 * The change to a review row when `text` is typed into its value or
 * reference box: the text as typed, what it reads as, any refusal, and the
 * row's flag and typo mark judged again.
 */
export function typedLabChange(lab: ReviewLab, box: TypedLabBox, text: string, locale?: string): Partial<ReviewLab> {
  const change = box === "value" ? typedValueChange(lab, text, locale) : typedReferenceChange(lab, text, locale);
  const read = lab._read ?? { value_text: lab.value_text, printedFlag: printedFlagOf(lab) };
  return { ...change, ...judgedAgain({ ...lab, ...change }, read) };
}

function typedValueChange(lab: ReviewLab, text: string, locale?: string): Partial<ReviewLab> {
  const { value, problem } = typedLabValue(text, locale);
  return { value_text: text, value, _refused: { ...lab._refused, value: problem } };
}

function typedReferenceChange(lab: ReviewLab, text: string, locale?: string): Partial<ReviewLab> {
  const { limits, problem } = typedLabReference(text, locale);
  return { reference_text: text, reference_low: limits.low, reference_high: limits.high, _refused: { ...lab._refused, reference: problem } };
}
