// The dysautonomia log's own rules: the dialogs' live readings (POTS and IST
// patterns, SpO2 thresholds), the history tiles and the analytics figures and
// insights.
import { calendarDaysAgo } from "@/lib/calendarDays";
import { countWhere, meanOf, numbersOf, oneDecimal, signed, topCounts } from "./entry-log";
import { finiteNumber } from "./values";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

const DAY_MS = 86_400_000;
const whole = (value: unknown) => {
  const n = finiteNumber(value);
  return n === null ? null : Math.trunc(n);
};

/** The live lines of a dialog for its current values. */
export function liveReadings(type: string, form: FormState): { text: string; badge?: string }[] {
  const out: { text: string; badge?: string }[] = [];
  if (type === "pots" || type === "general") {
    const resting = whole(form.restingHeartRate);
    const standing = whole(form.standingHeartRate);
    if (resting !== null && standing !== null) {
      const rise = standing - resting;
      out.push({ text: type === "pots" ? `Standing increase: ${signed(rise)} bpm${rise >= 30 ? " (meets POTS criteria ≥30)" : ""}` : `Heart Rate Increase: ${signed(rise)} bpm` });
    }
    if (type === "pots") {
      const sitting = whole(form.sittingHeartRate);
      if (sitting !== null && sitting > 100) out.push({ text: `Sitting HR ${sitting} bpm — elevated at rest (IST pattern)` });
      if (resting !== null && resting > 100) out.push({ text: `Resting HR ${resting} bpm — elevated at rest (IST pattern)` });
    }
  }
  if (type === "spo2") {
    const resting = whole(form.restingSpO2);
    const standing = whole(form.standingSpO2);
    const lowest = whole(form.lowestSpO2);
    if (resting !== null && standing !== null) {
      const drop = resting - standing;
      out.push({ text: `SpO2 Drop: ${drop}%`, ...(drop > 4 ? { badge: "Significant" } : {}) });
    }
    if (lowest !== null && lowest < 90) out.push({ text: `Critical SpO2: ${lowest}% (Normal: ≥95%)` });
    if (lowest !== null && lowest < 85) out.push({ text: `SEVERE SpO2: ${lowest}% - Seek immediate medical attention!` });
  }
  return out;
}

const midnight = (date: string) => new Date(`${date}T00:00:00`).getTime();
// Entries dated within the last `days` calendar days, today included.
const since = (entries: readonly TrackerEntry[], days: number, now: Date) => countWhere(entries, (e) => (calendarDaysAgo(e.date, now) ?? Infinity) < days);

/** The history's tiles over every entry. */
export function historyTiles(entries: readonly TrackerEntry[], now: Date = new Date()) {
  return {
    total: entries.length,
    thisWeek: since(entries, 7, now),
    avgSeverity: meanOf(numbersOf(entries, "severity")) ?? 0,
    days: new Set(entries.map((e) => e.date)).size,
  };
}

/** Every figure of the analytics tab over the window's entries; `window` null is all time. */
export function dysautonomiaFigures(entries: readonly TrackerEntry[], window: number | null, now: Date = new Date()) {
  const dates = entries.map((e) => e.date).sort();
  const period = window ?? (dates.length ? Math.round((midnight(dates[dates.length - 1]) - midnight(dates[0])) / DAY_MS) + 1 : 1);
  const paired = entries.filter((e) => typeof e.restingHeartRate === "number" && typeof e.standingHeartRate === "number");
  const rises = paired.map((e) => (e.standingHeartRate as number) - (e.restingHeartRate as number));
  const pots = rises.filter((r) => r >= 30).length;
  const spo2 = entries
    .map((e) => (typeof e.lowestSpO2 === "number" && e.lowestSpO2 > 0 ? e.lowestSpO2 : typeof e.restingSpO2 === "number" && e.restingSpO2 > 0 ? e.restingSpO2 : null))
    .filter((v): v is number => v !== null);
  const heart = paired.length
    ? {
        resting: meanOf(numbersOf(paired, "restingHeartRate"))!,
        standing: meanOf(numbersOf(paired, "standingHeartRate"))!,
        avgRise: meanOf(rises)!,
        pots,
        potsPercent: oneDecimal((pots / paired.length) * 100),
        maxRise: Math.max(...rises),
      }
    : null;
  const oxygen = spo2.length
    ? {
        avg: meanOf(spo2)!,
        min: Math.min(...spo2),
        max: Math.max(...spo2),
        mild: spo2.filter((v) => v >= 90 && v <= 94).length,
        moderate: spo2.filter((v) => v >= 85 && v <= 89).length,
        severe: spo2.filter((v) => v < 85).length,
      }
    : null;
  const insights: string[] = [];
  if (entries.length) {
    insights.push(window === null ? `You logged ${entries.length} dysautonomia episodes (all time).` : `You logged ${entries.length} dysautonomia episodes in the last ${window} days.`);
    if (heart && heart.potsPercent >= 50) insights.push(`⚠️ ${heart.potsPercent}% of readings show POTS criteria (HR increase ≥30 bpm).`);
    if (oxygen && oxygen.min > 0 && oxygen.min < 90) insights.push(`⚠️ Lowest SpO2 was ${oxygen.min}% - discuss with your doctor.`);
    if (heart && heart.avgRise >= 30) insights.push(`Your average HR increase on standing is ${heart.avgRise} bpm.`);
  }
  return {
    total: entries.length,
    heart,
    oxygen,
    types: topCounts(entries, (e) => (typeof e.episodeType === "string" && e.episodeType ? e.episodeType : "general")),
    triggers: topCounts(entries, (e) => e.triggers, 5),
    interventions: topCounts(entries, (e) => e.interventions, 5),
    week: since(entries, 7, now),
    month: since(entries, 30, now),
    weekly: oneDecimal((entries.length / period) * 7),
    daily: oneDecimal(entries.length / period),
    insights,
  };
}

export const TYPE_ICONS: Record<string, string> = { pots: "💓", spo2: "🫁", temperature: "🌡️", "blood-pressure": "🩸", "gi-symptoms": "🤢", general: "⚡" };
