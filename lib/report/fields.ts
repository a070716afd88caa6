// Readers for fields of stored records, which may hold anything.
import { boundsOf, measureText, type QuantityId } from "@/lib/quantities/quantities";
import type { StoredRecord } from "./options";

export const isRecord = (value: unknown): value is StoredRecord =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export const recordOf = (value: unknown): StoredRecord => (isRecord(value) ? value : {});

export const listOf = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

export const recordsOf = (value: unknown): StoredRecord[] => listOf(value).filter(isRecord);

// A text field; numbers count as their digits (as the app shows a number of
// no known measure), anything else as absent.
export function textOf(value: unknown): string {
  if (typeof value === "string") return value;
  if (typeof value === "number" && Number.isFinite(value)) return measureText(value);
  return "";
}

/** How a number of one measure prints: as the app shows a reading of it, stored or worked out from readings. */
export const shownAs =
  (quantity: QuantityId, unit?: string) =>
  (value: number): string =>
    measureText(value, boundsOf(quantity, unit));

// The first of the named fields that holds text.
export function firstText(record: StoredRecord, ...fields: string[]): string {
  for (const field of fields) {
    const value = textOf(record[field]);
    if (value) return value;
  }
  return "";
}

export const numberOf = (value: unknown): number | undefined =>
  typeof value === "number" && Number.isFinite(value) ? value : undefined;

export const fixed1 = (value: number) => value.toFixed(1);
export const signed1 = (value: number) => `${value > 0 ? "+" : ""}${value.toFixed(1)}`;

// A stored content that may be held as JSON text; unreadable text is absent.
export function parsedContent(content: unknown): unknown {
  if (typeof content !== "string") return content;
  try {
    return JSON.parse(content);
  } catch {
    return undefined;
  }
}
