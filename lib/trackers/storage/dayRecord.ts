// One record for the whole day under a fixed key: the day's record is the entry.
import { deleteData, getDateRange, saveData, saveDataFrom } from "@/lib/daily-data";
import { entriesOfRows, isTrackerEntry, listingOf, type TrackerEntry, type TrackerStore } from "./types";
import { changedRecord } from "@/lib/daily-data/recordChange";
import type { RowKey } from "./rowList";
import { withLivedOffset } from "../when";

export function dayRecordStore(key: RowKey): TrackerStore {
  const write = (entry: TrackerEntry) => saveData(entry.date, key.category, key.subcategory, withLivedOffset(entry), entry.tags ?? []);
  const remove = (entry: TrackerEntry) => deleteData(entry.date, key.category, key.subcategory);
  const { listRange, readRange } = listingOf(async (start, end) =>
    entriesOfRows(
      (await getDateRange(start, end, key.category)).filter((row) => row.subcategory === key.subcategory),
      (value) => (isTrackerEntry(value) ? [value] : null),
    ),
  );
  return {
    loadDay: (date) => listRange(date, date),
    listRange,
    readRange,
    create: write,
    async update(previous, next) {
      await saveDataFrom(next.date, key.category, key.subcategory, (stored) => withLivedOffset(changedRecord(isTrackerEntry(stored) ? stored : undefined, previous, next)), next.tags ?? []);
      if (previous.date !== next.date) await remove(previous);
    },
    remove,
  };
}
