// "Find Patterns": the profile's tracker rows of the last 90 days through the
// cross-tracker engine and the red-flag rules, each run kept as a snapshot.
import { dateDaysBefore } from "@/lib/calendarDays";
import { getDateRange } from "@/lib/daily-data";
import { db, formatLocalDate, type DailyDataRecord, type PatternSnapshot } from "@/lib/store";
import { crossTrackerInsights, type PatternAnalysis } from "@/lib/trackers/pattern-insights";
import { trackerKeyFromSubcategory } from "@/lib/trackers/pattern-labels";
import type { TrackerRow } from "@/lib/trackers/values";
import { analyzeRedFlagPatterns, type RedFlagResult } from "./redFlags";

export const WINDOW_DAYS = 90;
export const SNAPSHOTS_SHOWN = 20;
export const NON_SYMPTOM_SUBCATEGORIES = ["demographics", "safety-plan", "hope-reminders", "employment-history", "disability-applications", "missed-work", "gaslight-garage"];

/** Rows that hold no symptoms: no subcategory, or one of the list, alone or followed by "-". */
export const isNonSymptomRow = (subcategory: string) =>
  subcategory === "" || NON_SYMPTOM_SUBCATEGORIES.some((name) => subcategory === name || subcategory.startsWith(`${name}-`));

/** The first and last day (local dates) of the rows a run read. */
export type RunWindow = { start: string; end: string };

/**
 * Both analyses, and what they were run over (absent in snapshots of older
 * versions): the tracker keys, the days and the fingerprint of the rows read.
 */
export type PatternResults = { v1: PatternAnalysis; v2: RedFlagResult; trackers?: string[]; window?: RunWindow; seen?: string };

/**
 * A fingerprint of the live rows a run reads: adding, changing or deleting
 * any of them gives another one.
 */
export function fingerprintOf(rows: readonly DailyDataRecord[]): string {
  const keys = rows
    .filter((row) => !row.metadata?.deleted_at)
    .map((row) => [row.date, row.category, row.subcategory, row.metadata?.updated_at ?? ""].join("\u0000"))
    .sort();
  const text = keys.join("\u0001");
  // FNV-1a over the keys in order.
  let hash = 0x811c9dc5;
  for (let at = 0; at < text.length; at++) hash = Math.imul(hash ^ text.charCodeAt(at), 0x01000193);
  return `${keys.length}:${(hash >>> 0).toString(16)}`;
}

/** The rows grouped by tracker key, with what was left out. */
export function groupTrackerRows(rows: readonly DailyDataRecord[]) {
  const data: Record<string, TrackerRow[]> = {};
  const excluded: Record<string, number> = {};
  for (const row of rows) {
    if (isNonSymptomRow(row.subcategory)) {
      const key = row.subcategory === "" ? "(none)" : trackerKeyFromSubcategory(row.subcategory);
      excluded[key] = (excluded[key] ?? 0) + 1;
      continue;
    }
    (data[trackerKeyFromSubcategory(row.subcategory)] ??= []).push(row);
  }
  return { data, excluded };
}

/** The days a run at `at` over `days` days reads, on this computer's calendar. */
const runWindow = (at: Date, days = WINDOW_DAYS): RunWindow => ({ start: dateDaysBefore(days, at), end: formatLocalDate(at) });

/** Both engines over the "tracker" rows of the window ending today. */
export async function findPatterns(now = new Date()): Promise<PatternResults> {
  const window = runWindow(now);
  const rows = (await getDateRange(window.start, window.end, "tracker")).filter((row) => !row.metadata?.deleted_at);
  const { data, excluded } = groupTrackerRows(rows);
  const records = Object.values(data).reduce((sum, list) => sum + list.length, 0);
  console.log(`[patterns] analysing ${Object.keys(data).length} trackers, ${records} records`);
  const excludedTotal = Object.values(excluded).reduce((a, b) => a + b, 0);
  console.log(`(${excludedTotal} non-symptom records excluded)`);
  return { v1: crossTrackerInsights(data), v2: analyzeRedFlagPatterns(data, WINDOW_DAYS, now), trackers: Object.keys(data).sort(), window, seen: fingerprintOf(rows) };
}

export function snapshotOf(results: PatternResults, runAt: Date): PatternSnapshot {
  const total = results.v1.all.length + results.v2.insights.length;
  const high = results.v2.highPriorityCount;
  return {
    run_at: runAt.toISOString(),
    window_days: WINDOW_DAYS,
    insight_count: total,
    high_priority_count: high,
    snapshot_json: JSON.stringify({ v1: results.v1, v2: results.v2, trackers: results.trackers, window: results.window, seen: results.seen }),
    summary: `${total} ${total === 1 ? "insight" : "insights"} (${high} high-priority)`,
    is_auto: false,
  };
}

export async function saveSnapshot(snapshot: PatternSnapshot): Promise<void> {
  await db.pattern_snapshots.add(snapshot);
}

/** The newest snapshots by `run_at`. */
export async function loadSnapshots(limit = SNAPSHOTS_SHOWN): Promise<PatternSnapshot[]> {
  return db.pattern_snapshots.orderBy("run_at").reverse().limit(limit).toArray();
}

/** A snapshot's results; undefined (and logged) when its JSON is unreadable. */
export function resultsOf(snapshot: PatternSnapshot): PatternResults | undefined {
  try {
    const parsed = JSON.parse(snapshot.snapshot_json) as Partial<PatternResults>;
    return parsed.v1 && parsed.v2 ? (parsed as PatternResults) : undefined;
  } catch {
    // The parser's message would quote the snapshot's text.
    console.error("Failed to parse snapshot");
    return undefined;
  }
}
