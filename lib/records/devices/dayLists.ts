// Day rows holding a list: one row per date and kind, replaced in place,
// deleted when its list becomes empty (the deletion reaches paired devices
// through the store's deletion records).
import { db, type DailyDataRecord } from "@/lib/store";
import { deleteRowsById, saveRow } from "@/lib/store/rows";

export type DayListKey = { category: string; subcategory: string };

const DEVICE_USER = "default";

// A row's content as a list: a single object counts as a list of one.
export function listOf<T>(content: unknown): T[] {
  if (Array.isArray(content)) return content as T[];
  return content && typeof content === "object" ? [content as T] : [];
}

/** A row's list as a reader takes it: throws when the content holds none (see readRecords). */
export function listIn<T>(content: unknown): T[] {
  if (content && typeof content === "object") return listOf<T>(content);
  throw new TypeError("The row's content is not a list");
}

export function rowsOf(key: DayListKey): Promise<DailyDataRecord[]> {
  return db.daily_data
    .where("category")
    .equals(key.category)
    .filter((row) => row.subcategory === key.subcategory && !row.metadata?.deleted_at)
    .toArray();
}

export async function readDayList<T>(key: DayListKey, date: string): Promise<T[]> {
  const row = await db.daily_data.where("[date+category+subcategory]").equals([date, key.category, key.subcategory]).first();
  return row && !row.metadata?.deleted_at ? listOf<T>(row.content) : [];
}

export async function writeDayList(key: DayListKey, date: string, list: readonly unknown[]): Promise<void> {
  await db.transaction("rw", db.daily_data, async () => {
    const rows = await db.daily_data.where("[date+category+subcategory]").equals([date, key.category, key.subcategory]).toArray();
    const [row, ...extra] = rows;
    await deleteRowsById(extra.map((r) => r.id!));
    if (list.length === 0) return deleteRowsById(row ? [row.id!] : []);
    await saveRow({ date, ...key }, [...list], { userId: DEVICE_USER });
  });
}
