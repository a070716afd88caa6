// The energy day rows: one record per date under "tracker" / "energy". A
// change re-reads the day inside the write, so what another writer stored
// meanwhile (and every field the page has no input for) is kept.
import { db } from "@/lib/store";
import { findRow } from "@/lib/store/rows";
import { getCategoryData, getDateRange, saveData } from "@/lib/daily-data";
import { readRecords, type RowsRead } from "@/lib/records/recordRows";
import { energyDayOf, newEnergyDay, type EnergyDay } from "./energy-log";

const CATEGORY = "tracker";
const SUBCATEGORY = "energy";

/** The day's record; a new day when the row is missing, has no budget field or is not valid JSON. */
export async function loadEnergyDay(date: string): Promise<EnergyDay> {
  const row = (await getCategoryData(date, CATEGORY)).find((r) => r.subcategory === SUBCATEGORY);
  return (row && energyDayOf(row.content, date)) ?? newEnergyDay(date);
}

/**
 * Every stored day with a budget field (0 included) from `start` to `end`, in
 * the store's order, and the count of rows that could not be read (a day
 * without a budget is no such row: it is not listed).
 */
export async function readEnergyDays(start: string, end: string): Promise<RowsRead<EnergyDay>> {
  const rows = await getDateRange(start, end, CATEGORY);
  const read = readRecords(
    rows,
    (row) => row.subcategory === SUBCATEGORY,
    (value, row) => {
      const day = energyDayOf(value, row.date);
      if (!day && (typeof value !== "object" || value === null || "morningSpoons" in value)) throw new TypeError("The row holds no energy day");
      return day;
    },
    "Skipped an unreadable energy day:",
  );
  return { ...read, records: read.records.filter((day): day is EnergyDay => day !== null) };
}

export const listEnergyDays = async (start: string, end: string) => (await readEnergyDays(start, end)).records;

/** Applies `change` to the day as stored now and writes the whole record, with its tags as the row's; returns what was written. */
export function changeEnergyDay(date: string, change: (day: EnergyDay) => EnergyDay): Promise<EnergyDay> {
  return db.transaction("rw", db.daily_data, async () => {
    const row = await findRow({ date, category: CATEGORY, subcategory: SUBCATEGORY });
    const next = change((row && energyDayOf(row.content, date)) ?? newEnergyDay(date));
    await saveData(date, CATEGORY, SUBCATEGORY, next, next.tags);
    return next;
  });
}
