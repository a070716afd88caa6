// A day list that also holds entries under older subcategories (the mind and
// mood page once wrote "mind-mood" rows). Reads show every entry once. Every
// write of a date moves that date's older entries into the current row:
// written there first, then removed from the older row by id, both in one
// transaction. Moving again changes nothing, and an older row that a paired
// device brings back later is moved the same way the next time its date is
// written; until then the reads still show each entry once.
import { db } from "@/lib/store";
import { findRow } from "@/lib/store/rows";
import { getDateRange } from "@/lib/daily-data";
import { ENTRIES_OBJECT, ENTRIES_OBJECT_DROPPING_EMPTY, entriesOfRow, modifyList, upsert, withoutId, type RowKey } from "./rowList";
import { onePerEntry, preferredCopy } from "./entryCopies";
import { entriesOfRows, listingOf, type TrackerEntry, type TrackerStore } from "./types";
import type { RowsRead } from "@/lib/records/recordRows";
import { upsertEdit } from "./entryChange";

/** An older entry without a date takes its row's date. */
const datedBy = (date: string) => (entry: TrackerEntry) => (typeof entry.date === "string" && entry.date ? entry : { ...entry, date });

/** The older copies merged into the current list by id: a later edit replaces, anything else is appended. */
export const mergeOlder = (older: readonly TrackerEntry[]) => (list: TrackerEntry[]) =>
  older.reduce((out, entry) => {
    const at = out.findIndex((e) => e.id === entry.id);
    if (at < 0) return [...out, entry];
    const kept = preferredCopy({ entry: out[at], current: true }, { entry, current: false });
    return kept.current ? out : out.map((e, i) => (i === at ? entry : e));
  }, list);

export function olderRowsStore(key: RowKey, older: readonly string[], entryTags: boolean): TrackerStore {
  const codec = ENTRIES_OBJECT;
  const olderKeys = older.map((subcategory) => ({ category: key.category, subcategory }));
  const tagsOf = (entry: TrackerEntry) => (!entryTags ? undefined : Array.isArray(entry.tags) ? entry.tags : []);
  const inTransaction = (work: () => Promise<void>) => db.transaction("rw", db.daily_data, work);
  const exists = async (date: string, rowKey: RowKey) => (await findRow({ date, ...rowKey })) !== undefined;

  // Moves the date's older entries into the current row. An older row that cannot be read is left as it is.
  async function settle(date: string) {
    for (const olderKey of olderKeys) {
      const entries = entriesOfRow(await findRow({ date, ...olderKey }), codec);
      if (!entries || entries.length === 0) continue;
      await modifyList(date, key, codec, mergeOlder(entries.map(datedBy(date))));
      const ids = new Set(entries.map((e) => e.id));
      await modifyList(date, olderKey, ENTRIES_OBJECT_DROPPING_EMPTY, (list) => list.filter((e) => !ids.has(e.id)));
    }
  }

  // Removes the entry from the rows of the date that hold it (older rows emptied this way go).
  async function removeFrom(rowKeys: readonly RowKey[], date: string, id: string) {
    for (const rowKey of rowKeys) {
      if (await exists(date, rowKey)) await modifyList(date, rowKey, rowKey === key ? codec : ENTRIES_OBJECT_DROPPING_EMPTY, withoutId(id));
    }
  }

  async function readRange(start: string, end: string): Promise<RowsRead<TrackerEntry>> {
    const subcategories = new Set([key.subcategory, ...older]);
    const rows = (await getDateRange(start, end, key.category)).filter((row) => subcategories.has(row.subcategory));
    const read = entriesOfRows(rows, (_, row) => entriesOfRow(row, codec)?.map((entry) => ({ entry: datedBy(row.date)(entry), current: row.subcategory === key.subcategory })) ?? null);
    return { ...read, records: onePerEntry(read.records) };
  }
  const { listRange } = listingOf(readRange);

  return {
    loadDay: async (date) => (await listRange(date, date)).filter((e) => e.date === date),
    listRange,
    readRange,
    create: (entry) =>
      inTransaction(async () => {
        await modifyList(entry.date, key, codec, upsert(entry), tagsOf(entry));
        await settle(entry.date);
      }),
    update: (previous, next) =>
      inTransaction(async () => {
        await modifyList(next.date, key, codec, upsertEdit(previous, next), tagsOf(next));
        // The edit stands: older copies of the entry go before the dates are settled.
        const dates = [...new Set([next.date, previous.date])];
        for (const date of dates) await removeFrom(olderKeys, date, previous.id);
        if (previous.date !== next.date) await removeFrom([key], previous.date, previous.id);
        for (const date of dates) await settle(date);
      }),
    remove: (entry) =>
      inTransaction(async () => {
        await removeFrom([key, ...olderKeys], entry.date, entry.id);
        await settle(entry.date);
      }),
  };
}
