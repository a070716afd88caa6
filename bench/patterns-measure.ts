// Times "Find Patterns" (grouping, the cross-tracker engine and all red-flag
// rules) over 90 days of forty trackers, and a routine's state for today over
// five years of rows, each next to a plain pass over the same rows.
import { groupTrackerRows } from "../lib/patterns/analysis";
import { analyzeRedFlagPatterns } from "../lib/patterns/redFlags";
import { BUILTIN_TRACKERS } from "../lib/routines/registry";
import { routineDay } from "../lib/routines/steps";
import type { DailyDataRecord } from "../lib/store";
import { crossTrackerInsights } from "../lib/trackers/pattern-insights";
import { random, medianMs } from "./measure";

/** Deterministic pseudo-random numbers so every run measures the same rows. */
const rand = random(20241216);
const chance = (p: number) => rand() < p;
const dateOf = (start: Date, d: number) => {
  const day = new Date(start.getFullYear(), start.getMonth(), start.getDate() + d, 12);
  return `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, "0")}-${String(day.getDate()).padStart(2, "0")}`;
};

// The fields the red-flag rules read, set now and then so that rules fire.
const flagged = () => ({
  statusEpilepticus: chance(0.01),
  episodeType: ["autonomic", "chronic-flare", "intolerance", "meltdown", "syncope", "general"][Math.floor(rand() * 6)],
  auraPresent: chance(0.5),
  rescueMedicationUsed: chance(0.1),
  baselinePainLevel: 3,
  painLevel: Math.floor(rand() * 11),
  painIntensity: Math.floor(rand() * 11),
  baselineHeadachePain: 2,
  fatigueAfter: chance(0.4),
  delayedReaction: chance(0.3),
  delayedReactionHours: Math.floor(rand() * 12),
  panicLevel: Math.floor(rand() * 11),
  depressionLevel: Math.floor(rand() * 11),
  maniaLevel: Math.floor(rand() * 11),
  severity: 1 + Math.floor(rand() * 10),
  triggers: ["Stress", "Heat", "Poor sleep"].filter(() => chance(0.4)),
  tags: chance(0.02) ? ["NOPE"] : [],
});

const RULE_TRACKERS = ["seizure", "pain", "head-pain", "food-allergens", "anxiety", "mental-health", "bathroom", "cardiac"];

function trackerRows(subcategory: string, days: number, start: Date): DailyDataRecord[] {
  const rows: DailyDataRecord[] = [];
  for (let d = 0; d < days; d++) {
    if (chance(0.3)) continue;
    const date = dateOf(start, d);
    const entries = Array.from({ length: 1 + Math.floor(rand() * 3) }, (_, i) => ({ id: `${d}-${i}`, date, timestamp: `${date}T0${i + 7}:00:00`, ...flagged() }));
    const at = `${date}T09:00:00`;
    rows.push({ date, category: "tracker", subcategory, content: { entries }, tags: [], metadata: { created_at: at, updated_at: at, user_id: "default-user", version: 1 } });
  }
  return rows;
}

/** The reference: one walk over the rows that reads every entry once. */
function plainPass(rows: readonly DailyDataRecord[]): number {
  let items = 0;
  for (const row of rows) items += ((row.content as { entries?: unknown[] }).entries ?? []).length;
  return items;
}

function report(name: string, rows: number, workMs: number, plainMs: number) {
  console.log(`${name}: ${rows} rows — ${workMs.toFixed(2)} ms, plain pass ${plainMs.toFixed(2)} ms, ratio ${(workMs / plainMs).toFixed(1)}x`);
}

const windowStart = new Date(2024, 8, 1);
const names = [...RULE_TRACKERS, ...Array.from({ length: 32 }, (_, i) => `tracker-${String(i).padStart(2, "0")}`)];
const windowRows = names.flatMap((name) => trackerRows(name, 90, windowStart));
const findPatterns = () => {
  const { data } = groupTrackerRows(windowRows);
  return [crossTrackerInsights(data), analyzeRedFlagPatterns(data, 90)];
};
const found = analyzeRedFlagPatterns(groupTrackerRows(windowRows).data, 90).insights.length;
report(`Find Patterns, 40 trackers x 90 days (${found} red flags)`, windowRows.length, medianMs(7, findPatterns), medianMs(7, () => plainPass(windowRows)));

const historyStart = new Date(2020, 0, 1);
const fiveYears = 5 * 365;
const builtIn = BUILTIN_TRACKERS.slice(0, 12);
const historyRows = builtIn.flatMap((t) => trackerRows(t.subcategory, fiveYears, historyStart));
const today = dateOf(historyStart, fiveYears - 1);
const runStart = new Date(`${today}T08:00:00`).getTime();
report(
  `routine state, ${BUILTIN_TRACKERS.length} trackers over five years`,
  historyRows.length,
  medianMs(7, () => routineDay(BUILTIN_TRACKERS, historyRows, today, runStart, ["pain"], ["sleep"])),
  medianMs(7, () => plainPass(historyRows)),
);
