// Entries that keep their own "date" and "time" fields (one row per entry)
// instead of the layer's timestamp: how the editor holds them, their stored
// shape and their order in the history.
import type { TrackerEntry } from "./storage";
import { livedOffsetOf, splitTimestamp, toTimestamp } from "./when";

/** A stored entry as the editor holds it: its date and time as the layer's timestamp. */
export function withTimestamp(entry: TrackerEntry): TrackerEntry {
  if (entry.timestamp || typeof entry.time !== "string" || !entry.time) return entry;
  return { ...entry, timestamp: toTimestamp(entry.date, entry.time, livedOffsetOf(entry)) };
}

/**
 * The stored shape of a formed entry: "time" instead of the timestamp, the
 * page's `defaults` under the form's fields, and the two instants
 * (`createdAt` kept on edit).
 */
export function stampTimedEntry(entry: TrackerEntry, previous: TrackerEntry | null, now: Date, defaults: Record<string, unknown>): TrackerEntry {
  const { timestamp, ...rest } = entry;
  const at = now.toISOString();
  return {
    ...defaults,
    ...rest,
    time: splitTimestamp(timestamp, entry.date, livedOffsetOf(entry)).time,
    createdAt: typeof previous?.createdAt === "string" ? previous.createdAt : at,
    updatedAt: at,
  };
}

const sortKey = (e: TrackerEntry) => (typeof e.date === "string" && typeof e.time === "string" && e.date && e.time ? `${e.date}T${e.time}` : "0");

/** Newest first by date and time; an entry without a time sorts last. */
export const newestByDateTime = (entries: readonly TrackerEntry[]) => [...entries].sort((a, b) => (sortKey(a) < sortKey(b) ? 1 : sortKey(a) > sortKey(b) ? -1 : 0));
