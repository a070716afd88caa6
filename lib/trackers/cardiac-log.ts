// The cardiac log's own rules: what its red-flag panel reads, the history's
// duration filter and the figures of its analytics tab.
import { countTrue, countWhere, meanOf, numbersOf, topCounts } from "./entry-log";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

/** The fields the red-flag rules read, from either dialog (the arrhythmia dialog's type is fixed). */
export function cardiacRedFlagInput(form: FormState): Record<string, unknown> {
  const { episodeType, rhythmType, hrPeak, spo2AtEvent, symptomSeverity, symptoms } = form;
  return { episodeType, hrPeak, spo2AtEvent, symptomSeverity, symptoms, ...(episodeType === "arrhythmia" ? { rhythmType } : {}) };
}

/** The history's duration filter: the words a stored duration holds for each choice. */
export const DURATION_FILTERS = [
  { value: "all", label: "All durations", words: [] },
  { value: "seconds", label: "Seconds", words: ["second", "sec"] },
  { value: "minutes", label: "Minutes", words: ["minute", "min"] },
  { value: "hours", label: "Hours", words: ["hour", "hr"] },
  { value: "none", label: "Not recorded", words: [] },
] as const;

export function keepsDuration(entry: TrackerEntry, filter: string): boolean {
  const duration = typeof entry.duration === "string" ? entry.duration.toLowerCase() : "";
  if (filter === "all") return true;
  if (filter === "none") return !duration;
  const words = DURATION_FILTERS.find((f) => f.value === filter)?.words ?? [];
  return words.some((w) => duration.includes(w));
}

const positive = (value: unknown) => (typeof value === "number" && value > 0 ? value : 0);
const share = (n: number, total: number) => (total ? Math.round((n / total) * 100) : 0);
const byTime = (e: TrackerEntry) => Date.parse(typeof e.timestamp === "string" ? e.timestamp : "");

/** The 12-hour label of an hour: "12am", "6am", "12pm", "6pm". */
export function hourLabel(hour: number): string {
  if (hour === 0) return "12am";
  if (hour === 12) return "12pm";
  return hour < 12 ? `${hour}am` : `${hour - 12}pm`;
}

export const SEVERITY_BANDS = [
  { label: "Mild (1-3)", from: 1, to: 3 },
  { label: "Moderate (4-6)", from: 4, to: 6 },
  { label: "Severe (7-10)", from: 7, to: 10 },
] as const;

/** Every figure of the cardiac analytics tab over the window's entries. */
export function cardiacFigures(entries: readonly TrackerEntry[], now: Date = new Date()) {
  const total = entries.length;
  const peaks = numbersOf(entries, "hrPeak");
  const valsalva = entries.filter((e) => e.resolutionMethod === "valsalva" && typeof e.valsalvaSuccessSeconds === "number");
  const sleep = numbersOf(entries, "hoursOfSleepLastNight");
  const loc = entries.filter((e) => e.locOccurred === true || positive(e.locDurationMin) > 0);
  const context = (field: string) => ({ count: countTrue(entries, field), percent: share(countTrue(entries, field), total) });
  return {
    total,
    lastWeek: countWhere(entries, (e) => now.getTime() - byTime(e) <= 7 * 86_400_000),
    uWaves: countTrue(entries, "uWavesNoted"),
    er: countTrue(entries, "erVisitRequired"),
    rhythms: topCounts(entries.filter((e) => e.rhythmType !== "unknown"), (e) => e.rhythmType),
    triggers: topCounts(entries, (e) => e.triggers, 8).map((t) => ({ ...t, percent: share(t.count, total) })),
    heartRate: peaks.length
      ? {
          avg: Math.round(peaks.reduce((a, b) => a + b, 0) / peaks.length),
          max: Math.max(...peaks),
          tachy: peaks.filter((p) => p >= 100).length,
          brady: peaks.filter((p) => p < 60).length,
        }
      : null,
    resolutions: topCounts(entries, (e) => e.resolutionMethod),
    valsalva: valsalva.length
      ? { count: valsalva.length, avgSeconds: Math.round(numbersOf(valsalva, "valsalvaSuccessSeconds").reduce((a, b) => a + b, 0) / valsalva.length) }
      : null,
    severityBands: SEVERITY_BANDS.map((band) => ({
      label: band.label,
      count: countWhere(entries, (e) => positive(e.symptomSeverity) >= band.from && positive(e.symptomSeverity) <= band.to),
    })),
    symptoms: topCounts(entries, (e) => e.symptoms, 12),
    positions: topCounts(entries, (e) => e.positionAtOnset),
    context: {
      sleepMean: meanOf(sleep),
      shortSleep: sleep.filter((h) => h < 6).length,
      dehydration: context("possibleDehydration"),
      electrolytes: context("possibleElectrolyteLoss"),
      caffeine: context("caffeineOnBoard"),
    },
    loc: loc.length
      ? {
          count: loc.length,
          avgMinutes: meanOf(entries.map((e) => positive(e.locDurationMin)).filter((m) => m > 0)),
          prodrome: topCounts(loc, (e) => e.prodromeSymptoms, 8),
        }
      : null,
  };
}
