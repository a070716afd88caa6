// Reading one stored entry's fields for display, whatever the tracker: a
// text, a list of texts, the time of day it happened.
import { livedClock } from "./when";

export const textOf = (value: unknown) => (typeof value === "string" ? value : "");
export const stringsOf = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);
export const numberOf = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : null);

/** The entry's time as "h:mm a", on the clock it was lived on where it keeps one; empty when its timestamp cannot be read. */
export const entryTime = (entry: { timestamp?: unknown; utcOffset?: unknown }): string => livedClock(entry);

/** " • " + label + value + unit, or nothing without a value. */
export function bullet(label: string, value: unknown, unit = ""): string {
  return value === undefined || value === null || value === "" ? "" : ` • ${label}${String(value)}${unit}`;
}
