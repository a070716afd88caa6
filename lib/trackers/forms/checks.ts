// What a form's save checks, on the form's values rather than on the page:
// a folded section's inputs are not drawn, yet their values are stored. Each
// check returns the sentences of what it refuses; the dialog shows them and
// keeps everything typed. The first check is the bounds of what each field
// measures (and of the field's own range, where it sets one).
import { entryDateProblem, timeProblem } from "@/lib/dateRules";
import { boundsOf, isWithin, outOfBoundsText, type Bounds } from "@/lib/quantities/quantities";
import { readTypedPair, typedNumberProblem, typedNumberValue } from "@/lib/quantities/typedNumber";
import { splitDuration, type EntryFormSchema, type FormField, type FormState } from "./schema";

/**
 * The form a save checks: the fields' values, when the event happened (asked
 * in a dialog, or the page's day), and the user's stored date of birth where
 * the page has read it.
 */
export type CheckedForm = { values: FormState; when?: { date: string; time: string }; birthDate?: string };

/** A save-time check: the sentences of what it refuses, none when the form may be saved. */
export type FormCheck = (schema: EntryFormSchema, form: CheckedForm) => string[];

/** A label as a sentence names its field: without the unit in parentheses, icons or a closing question mark. */
export function nameOfLabel(label: string): string {
  const plain = label.replace(/\p{Extended_Pictographic}|\uFE0F/gu, "").trim();
  return plain.replace(/(\s*\([^)]*\))+$/, "").replace(/[?:]$/, "").trim() || label;
}

/** The field as a sentence names it (see `nameOfLabel`). */
export const fieldName = (field: FormField): string => nameOfLabel(field.label ?? field.name);

/** The unit a measured field's value is in: named by the field, held by another field, or typed with a duration. */
function unitOf(field: FormField, values: Record<string, unknown>): string | undefined {
  const measure = field.measures;
  if (typeof measure === "object" && measure.unit) return measure.unit;
  if (typeof measure === "object" && measure.unitFrom) return String(values[measure.unitFrom] ?? "");
  if (field.kind === "duration") {
    // The unit of "-3 hours" is hours, though the amount is refused.
    const typed = String(values[field.name] ?? "").replace(/^\s*-/, "");
    return splitDuration(typed, field.units ?? [], field.defaultUnit ?? field.units?.[0] ?? "minutes").unit;
  }
  return undefined;
}

/** The bounds of what a field measures, in the unit its values (a form's or a stored entry's) give it; undefined when it measures nothing. */
export function measuredBounds(field: FormField, values: Record<string, unknown>): Bounds | undefined {
  const measure = field.measures;
  if (!measure) return undefined;
  return boundsOf(typeof measure === "object" ? measure.quantity : measure, unitOf(field, values));
}

/**
 * The range a field's value must lie in: the bounds of what it measures,
 * narrowed by the field's own `min` and `max`; undefined for a field that
 * neither measures nor sets a range.
 */
export function fieldBounds(field: FormField, values: FormState): Bounds | undefined {
  const measured = measuredBounds(field, values);
  if (!measured && field.min === undefined && field.max === undefined) return undefined;
  const base = measured ?? { min: -Infinity, max: Infinity, symbol: "" };
  return { min: Math.max(base.min, field.min ?? -Infinity), max: Math.min(base.max, field.max ?? Infinity), symbol: base.symbol };
}

const NUMBER = /-?\d+(?:\.\d+)?/g;

/** A number as stored (or written by a program): digits and a decimal point. */
function storedNumber(text: string): number | undefined {
  const value = Number.parseFloat(text);
  return Number.isFinite(value) ? value : undefined;
}

/**
 * The numbers a field's value holds: a number box's number, a duration's
 * amount, a typed "120/80"'s two. A stored value's texts are read as stored;
 * a form's are read with `read`, the way its boxes were typed.
 */
export function readingsOf(field: FormField, raw: unknown, read: (text: string) => number | undefined = storedNumber): number[] {
  if (typeof raw === "number") return [raw];
  if (typeof raw !== "string" || raw.trim() === "") return [];
  if (field.kind === "number" || field.kind === "integer") {
    const value = read(raw);
    return value !== undefined && value !== field.omitValue ? [value] : [];
  }
  if (field.kind === "duration") {
    const amount = read(typedAmount(field, raw));
    return amount === undefined ? [] : [amount];
  }
  return field.measures ? (raw.match(NUMBER) ?? []).map(Number) : [];
}

/** What was typed into the field's number box (a duration's amount); empty for a value that is no text. */
function typedAmount(field: FormField, raw: unknown): string {
  if (typeof raw !== "string") return "";
  if (field.kind !== "duration") return raw;
  return splitDuration(raw, field.units ?? [], field.defaultUnit ?? field.units?.[0] ?? "minutes").amount;
}

const HAS_NUMBER_BOX = new Set(["number", "integer", "duration"]);

/**
 * The numbers a form's field holds as typed, or the sentence refusing them.
 * A measured text ("120/80") is two numbers with a slash between them.
 */
function typedReadings(field: FormField, raw: unknown): { readings: number[] } | { problem: string } {
  if (field.kind === "text" && field.measures && typeof raw === "string") {
    const pair = readTypedPair(raw);
    if (pair.kind === "refused") return { problem: pair.sentence(fieldName(field)) };
    return { readings: pair.kind === "pair" ? pair.values : [] };
  }
  const unreadable = HAS_NUMBER_BOX.has(field.kind) ? typedNumberProblem(fieldName(field), typedAmount(field, raw)) : undefined;
  return unreadable ? { problem: unreadable } : { readings: readingsOf(field, raw, (text) => typedNumberValue(text)) };
}

/** Why a field's value cannot be saved: a text that is no number, a fraction in a whole-number box, or a value outside the field's range. */
function valueProblem(field: FormField, values: FormState): string | undefined {
  const typed = typedReadings(field, values[field.name]);
  if ("problem" in typed) return typed.problem;
  const { readings } = typed;
  // The box once refused a fraction itself; the save would cut 2.5 to 2 without a word.
  if (field.kind === "integer" && readings.some((v) => !Number.isInteger(v))) return `${fieldName(field)} must be a whole number.`;
  const bounds = fieldBounds(field, values);
  const outside = bounds && readings.find((v) => !isWithin(v, bounds));
  return bounds && outside !== undefined ? outOfBoundsText(fieldName(field), bounds, outside) : undefined;
}

/** Values their fields cannot hold. Fields a save leaves out are not checked. */
export const boundsProblems: FormCheck = (schema, { values }) =>
  schema.fields.flatMap((field) => {
    if (field.storeWhen && !field.storeWhen(values)) return [];
    const problem = valueProblem(field, values);
    return problem ? [problem] : [];
  });

/** An entry's day (see `entryDateProblem`) and its time of day, when one is given. */
export const whenProblems: FormCheck = (_schema, { when, birthDate }) =>
  when ? [entryDateProblem(when.date, birthDate), timeProblem("Time", when.time)].filter((p): p is string => !!p) : [];

/** The checks every entry form's save runs. */
export const SAVE_CHECKS: readonly FormCheck[] = [boundsProblems, whenProblems];

/** Every sentence that stops this save: the shared checks, the schema's own, and the page's. */
export function saveProblems(schema: EntryFormSchema, form: CheckedForm, pageChecks: readonly FormCheck[] = []): string[] {
  return [...SAVE_CHECKS, ...(schema.checks ?? []), ...pageChecks].flatMap((check) => check(schema, form));
}
