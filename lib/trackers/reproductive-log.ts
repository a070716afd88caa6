// The reproductive-health day records: reading and writing the day rows, the
// last menstrual period in use, the history search, the calendar marks, the
// analytics figures, and deleting every day of this tracker.
import { dateProblem } from "@/lib/dateRules";
import type { DailyDataRecord } from "@/lib/store";
import { deleteData, getDateRange, getSpecificData, saveDataFrom } from "@/lib/daily-data";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { readRecords, type RowsRead } from "@/lib/records/recordRows";
import { NEW_DAY, type CycleDay, type CycleEntry } from "./definitions/reproductive-health";
import { numberBoxText } from "@/lib/quantities/locale";
import { typedNumberValue } from "@/lib/quantities/typedNumber";
import { boundsProblems } from "./forms/checks";
import type { EntryFormSchema } from "./forms/schema";
import { possibleEntries } from "./possible-readings";
import { daysAgo } from "./ovulation";
import { isPlainObject, parseMaybeJson } from "./values";
import { todayDate } from "./when";

export const SUBCATEGORY = "reproductive-health";
const CATEGORY = "tracker";
export const HISTORY_START = "2000-01-01";

// The fertility form's basal body temperature, measured like any tracker field.
const BBT_FORM: EntryFormSchema = { sections: [], fields: [{ name: "bbt", kind: "number", label: "Basal body temperature", measures: { quantity: "temperature", unit: "F" } }] };

/** The day's temperature as its box shows it. */
export const bbtText = (day: CycleDay): string => (day.bbt === null ? "" : numberBoxText(day.bbt));

/** The temperature typed into the box, to a tenth of a degree; null when empty or refused. */
export function typedBbt(text: string): number | null {
  const value = typedNumberValue(text);
  return value === undefined ? null : Math.round(value * 10) / 10;
}

/** The sentences that stop a day's save: a temperature typed that is no number or that no body can have, or a period start on no calendar day. */
export const dayProblems = (day: CycleDay, typedTemperature = bbtText(day)): string[] => {
  const lmp = dateProblem("Date of LMP", day.lmpDate ?? "");
  return [...boundsProblems(BBT_FORM, { values: { bbt: typedTemperature } }), ...(lmp ? [lmp] : [])];
};

/** The days whose stored BBT a body can have, oldest first, and how many stored ones were left out. */
export function bbtDays(days: readonly CycleEntry[]): { days: CycleEntry[]; leftOut: number } {
  const { entries, leftOut } = possibleEntries([BBT_FORM], days.filter((d) => typeof d.bbt === "number"));
  return { days: entries.filter((d) => typeof d.bbt === "number").sort((a, b) => a.date.localeCompare(b.date)), leftOut };
}

/** A stored day read over the defaults; null when the content is not a day object. */
export function dayOf(content: unknown): CycleDay | null {
  const value = parseMaybeJson(content);
  return isPlainObject(value) ? ({ ...NEW_DAY, ...value } as CycleDay) : null;
}

function entryOf(value: unknown, row: DailyDataRecord): CycleEntry {
  const day = dayOf(value);
  if (!day) throw new TypeError("The row holds no cycle day");
  return { ...day, id: String(row.id), date: row.date, created_at: row.metadata?.created_at, updated_at: row.metadata?.updated_at };
}

export async function loadDay(date: string): Promise<CycleDay> {
  const row = await getSpecificData(date, CATEGORY, SUBCATEGORY);
  return (row && dayOf(row.content)) ?? { ...NEW_DAY };
}

/** The cycle days the rows hold, newest first, and the count of rows that could not be read. */
export function cycleDaysOf(rows: readonly DailyDataRecord[]): RowsRead<CycleEntry> {
  const read = readRecords(rows, (row) => row.subcategory === SUBCATEGORY, entryOf, "Skipped an unreadable cycle day:");
  return { ...read, records: read.records.sort((a, b) => b.date.localeCompare(a.date)) };
}

/** Every stored day, newest first, and the count of rows that could not be read. */
export const readAllDays = async (today = todayDate()): Promise<RowsRead<CycleEntry>> => cycleDaysOf(await getDateRange(HISTORY_START, today, CATEGORY));

export const loadAllDays = async (today = todayDate()) => (await readAllDays(today)).records;

/** The day object alone: the history's row fields never travel back into the content. */
function dayContent(day: CycleDay): Record<string, unknown> {
  const content: Record<string, unknown> = {};
  for (const key of Object.keys(day)) if (!["id", "date", "created_at", "updated_at"].includes(key)) content[key] = (day as Record<string, unknown>)[key];
  return content;
}

/**
 * Saves a day. Given `loaded` (the day as the page read it), it saves the
 * person's change made on the day as stored at the save, so that what a merge
 * brought in meanwhile stays (changedRecord); without it, the day whole.
 */
export async function saveDay(date: string, day: CycleDay, loaded?: CycleDay): Promise<CycleDay> {
  const written = await saveDataFrom(
    date,
    CATEGORY,
    SUBCATEGORY,
    (stored) => {
      const held = stored === undefined ? undefined : (dayOf(stored) ?? undefined);
      return dayContent(loaded === undefined || held === undefined ? day : changedRecord(held, loaded, day));
    },
    (content) => [...((content as CycleDay).tags ?? [])],
  );
  return dayOf(written) ?? { ...NEW_DAY };
}

export const deleteDay = (date: string) => deleteData(date, CATEGORY, SUBCATEGORY);

/**
 * Deletes every reproductive-health row for good, one date at a time (the
 * store leaves tombstones without content, so a paired device does not send
 * them back). Other trackers' rows are never touched.
 */
export async function deleteAllDays(today = todayDate()): Promise<{ deleted: number; failed: number }> {
  const rows = await getDateRange(HISTORY_START, today, CATEGORY);
  const dates = [...new Set(rows.filter((row) => row.subcategory === SUBCATEGORY).map((row) => row.date))];
  let deleted = 0;
  for (const date of dates) {
    try {
      await deleteDay(date);
      deleted += 1;
    } catch (error) {
      console.error("Failed to delete reproductive day:", date, error);
    }
  }
  return { deleted, failed: dates.length - deleted };
}

/** The open day's LMP, else the newest stored day's that has one. */
export function lmpInUse(open: CycleDay, daysNewestFirst: readonly CycleEntry[]): string | null {
  return open.lmpDate || daysNewestFirst.find((d) => d.lmpDate)?.lmpDate || null;
}

/** The cycle day of an LMP: whole days from its noon to now, plus one, at least 1. */
export const cycleDayOf = (lmp: string, now = new Date()) => Math.max(1, daysAgo(lmp, now) + 1);

const listText = (value: unknown) => (Array.isArray(value) ? value.join(" ") : "");

/** Days whose notes, moods, symptoms, fertility symptoms, tags, cervical fluid or energy hold the text. */
export function searchDays(days: readonly CycleEntry[], query: string): CycleEntry[] {
  const needle = query.trim().toLowerCase();
  if (!needle) return [...days];
  return days.filter((d) =>
    [d.notes, listText(d.mood), listText(d.symptoms), listText(d.fertilitySymptoms), listText(d.tags), d.cervicalFluid ?? "", d.energyLevel]
      .some((text) => String(text ?? "").toLowerCase().includes(needle)),
  );
}

const dateOf = (date: string) => {
  const [y, m, d] = date.split("-").map(Number);
  return new Date(y, m - 1, d, 12);
};

/** The calendar marks; fertile and ovulation marks only while fertility features are shown. */
export function calendarMarks(days: readonly CycleEntry[], showFertility: boolean) {
  const pick = (test: (d: CycleEntry) => boolean) => days.filter(test).map((d) => dateOf(d.date));
  return {
    menstrual: pick((d) => !!d.flow && d.flow !== "none"),
    fertile: showFertility ? pick((d) => d.cervicalFluid === "egg-white" || d.cervicalFluid === "creamy") : [],
    ovulation: showFertility ? pick((d) => d.opk === "peak") : [],
  };
}

export const PAIN_BINS = [
  { label: "None (0)", from: 0, to: 0 },
  { label: "Mild (1-3)", from: 1, to: 3 },
  { label: "Moderate (4-6)", from: 4, to: 6 },
  { label: "Severe (7-10)", from: 7, to: 10 },
] as const;

/** The analytics tab's counts and lines over the days kept for analysis. */
export function cycleFigures(days: readonly CycleEntry[]) {
  const flowDays = days.filter((d) => d.flow && d.flow !== "none").length;
  const bbtReadings = days.filter((d) => typeof d.bbt === "number").length;
  const opkTests = days.filter((d) => typeof d.opk === "string" && d.opk !== "");
  const positive = opkTests.filter((d) => d.opk !== "negative").length;
  const pain = PAIN_BINS.map((bin) => ({ label: bin.label, count: days.filter((d) => typeof d.pain === "number" && d.pain >= bin.from && d.pain <= bin.to).length }));
  const insights = [
    flowDays > 0 && `• You've tracked ${flowDays} menstrual flow days`,
    bbtReadings > 0 && `• You have ${bbtReadings} BBT temperature readings`,
    opkTests.length > 0 && `• You've done ${opkTests.length} OPK tests (${positive} positive)`,
    days.length >= 7 && "• Great job tracking consistently! Keep it up for better insights.",
  ].filter((line): line is string => typeof line === "string");
  return { total: days.length, flowDays, bbtReadings, opkTests: opkTests.length, pain, insights };
}

/** "post-ovulation" → "post ovulation": the first hyphen as a space. */
export const spaced = (text: string) => text.replace("-", " ");

/** Reads the hide-fertility preference: a JSON boolean, shown unless it holds true. */
export function fertilityHidden(stored: string | undefined): boolean {
  if (stored === undefined) return false;
  try {
    return JSON.parse(stored) === true;
  } catch {
    return false;
  }
}
