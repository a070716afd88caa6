// One row per entry (template trackers with a soft delete, entry-row trackers
// with a hard delete). A date move writes the new row before the old one goes.
import { softDeleteRow } from "@/lib/store/rows";
import { deleteData, getDateRange, saveData } from "@/lib/daily-data";
import { isTrackerEntry, RowNotFoundError, type TrackerEntry, type TrackerStore } from "./types";
import { parseMaybeJson } from "../values";

export interface EntryRowLayout {
  category: string;
  /** Row subcategory = prefix "-" entry id. */
  prefix: string;
  contentAsText: boolean;
  softDelete: boolean;
}

export function entryRowStore(layout: EntryRowLayout): TrackerStore {
  const subcategoryOf = (entry: TrackerEntry) => `${layout.prefix}-${entry.id}`;
  const decode = (content: unknown): TrackerEntry | null => {
    const value = layout.contentAsText ? parseMaybeJson(content) : content;
    return isTrackerEntry(value) ? value : null;
  };
  const write = (entry: TrackerEntry) =>
    saveData(entry.date, layout.category, subcategoryOf(entry), layout.contentAsText ? JSON.stringify(entry) : entry, entry.tags ?? []);

  /** False when a soft delete found no row. */
  async function removeRow(entry: TrackerEntry): Promise<boolean> {
    const subcategory = subcategoryOf(entry);
    if (!layout.softDelete) {
      await deleteData(entry.date, layout.category, subcategory);
      return true;
    }
    return softDeleteRow({ date: entry.date, category: layout.category, subcategory });
  }

  async function listRange(start: string, end: string): Promise<TrackerEntry[]> {
    const rows = await getDateRange(start, end, layout.category);
    return rows
      // Older rows may carry the bare prefix as their subcategory.
      .filter((row) => (row.subcategory === layout.prefix || row.subcategory.startsWith(`${layout.prefix}-`)) && !row.metadata?.deleted_at)
      .map((row) => decode(row.content))
      .filter((entry): entry is TrackerEntry => entry !== null);
  }

  return {
    loadDay: async (date) => (await listRange(date, date)).filter((e) => e.date === date),
    listRange,
    create: write,
    // A move leaves the old date's row soft-deleted, so a peer merging by date and key drops it too.
    async update(previous, next) {
      await write(next);
      if (previous.date !== next.date) await removeRow(previous);
    },
    async remove(entry) {
      if (!(await removeRow(entry))) throw new RowNotFoundError(entry.date, subcategoryOf(entry));
    },
  };
}
