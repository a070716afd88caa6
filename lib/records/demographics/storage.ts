// Demographics rows: "user" / "demographics", one row per day on which the
// record was saved; the newest row by date is the current record.
import { calendarDay } from "@/lib/dateRules";
import { getSubcategoryData, saveDataFrom } from "@/lib/daily-data";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { Category, formatLocalDate, type DailyDataRecord } from "@/lib/store";
import { parseMaybeJson } from "@/lib/trackers/values";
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

const recordIn = (content: unknown): Demographics | undefined => demographicsSchema.safeParse(parseMaybeJson(content)).data;

/**
 * Saves the record as today's row; answers the record written. Given
 * `loaded` (the record as the page read it), it saves the person's change made
 * on the current record as stored at the save (today's row, else the newest
 * of an earlier day), so that what a merge brought in meanwhile stays.
 */
export async function saveDemographics(record: Demographics, today = new Date(), loaded?: Demographics): Promise<Demographics> {
  const problem = demographicsProblem(record, today);
  if (problem) throw new Error(problem);
  const earlier = loaded && (await loadDemographics());
  const written = await saveDataFrom(formatLocalDate(today), Category.USER, DEMOGRAPHICS_SUBCATEGORY, (stored) => {
    const held = stored === undefined ? earlier : recordIn(stored);
    return JSON.stringify(demographicsSchema.parse(loaded === undefined ? record : changedRecord(held, loaded, record)));
  });
  return recordIn(written) ?? record;
}
