// The substance log's own analytics: totals, the busiest hour, uses by type
// with their mean intensity, the hour-of-day pattern, reasons, effects and timing.
import { getEpisodeType } from "./definitions/substance";
import { meanOf, numbersOf, topCounts } from "./entry-log";
import type { TrackerEntry } from "./storage";

const WEEK_MS = 7 * 24 * 60 * 60 * 1000;

/** "12am", "9am", "12pm", "3pm". */
export function hourLabel(hour: number): string {
  if (hour === 0) return "12am";
  if (hour === 12) return "12pm";
  return hour < 12 ? `${hour}am` : `${hour - 12}pm`;
}

const hourOf = (entry: TrackerEntry) => {
  const at = entry.timestamp ? new Date(entry.timestamp) : null;
  return at && !Number.isNaN(at.getTime()) ? at.getHours() : null;
};

const typeIdOf = (entry: TrackerEntry) => getEpisodeType(typeof entry.substanceType === "string" ? entry.substanceType : "").id;
const percentOf = (count: number, total: number) => (total ? Math.round((count / total) * 100) : 0);

export function substanceAnalytics(entries: readonly TrackerEntry[], now: Date = new Date()) {
  const total = entries.length;
  const weekAgo = now.getTime() - WEEK_MS;
  const last7 = entries.filter((e) => e.timestamp && new Date(e.timestamp).getTime() >= weekAgo).length;

  const hours = Array.from({ length: 24 }, () => 0);
  for (const e of entries) {
    const hour = hourOf(e);
    if (hour !== null) hours[hour]++;
  }
  const busiest = Math.max(...hours);
  // indexOf finds the earliest of tied hours.
  const peakHour = busiest > 0 ? hours.indexOf(busiest) : null;

  const byType = topCounts(entries, typeIdOf).map(({ label: id, count }) => ({
    type: getEpisodeType(id),
    count,
    percent: percentOf(count, total),
    avgIntensity: meanOf(numbersOf(entries.filter((e) => typeIdOf(e) === id), "effectIntensity")),
  }));

  const onset = numbersOf(entries, "timeToOnsetMin");
  const lasted = numbersOf(entries, "durationOfEffectMin");
  const roundedMean = (values: number[]) => (values.length ? Math.round(values.reduce((a, b) => a + b, 0) / values.length) : null);

  return {
    total,
    last7,
    peakHour,
    typeCount: byType.length,
    byType,
    hours,
    contexts: topCounts(entries, (e) => e.contextWhy, 8).map((row) => ({ ...row, percent: percentOf(row.count, total) })),
    effects: topCounts(entries, (e) => e.effectsExperienced, 10),
    timing: onset.length || lasted.length ? { onset: roundedMean(onset), lasted: roundedMean(lasted) } : null,
  };
}
