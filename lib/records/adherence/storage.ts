// Where adherence lives: the taken map of each day in the profile's
// preferences, and the day's record as a "tracker" row for the history.
import { getDateRange, saveData } from "@/lib/daily-data";
import { getPref, setPref } from "@/lib/prefs";
import { parseAdherenceDay, type AdherenceDay, type TakenMap } from "./adherence";

const SUBCATEGORY = "medication-adherence";
const takenKey = (date: string) => `med-taken-${date}`;

// The taken map of a day; an older list of keys reads as keys with no time.
export function readTakenMap(date: string): TakenMap {
  const text = getPref(takenKey(date));
  if (!text) return {};
  try {
    const value: unknown = JSON.parse(text);
    if (Array.isArray(value)) return Object.fromEntries(value.filter((k) => typeof k === "string").map((k) => [k, ""]));
    if (value && typeof value === "object")
      return Object.fromEntries(Object.entries(value).map(([key, at]) => [key, typeof at === "string" ? at : ""]));
  } catch {
    // An unreadable map counts as nothing taken.
  }
  return {};
}

export function writeTakenMap(date: string, taken: TakenMap): void {
  setPref(takenKey(date), JSON.stringify(taken));
}

export function saveAdherenceDay(day: AdherenceDay): Promise<void> {
  return saveData(day.date, "tracker", SUBCATEGORY, day);
}

export async function loadAdherenceDays(start: string, end: string): Promise<AdherenceDay[]> {
  const rows = await getDateRange(start, end, "tracker");
  return rows
    .filter((row) => row.subcategory === SUBCATEGORY && !row.metadata?.deleted_at)
    .map((row) => parseAdherenceDay(row.content))
    .filter((day): day is AdherenceDay => !!day);
}
