// One custom tracker's day rows: one row per tracker and day under the
// tracker's category, saved again the same day it is replaced.
import { deleteData, getDateRange, getSpecificData, saveDataFrom } from "@/lib/daily-data";
import { changedRecord } from "@/lib/daily-data/recordChange";
import type { DailyDataRecord } from "@/lib/store";
import { readRecords, type RowsRead } from "@/lib/records/recordRows";
import { parseMaybeJson } from "@/lib/trackers/values";
import type { CustomTrackerDef } from "./definitions";
import { storedValues, type FieldValues } from "./values";

export type CustomTrackerEntry = { trackerId: string; trackerName: string; values: FieldValues; savedAt: string };
export type HistoryRow = { date: string; category: string; subcategory: string; entry: CustomTrackerEntry };

export const entryCategory = (tracker: Pick<CustomTrackerDef, "category">) => tracker.category || "custom";
export const entrySubcategory = (trackerId: string) => `custom-${trackerId}`;
const entryTags = (tracker: CustomTrackerDef) => [...new Set(["custom-tracker", tracker.name.toLowerCase()])];

function entryOf(content: unknown): CustomTrackerEntry | undefined {
  const value = parseMaybeJson(content);
  if (!value || typeof value !== "object") return undefined;
  const entry = value as Partial<CustomTrackerEntry>;
  return {
    trackerId: String(entry.trackerId ?? ""),
    trackerName: String(entry.trackerName ?? ""),
    values: entry.values && typeof entry.values === "object" ? entry.values : {},
    savedAt: String(entry.savedAt ?? ""),
  };
}

/** The ids of the tracker's text fields, the fields a person writes in their own words. */
export const textFieldIds = (tracker: CustomTrackerDef): Set<string> => new Set(tracker.fields.filter((field) => field.type === "text").map((field) => field.id));

// The tracker's text fields are texts of the row's document, so two devices' changes to one merge as text.
const textsOf = (tracker: CustomTrackerDef) => {
  const texts = [...textFieldIds(tracker)];
  return texts.length > 0 ? { values: texts } : undefined;
};

/**
 * Saves a day's values. Given `loaded` (what the page showed before the
 * person changed it), it saves the person's change made on the day as stored
 * at the save, so that what a merge brought in meanwhile stays: a field left
 * alone keeps the stored value, a text field changed keeps the merge's words
 * beside the person's. Without it the values are the day's whole entry.
 */
export async function saveCustomEntry(tracker: CustomTrackerDef, date: string, values: FieldValues, loaded?: FieldValues, now = new Date()): Promise<void> {
  const texts = textFieldIds(tracker);
  await saveDataFrom(
    date,
    entryCategory(tracker),
    entrySubcategory(tracker.id),
    (stored) => {
      const held = stored === undefined ? undefined : entryOf(stored)?.values;
      const changed = loaded === undefined ? values : changedRecord(held, storedValues(loaded), storedValues(values), (id) => texts.has(id));
      return { trackerId: tracker.id, trackerName: tracker.name, values: storedValues(changed), savedAt: now.toISOString() } satisfies CustomTrackerEntry;
    },
    entryTags(tracker),
    textsOf(tracker),
  );
}

export async function loadDayValues(tracker: CustomTrackerDef, date: string): Promise<FieldValues | undefined> {
  const row = await getSpecificData(date, entryCategory(tracker), entrySubcategory(tracker.id));
  return row && !row.metadata?.deleted_at ? entryOf(row.content)?.values : undefined;
}

/** The tracker's rows of the given rows, newest date first, and the count of its rows that could not be read. */
export function historyOf(tracker: CustomTrackerDef, rows: readonly DailyDataRecord[]): RowsRead<HistoryRow> {
  const category = entryCategory(tracker);
  const prefix = entrySubcategory(tracker.id);
  const read = readRecords(
    rows,
    (row) => row.category === category && row.subcategory.startsWith(prefix),
    (value, row) => {
      const entry = entryOf(value);
      if (!entry) throw new TypeError("The row holds no entry");
      return { date: row.date, category: row.category, subcategory: row.subcategory, entry };
    },
    "Skipped unreadable custom tracker day:",
  );
  return { ...read, records: read.records.sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0)) };
}

export async function loadHistory(tracker: CustomTrackerDef, today: string): Promise<RowsRead<HistoryRow>> {
  return historyOf(tracker, await getDateRange("2000-01-01", today, entryCategory(tracker)));
}

export const deleteCustomEntry = (row: Pick<HistoryRow, "date" | "category" | "subcategory">) =>
  deleteData(row.date, row.category, row.subcategory);
