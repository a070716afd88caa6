// The one interface every storage model offers the tracker pages.
import type { Entry } from "../values";
import { readRecords, type RowsRead } from "@/lib/records/recordRows";
import type { DailyDataRecord } from "@/lib/store";

export interface TrackerEntry extends Entry {
  id: string;
  date: string;
  timestamp?: string;
  tags?: string[];
}

export interface TrackerStore {
  /** The entries of one date; throws when the day cannot be read. */
  loadDay(date: string): Promise<TrackerEntry[]>;
  /** The entries dated from `start` to `end`, oldest date first; unreadable rows are skipped. */
  listRange(start: string, end: string): Promise<TrackerEntry[]>;
  /** As listRange, with the count of rows skipped because they could not be read. */
  readRange(start: string, end: string): Promise<RowsRead<TrackerEntry>>;
  create(entry: TrackerEntry): Promise<void>;
  /** Replaces `previous` by `next` (same id); a changed date writes the new date before leaving the old one. */
  update(previous: TrackerEntry, next: TrackerEntry): Promise<void>;
  remove(entry: TrackerEntry): Promise<void>;
}

/** Thrown when a row holds entries that cannot be read, so rewriting it would lose them. */
export class UnreadableRowError extends Error {
  constructor(date: string, subcategory: string) {
    super(`The saved entries of ${date} (${subcategory}) could not be read; nothing was written.`);
    this.name = "UnreadableRowError";
  }
}

/** A delete that found no row for the entry: nothing was removed. */
export class RowNotFoundError extends Error {
  constructor(date: string, subcategory: string) {
    super(`No saved row of ${date} (${subcategory}) to delete.`);
    this.name = "RowNotFoundError";
  }
}

export function isTrackerEntry(value: unknown): value is TrackerEntry {
  return typeof value === "object" && value !== null && !Array.isArray(value) && typeof (value as Entry).id === "string";
}

/**
 * The entries of the rows, each row's read by `entriesOf` from its content
 * (JSON text already parsed); a row it gives null for, or whose content is
 * not JSON, is counted and skipped. Emptied and softly deleted rows hold none.
 */
export function entriesOfRows<T = TrackerEntry>(rows: readonly DailyDataRecord[], entriesOf: (value: unknown, row: DailyDataRecord) => T[] | null): RowsRead<T> {
  const read = readRecords(
    rows,
    () => true,
    (value, row) => {
      const entries = entriesOf(value, row);
      if (!entries) throw new UnreadableRowError(row.date, row.subcategory);
      return entries;
    },
    "Skipped unreadable tracker row:",
  );
  return { records: read.records.flat(), unreadable: read.unreadable };
}

/** The store's listRange, from its readRange. */
export const listingOf = (readRange: TrackerStore["readRange"]) => ({
  readRange,
  listRange: async (start: string, end: string) => (await readRange(start, end)).records,
});
