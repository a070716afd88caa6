// One row per entry (template trackers with a soft delete, entry-row trackers
// with a hard delete). A date move writes the new row before the old one goes.
import { db, nowIso } from "@/lib/store";
import { deleteData, getDateRange, getSpecificData, saveData } from "@/lib/daily-data";
import { isTrackerEntry, type TrackerEntry, type TrackerStore } from "./types";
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

  async function remove(entry: TrackerEntry): Promise<void> {
    const subcategory = subcategoryOf(entry);
    if (!layout.softDelete) return deleteData(entry.date, layout.category, subcategory);
    const row = await getSpecificData(entry.date, layout.category, subcategory);
    if (!row?.id) return;
    const now = nowIso();
    await db.daily_data.update(row.id, {
      metadata: { ...row.metadata, created_at: row.metadata?.created_at ?? now, updated_at: now, deleted_at: now },
    });
  }

  async function listRange(start: string, end: string): Promise<TrackerEntry[]> {
    const rows = await getDateRange(start, end, layout.category);
    return rows
      .filter((row) => row.subcategory.startsWith(`${layout.prefix}-`) && !row.metadata?.deleted_at)
      .map((row) => decode(row.content))
      .filter((entry): entry is TrackerEntry => entry !== null);
  }

  return {
    loadDay: async (date) => (await listRange(date, date)).filter((e) => e.date === date),
    listRange,
    create: write,
    async update(previous, next) {
      await write(next);
      if (previous.date !== next.date) await remove(previous);
    },
    remove,
  };
}
