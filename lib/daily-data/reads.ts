// Reads of daily_data rows. These throw on failure (a failed or undecryptable
// read is not an empty day); the hook turns them into soft reads.
import { db, type DailyDataRecord } from "@/lib/store";
import { ROWS_PER_SLICE, sliceStarts } from "./rangeSlices";

export type DateRange = { start: string; end: string };

export function getDateData(date: string): Promise<DailyDataRecord[]> {
  return db.daily_data.where("date").equals(date).toArray();
}

export function getCategoryData(date: string, category: string): Promise<DailyDataRecord[]> {
  return db.daily_data.where("[date+category]").equals([date, category]).toArray();
}

export function getAllCategoryData(category: string): Promise<DailyDataRecord[]> {
  return db.daily_data.where("category").equals(category).toArray();
}

/**
 * The rows of `category` whose subcategory starts with `prefix`. Only they are
 * read, through the subcategory index: a category such as "tracker" holds
 * years of rows besides them.
 */
export async function getSubcategoryData(category: string, prefix: string): Promise<DailyDataRecord[]> {
  const rows = await db.daily_data.where("subcategory").startsWith(prefix).toArray();
  return rows.filter((row) => row.category === category);
}

export function getSpecificData(
  date: string,
  category: string,
  subcategory: string,
): Promise<DailyDataRecord | undefined> {
  return db.daily_data.where("[date+category+subcategory]").equals([date, category, subcategory]).first();
}

// Through the tag index, one exact tag at a time (tags are sealed at rest);
// rows come back once each, in table order.
export async function searchByTags(tags: readonly string[], range?: DateRange): Promise<DailyDataRecord[]> {
  const byId = new Map<number, DailyDataRecord>();
  for (const tag of new Set(tags)) {
    for (const row of await db.daily_data.where("tags").equals(tag).toArray()) byId.set(row.id!, row);
  }
  return [...byId.values()]
    .filter((row) => !range || (range.start <= row.date && row.date <= range.end))
    .sort((a, b) => a.id! - b.id!);
}

export async function searchByContent(text: string, category?: string): Promise<DailyDataRecord[]> {
  const needle = text.toLowerCase();
  const rows = await (category ? getAllCategoryData(category) : db.daily_data.toArray());
  return rows.filter((row) => (JSON.stringify(row.content) ?? "").toLowerCase().includes(needle));
}

// A long range is read in slices of whole days, asked for at once (see
// rangeSlices.ts). The slices cover the range whatever its stored dates, and
// the date index gives date order, then id within a date, in each.
export async function getDateRange(start: string, end: string, category?: string): Promise<DailyDataRecord[]> {
  if (start > end) return [];
  const inRange = () => db.daily_data.where("date").between(start, end, true, true);
  const [rows, [first], [last]] = await Promise.all([
    inRange().count(),
    inRange().limit(1).keys(),
    inRange().reverse().limit(1).keys(),
  ]);
  const bounds = rows > ROWS_PER_SLICE ? [start, ...sliceStarts(String(first), String(last), rows)] : [start];
  const slices = await Promise.all(
    bounds.map((from, at) =>
      at + 1 < bounds.length
        ? db.daily_data.where("date").between(from, bounds[at + 1], true, false).toArray()
        : db.daily_data.where("date").between(from, end, true, true).toArray(),
    ),
  );
  const all = slices.flat();
  return category ? all.filter((row) => row.category === category) : all;
}
