// The food-choice day rows: one record per date under "tracker" / "food-choice".
// A new entry is appended to the day as stored at that moment, inside the
// write, and a day whose stored record cannot be read is never written over.
import { db } from "@/lib/store";
import { findRow } from "@/lib/store/rows";
import { deleteData, getAllCategoryData, getCategoryData, saveData } from "@/lib/daily-data";
import { readRecords, type RowsRead } from "@/lib/records/recordRows";
import { emptyFoodDay, foodDayOf, type DatedDay, type EntryKind, type FoodDay, withEntry } from "./food-choice-log";

const CATEGORY = "tracker";
const SUBCATEGORY = "food-choice";

/** The day's record; an empty day when there is no row. Throws when the row cannot be read. */
export async function loadFoodDay(date: string): Promise<FoodDay> {
  const row = (await getCategoryData(date, CATEGORY)).find((r) => r.subcategory === SUBCATEGORY);
  return row ? foodDayOf(row.content) : emptyFoodDay();
}

/** Appends an entry to the stored day and writes the whole record (the row keeps its tags); returns what was written. */
export function addFoodEntry(date: string, kind: EntryKind, fields: Record<string, unknown>, now: Date = new Date()): Promise<FoodDay> {
  return db.transaction("rw", db.daily_data, async () => {
    const row = await findRow({ date, category: CATEGORY, subcategory: SUBCATEGORY });
    const next = withEntry(row ? foodDayOf(row.content) : emptyFoodDay(), kind, fields, now);
    await saveData(date, CATEGORY, SUBCATEGORY, next);
    return next;
  });
}

/** Every stored day with its date, oldest row first as the store holds them, and the count of rows that could not be read. */
export async function readFoodDays(): Promise<RowsRead<DatedDay>> {
  const rows = await getAllCategoryData(CATEGORY);
  return readRecords(rows, (row) => row.subcategory === SUBCATEGORY, (value, row) => ({ ...foodDayOf(value), date: row.date }), "Skipped an unreadable food day:");
}

export const listFoodDays = async () => (await readFoodDays()).records;

/** Removes the day's row (a tombstone carries the deletion to paired devices). */
export const deleteFoodDay = (date: string) => deleteData(date, CATEGORY, SUBCATEGORY);
