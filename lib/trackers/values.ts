// Readers for the loosely typed values that tracker rows hold: content that may
// be JSON text, numbers that may be numeric text, and the "NOPE" exclusion tag.

/** A `daily_data` row as the engines see it (only the fields they read). */
export interface TrackerRow {
  date: string;
  category?: string;
  subcategory: string;
  content: unknown;
  tags?: readonly string[] | null;
}

export type Entry = Record<string, unknown>;

/** The order in which any tracker's severity is looked for. */
export const SEVERITY_FIELDS = [
  "severity",
  "painLevel",
  "symptomSeverity",
  "severityLevel",
  "intensity",
  "level",
  "rating",
  "fogLevel",
  "anxietyLevel",
  "nausea",
  "bloating",
  "mood",
  "energyLevel",
  "energy",
] as const;

/** Text that looks like a JSON object or list is parsed; anything else is returned as is. */
export function parseMaybeJson(value: unknown): unknown {
  if (typeof value !== "string") return value;
  const trimmed = value.trim();
  if (!trimmed.startsWith("{") && !trimmed.startsWith("[")) return value;
  try {
    return JSON.parse(trimmed);
  } catch {
    return value;
  }
}

export function isPlainObject(value: unknown): value is Entry {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** A finite number, or non-blank text that reads as one. */
export function finiteNumber(value: unknown): number | null {
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (typeof value === "string" && value.trim() !== "") {
    const n = Number(value.trim());
    return Number.isFinite(n) ? n : null;
  }
  return null;
}

/** Like `finiteNumber`, but zero and negatives count as "not recorded". */
export function positiveNumber(value: unknown): number | null {
  const n = finiteNumber(value);
  return n !== null && n > 0 ? n : null;
}

/** The first of `fields` that holds a positive number, with the field's name. */
export function firstPositive(
  item: Entry,
  fields: readonly string[] = SEVERITY_FIELDS,
): { value: number; field: string } | null {
  for (const field of fields) {
    const value = positiveNumber(item[field]);
    if (value !== null) return { value, field };
  }
  return null;
}

/** The system tag that means "leave this out of every analysis". */
export const EXCLUDE_TAG = "NOPE";

/** Tagged "NOPE" in any casing, as the store's own filter reads it. */
export function hasExcludeTag(tags: unknown): boolean {
  return Array.isArray(tags) && tags.some((tag) => typeof tag === "string" && tag.toUpperCase() === EXCLUDE_TAG);
}

/** Milliseconds of a calendar date "YYYY-MM-DD" read at local noon, so it never shifts a day. */
export function localNoon(date: string): number {
  const [y, m, d] = date.slice(0, 10).split("-").map(Number);
  if (!y || !m || !d) return NaN;
  return new Date(y, m - 1, d, 12).getTime();
}

export const DAY_MS = 86_400_000;
