// Times the pattern engine over 90 days of forty trackers and the analytics
// summary over five years of one tracker, each next to a plain pass that only
// parses the same rows, and prints the ratios.
import { collectTrackerEntries, computeTrackerAnalytics } from "../lib/trackers/analytics";
import { getTrackerProfile } from "../lib/trackers/analytics-profiles";
import { crossTrackerInsights } from "../lib/trackers/pattern-insights";
import type { TrackerData } from "../lib/trackers/pattern-trends";
import type { TrackerRow } from "../lib/trackers/values";
import { random, medianMs } from "./measure";

/** Deterministic pseudo-random numbers so every run measures the same rows. */
const TRIGGERS = ["Stress", "Poor sleep", "Heat", "Caffeine", "Dehydration", "Skipped meal", "Weather change"];
const SYMPTOMS = ["Dizziness", "Fatigue", "Nausea", "Headache", "Brain fog", "Palpitations"];
const TREATMENTS = ["Rest", "Fluids", "Medication", "Ice", "Compression"];

function pick<T>(rand: () => number, list: readonly T[], n: number): T[] {
  return Array.from({ length: n }, () => list[Math.floor(rand() * list.length)]);
}

function dayRows(tracker: string, days: number, rand: () => number, start = new Date(2021, 0, 1)): TrackerRow[] {
  const rows: TrackerRow[] = [];
  for (let d = 0; d < days; d++) {
    if (rand() < 0.25) continue;
    const day = new Date(start.getFullYear(), start.getMonth(), start.getDate() + d, 12);
    const date = `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, "0")}-${String(day.getDate()).padStart(2, "0")}`;
    const entries = Array.from({ length: 1 + Math.floor(rand() * 3) }, (_, i) => ({
      id: String(day.getTime() + i),
      timestamp: new Date(day.getTime() + i * 3_600_000).toISOString(),
      date,
      episodeType: ["general", "mild", "severe"][Math.floor(rand() * 3)],
      severity: 1 + Math.floor(rand() * 10),
      triggers: pick(rand, TRIGGERS, 1 + Math.floor(rand() * 2)),
      symptoms: pick(rand, SYMPTOMS, 1 + Math.floor(rand() * 3)),
      treatments: pick(rand, TREATMENTS, Math.floor(rand() * 2)),
      interventionEffectiveness: 1 + Math.floor(rand() * 5),
      notes: "",
      tags: rand() < 0.02 ? ["NOPE"] : [],
    }));
    rows.push({ date, category: "tracker", subcategory: tracker, content: JSON.stringify({ entries }) });
  }
  return rows;
}

const parsePass = (rows: readonly TrackerRow[]) => rows.map((r) => JSON.parse(r.content as string));

function report(name: string, rows: number, engineMs: number, parseMs: number) {
  console.log(`${name}: ${rows} rows — engine ${engineMs.toFixed(2)} ms, parse pass ${parseMs.toFixed(2)} ms, ratio ${(engineMs / parseMs).toFixed(1)}x`);
}

const rand = random(20240601);
const forty: Record<string, TrackerRow[]> = {};
for (let t = 0; t < 40; t++) forty[`tracker-${String(t).padStart(2, "0")}`] = dayRows(`tracker-${t}`, 90, rand);
const fortyRows = Object.values(forty).flat();
const data: TrackerData = forty;
report(
  "pattern engine, 40 trackers x 90 days",
  fortyRows.length,
  medianMs(7, () => crossTrackerInsights(data)),
  medianMs(7, () => parsePass(fortyRows)),
);

const fiveYears = dayRows("seizure", 5 * 365 + 1, rand);
const profile = getTrackerProfile("seizure");
report(
  "analytics summary, 5 years of one tracker",
  fiveYears.length,
  medianMs(7, () => computeTrackerAnalytics(collectTrackerEntries(fiveYears, "seizure"), profile)),
  medianMs(7, () => parsePass(fiveYears)),
);
