// One row per entry (template trackers with a soft delete, entry-row trackers
// with a hard delete). A date move writes the new row before the old one goes.
import { softDeleteRow, type RowKey } from "@/lib/store/rows";
import { deleteData, getDateRange, saveData, saveDataFrom } from "@/lib/daily-data";
import { entriesOfRows, isTrackerEntry, listingOf, RowNotFoundError, type TrackerEntry, type TrackerStore } from "./types";
import type { RowsRead } from "@/lib/records/recordRows";
import type { DailyDataRecord } from "@/lib/store";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { parseMaybeJson } from "../values";
import { withLivedOffset } from "../when";

export interface EntryRowLayout {
  category: string;
  /** Row subcategory = prefix "-" entry id. */
  prefix: string;
  contentAsText: boolean;
  softDelete: boolean;
}

const sameRow = (a: RowKey, b: RowKey) => a.date === b.date && a.subcategory === b.subcategory;

export function entryRowStore(layout: EntryRowLayout): TrackerStore {
  const ownRow = (entry: TrackerEntry): RowKey => ({ date: entry.date, category: layout.category, subcategory: `${layout.prefix}-${entry.id}` });
  /**
   * The rows each listed entry was read from. Older rows may carry the bare
   * prefix as their subcategory, so an entry's row is not always its own key.
   */
  const sources = new Map<string, RowKey[]>();
  const sourceKey = (entry: TrackerEntry) => `${entry.date}\u0000${entry.id}`;
  const rowsOf = (entry: TrackerEntry) => sources.get(sourceKey(entry)) ?? [ownRow(entry)];

  const decode = (content: unknown): TrackerEntry | null => {
    const value = layout.contentAsText ? parseMaybeJson(content) : content;
    return isTrackerEntry(value) ? value : null;
  };
  const encode = (entry: TrackerEntry) => (layout.contentAsText ? JSON.stringify(entry) : entry);
  async function write(given: TrackerEntry) {
    const entry = withLivedOffset(given);
    const row = ownRow(entry);
    await saveData(row.date, row.category, row.subcategory, encode(entry), entry.tags ?? []);
    sources.set(sourceKey(entry), [row]);
  }
  // The change from `previous` made on the entry as its row holds it when written.
  async function writeEdit(previous: TrackerEntry, next: TrackerEntry) {
    const row = ownRow(next);
    await saveDataFrom(row.date, row.category, row.subcategory, (stored) => encode(withLivedOffset(changedRecord(decode(stored) ?? undefined, previous, next))), next.tags ?? []);
    sources.set(sourceKey(next), [row]);
  }

  /** False when a soft delete found no row. */
  async function removeRow(row: RowKey): Promise<boolean> {
    if (!layout.softDelete) {
      await deleteData(row.date, row.category, row.subcategory);
      return true;
    }
    return softDeleteRow(row);
  }

  async function readRange(start: string, end: string): Promise<RowsRead<TrackerEntry>> {
    const ours = (row: DailyDataRecord) => row.subcategory === layout.prefix || row.subcategory.startsWith(`${layout.prefix}-`);
    const rows = (await getDateRange(start, end, layout.category)).filter(ours);
    const read = new Map<string, RowKey[]>();
    const found = entriesOfRows(rows, (value, row) => {
      const entry = decode(value);
      if (!entry) return null;
      const key = sourceKey(entry);
      read.set(key, [...(read.get(key) ?? []), { date: row.date, category: row.category, subcategory: row.subcategory }]);
      return [entry];
    });
    for (const [key, rowKeys] of read) sources.set(key, rowKeys);
    return found;
  }
  const { listRange } = listingOf(readRange);

  return {
    loadDay: async (date) => (await listRange(date, date)).filter((e) => e.date === date),
    listRange,
    readRange,
    create: write,
    // The rows `previous` was read from go only after the new row is written: a
    // moved date's row, and an older bare-prefix row. A move leaves the old row
    // soft-deleted, so a peer merging by date and key drops it too.
    async update(previous, next) {
      const old = rowsOf(previous);
      await writeEdit(previous, next);
      const written = ownRow(next);
      for (const row of old) if (!sameRow(row, written)) await removeRow(row);
    },
    async remove(entry) {
      const rows = rowsOf(entry);
      let removed = false;
      for (const row of rows) removed = (await removeRow(row)) || removed;
      sources.delete(sourceKey(entry));
      if (!removed) throw new RowNotFoundError(entry.date, rows[0].subcategory);
    },
  };
}
