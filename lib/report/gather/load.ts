// Reads the rows a report needs from the open profile.
import { getAllCategoryData, getDateRange } from "@/lib/daily-data";
import { loadAdherenceDays, summarizeAdherence, type AdherenceSummary } from "@/lib/records/adherence";
import type { RunWindow } from "@/lib/patterns/analysis";
import { db, type DailyDataRecord } from "@/lib/store";
import { TRACKERS } from "@/lib/trackers/registry";
import { isRecord } from "../fields";
import { ADHERENCE_TRACKER } from "../wizard/catalog";
import type { WizardChoices } from "../wizard/choices";
import type { ReportSource } from "./assemble";
import type { PatternRun } from "./patternRun";

const isDay = (value: unknown): value is string => typeof value === "string" && /^\d{4}-\d{2}-\d{2}$/.test(value);
const windowOf = (value: unknown): RunWindow | undefined =>
  isRecord(value) && isDay(value.start) && isDay(value.end) ? { start: value.start, end: value.end } : undefined;

// The newest pattern run, when it holds either analysis; any failure leaves it out.
async function newestPatternSnapshot(): Promise<PatternRun | undefined> {
  try {
    const newest = await db.pattern_snapshots.orderBy("run_at").last();
    if (!newest) return undefined;
    const parsed: unknown = JSON.parse(newest.snapshot_json);
    if (!isRecord(parsed) || (parsed.v1 === undefined && parsed.v2 === undefined)) return undefined;
    const trackers = Array.isArray(parsed.trackers) ? parsed.trackers.filter((key): key is string => typeof key === "string") : undefined;
    const seen = typeof parsed.seen === "string" ? parsed.seen : undefined;
    return { runAt: newest.run_at, v1: parsed.v1, v2: parsed.v2, trackers, window: windowOf(parsed.window), seen };
  } catch (error) {
    console.warn("Report: pattern snapshot left out:", error);
    return undefined;
  }
}

// The diabetes page keeps its days under a category of its own; rows kept
// with the other trackers (as the test data tools write them) count too.
const diabetes = TRACKERS.diabetes.storage;
const isDiabetesDay = (row: DailyDataRecord) =>
  diabetes.model === "dayRecord" && row.category === diabetes.category && diabetes.subcategories.includes(row.subcategory);
const isTrackerRow = (row: DailyDataRecord) => row.category === "tracker" || isDiabetesDay(row);

/** The tracker rows a report of the period reads, deleted ones included. */
export const reportTrackerRows = async (start: string, end: string): Promise<DailyDataRecord[]> =>
  (await getDateRange(start, end)).filter(isTrackerRow);

// The adherence the app's history shows for the period.
const adherenceOf = async (start: string, end: string): Promise<AdherenceSummary> => summarizeAdherence(await loadAdherenceDays(start, end));

export async function loadReportSource(choices: WizardChoices): Promise<ReportSource> {
  const { start, end } = choices;
  const [periodRows, allUserRows, allTrackerRows, patternSnapshot, adherence] = await Promise.all([
    getDateRange(start, end),
    getAllCategoryData("user"),
    getAllCategoryData("tracker"),
    choices.includePatterns ? newestPatternSnapshot() : Promise.resolve(undefined),
    choices.selection.includes(ADHERENCE_TRACKER) ? adherenceOf(start, end) : Promise.resolve(undefined),
  ]);
  const inCategory = (...categories: string[]) => periodRows.filter((row) => categories.includes(row.category));
  return {
    trackerRows: periodRows.filter(isTrackerRow),
    userRows: inCategory("user"),
    journalRows: choices.includeJournal ? inCategory("journal") : [],
    allUserRows,
    // A long-term medication is dated when it was added, so every one counts.
    medicationRows: allTrackerRows.filter((row) => row.subcategory.startsWith("medications-")),
    customRows: inCategory("body", "mind", "custom"),
    patternSnapshot,
    adherence,
  };
}
