// Demographics rows: "user" / "demographics", one row per day on which the
// record was saved; the newest row by date is the current record.
import { calendarDay } from "@/lib/dateRules";
import { getSubcategoryData, saveData } from "@/lib/daily-data";
import { Category, formatLocalDate, type DailyDataRecord } from "@/lib/store";
import { rowContent } from "../recordRows";
import { DEMOGRAPHICS_SUBCATEGORY, demographicsProblem, demographicsSchema, type Demographics } from "./demographics";

/** The newest readable, not deleted demographics row's record. */
export function currentDemographics(rows: readonly DailyDataRecord[]): Demographics | undefined {
  const newest = rows
    .filter((row) => row.subcategory === DEMOGRAPHICS_SUBCATEGORY && rowContent(row) !== undefined)
    .sort((a, b) => b.date.localeCompare(a.date))[0];
  return newest ? demographicsSchema.parse(rowContent(newest)) : undefined;
}

// Reads only the demographics rows (by index), not the rest of the "user" records.
export async function loadDemographics(): Promise<Demographics | undefined> {
  return currentDemographics(await getSubcategoryData(Category.USER, DEMOGRAPHICS_SUBCATEGORY));
}

/** The stored date of birth when it names a real day; undefined when none is stored or it cannot be read. */
export async function storedBirthDate(): Promise<string | undefined> {
  const birth = (await loadDemographics())?.dateOfBirth.trim();
  return birth && calendarDay(birth) ? birth : undefined;
}

export async function saveDemographics(record: Demographics, today = new Date()): Promise<void> {
  const problem = demographicsProblem(record, today);
  if (problem) throw new Error(problem);
  return saveData(formatLocalDate(today), Category.USER, DEMOGRAPHICS_SUBCATEGORY, JSON.stringify(demographicsSchema.parse(record)));
}
