// How a custom tracker stores the value of each field type, and how a stored
// value reads back in the history.
import { dateProblem, timeProblem } from "@/lib/dateRules";
import { readTypedNumber } from "@/lib/quantities/typedNumber";
import { severityButtonCount, type CustomField } from "./definitions";

export type FieldValue = string | number | boolean | string[] | undefined;
export type FieldValues = Record<string, FieldValue>;

/**
 * Whole minutes from hours and minutes as typed ("1,5" hours is 90 minutes);
 * empty parts (and negative stored ones) count as 0, and a typed part that
 * reads as no number, or as less than none, makes the whole NaN, which the
 * save refuses (see `numberBoxValues`).
 */
export function durationMinutes(hours: string | number, minutes: string | number): number {
  const part = (v: string | number) => {
    if (typeof v === "number") return Math.max(0, v);
    const read = readTypedNumber(v);
    if (read.kind === "empty") return 0;
    return read.kind === "number" && read.value >= 0 ? read.value : Number.NaN;
  };
  return Math.round(part(hours) * 60 + part(minutes));
}

export const durationParts = (total: unknown) => {
  const minutes = typeof total === "number" && total > 0 ? Math.floor(total) : 0;
  return { hours: Math.floor(minutes / 60), minutes: minutes % 60 };
};

/** Comma-separated text as tags: trimmed, empty items dropped. */
export const parseTags = (text: string): string[] =>
  text
    .split(",")
    .map((tag) => tag.trim())
    .filter(Boolean);

const NUMBER_BOX_TYPES = new Set(["number", "percentage"]);

/**
 * The values with what was typed into each number box read as its number
 * (see `readTypedNumber`), or the sentence refusing the first box that holds
 * no number. A number box's value is its typed text until the save.
 */
export function numberBoxValues(fields: readonly CustomField[], values: FieldValues): { values: FieldValues } | { problem: string } {
  const read: FieldValues = { ...values };
  for (const field of fields) {
    const value = values[field.id];
    if (field.type === "duration" && typeof value === "number" && Number.isNaN(value)) {
      return { problem: `${field.name} must be hours and minutes written as numbers.` };
    }
    if (!NUMBER_BOX_TYPES.has(field.type) || typeof value !== "string") continue;
    const reading = readTypedNumber(value);
    if (reading.kind === "refused") return { problem: reading.sentence(field.name) };
    read[field.id] = reading.kind === "number" ? reading.value : "";
  }
  return { values: read };
}

/** Not missing, not the empty text, not an empty list. */
export const isAnswered = (value: unknown): boolean =>
  value !== undefined && value !== null && value !== "" && !(Array.isArray(value) && value.length === 0);

/** A stored numeric value as a number (numeric texts too), else undefined. */
export function numericValue(value: unknown): number | undefined {
  if (typeof value === "number") return Number.isFinite(value) ? value : undefined;
  if (typeof value === "string" && value.trim() !== "") {
    const n = Number(value);
    return Number.isFinite(n) ? n : undefined;
  }
  return undefined;
}

export function formatDuration(minutes: number): string {
  const { hours, minutes: rest } = durationParts(minutes);
  return hours > 0 ? `${hours}h ${rest}m` : `${rest}m`;
}

/** One value as the history shows it; undefined when empty (shown as "--"). */
export function displayValue(field: CustomField, value: unknown): string | string[] | undefined {
  if (!isAnswered(value)) return undefined;
  if (Array.isArray(value)) return value.map(String);
  switch (field.type) {
    case "checkbox":
      return value ? "Yes" : "No";
    case "severity":
      return value === 0 ? "None (didn't bother me)" : `${String(value)}/${severityButtonCount(field)}`;
    case "duration": {
      const n = numericValue(value);
      return n === undefined ? String(value) : formatDuration(n);
    }
    case "percentage":
      return `${String(value)}%`;
    default:
      return String(value);
  }
}

/** The first date or time among the values that cannot be stored, as a sentence naming its field; undefined when all can. */
export function dateValueProblem(fields: readonly CustomField[], values: FieldValues): string | undefined {
  for (const field of fields) {
    const value = values[field.id];
    if (typeof value !== "string" || !value) continue;
    const [date, time] = value.split("T");
    const problem =
      field.type === "date"
        ? dateProblem(field.name, value)
        : field.type === "time"
          ? timeProblem(field.name, value)
          : field.type === "datetime"
            ? (dateProblem(field.name, date) ?? timeProblem(field.name, time, { required: true }))
            : undefined;
    if (problem) return problem;
  }
  return undefined;
}

/** The stored values, keeping only what is set (a cleared severity is absent). */
export function storedValues(values: FieldValues): FieldValues {
  return Object.fromEntries(Object.entries(values).filter(([, v]) => v !== undefined));
}
