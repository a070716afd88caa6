// The upper digestive page's own rules: the stored shape of an entry (its own
// date, time and creation fields), severity as a number, and the analytics.
import { symptomName } from "./definitions/upper-digestive";
import { rateDays, topCounts, triggerPatterns, wholeDaysAgo, type EntryWindow } from "./entry-log";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";
import { nowTime, toTimestamp } from "./when";

const DAY_MS = 86_400_000;
/** "All time" reads this many days back. */
export const ALL_TIME_DAYS = 1825;

const HOUR_MINUTE = /^(\d{1,2}):/;

/** In memory an entry also carries the `timestamp` the page layer sorts and edits by. */
export function withTimestamp(entry: TrackerEntry): TrackerEntry {
  if (typeof entry.timestamp === "string" || typeof entry.date !== "string") return entry;
  const time = typeof entry.time === "string" && HOUR_MINUTE.test(entry.time) ? entry.time : "";
  return { ...entry, timestamp: toTimestamp(entry.date, time) };
}

/** The stored entry: `time` in place of the layer's timestamp, an unchosen severity as "", creation kept. */
export function storedEntry(entry: TrackerEntry, previous: TrackerEntry | null, now: Date): TrackerEntry {
  const { timestamp, ...rest } = entry;
  // An older numeric severity that the select cannot show stays as it was.
  const keptSeverity = typeof previous?.severity === "number" ? previous.severity : "";
  return {
    ...rest,
    time: nowTime(timestamp ? new Date(timestamp) : now),
    severity: rest.severity ?? keptSeverity,
    createdAt: typeof previous?.createdAt === "string" ? previous.createdAt : now.toISOString(),
    updatedAt: now.toISOString(),
  };
}

export const missingSymptom = (values: FormState) =>
  Array.isArray(values.symptoms) && values.symptoms.length > 0
    ? null
    : { title: "Missing Information", description: "Please select at least one symptom." };

/** Severity on the 0-10 line: the words of the levels, or an older entry's number. */
export function severityNumber(value: unknown): number {
  if (typeof value === "number") return Number.isFinite(value) ? value : 0;
  if (typeof value !== "string") return 0;
  if (value.includes("mild")) return 3;
  if (value.includes("moderate")) return 5;
  if (value.includes("severe")) return 8;
  if (value.includes("extreme")) return 10;
  const n = Number.parseFloat(value);
  return Number.isFinite(n) ? n : 0;
}

export type SeverityBand = "unrated" | "mild" | "moderate" | "severe";
export const severityBand = (n: number): SeverityBand => (n <= 0 ? "unrated" : n <= 3 ? "mild" : n <= 6 ? "moderate" : "severe");

export const PERIODS = [
  { id: "night", label: "🌙 Late night", from: 0, to: 5 },
  { id: "morning", label: "🌅 Morning", from: 5, to: 11 },
  { id: "midday", label: "☀️ Midday", from: 11, to: 14 },
  { id: "afternoon", label: "🌇 Afternoon", from: 14, to: 18 },
  { id: "evening", label: "🌆 Evening", from: 18, to: 22 },
  { id: "latenight", label: "🌙 Night", from: 22, to: 24 },
] as const;

/** The hour an episode was logged: from `time`, else from `createdAt` or the date. */
export function hourOf(entry: TrackerEntry): number | null {
  const match = typeof entry.time === "string" ? HOUR_MINUTE.exec(entry.time) : null;
  if (match) return Number(match[1]);
  const source = typeof entry.createdAt === "string" ? entry.createdAt : typeof entry.date === "string" ? `${entry.date}T00:00` : "";
  const time = new Date(source);
  return Number.isNaN(time.getTime()) ? null : time.getHours();
}

const periodOf = (hour: number) => PERIODS.find((p) => hour >= p.from && hour < p.to);

/** The entries of a window of N days ending today (today minus N−1 to today). */
export function windowEntries(entries: readonly TrackerEntry[], window: EntryWindow, now: Date = new Date()): TrackerEntry[] {
  const days = window ?? ALL_TIME_DAYS;
  return entries.filter((e) => {
    const ago = wholeDaysAgo(e.date, now);
    return ago !== null && ago >= 0 && ago <= days - 1;
  });
}

const entryMs = (e: TrackerEntry) => Date.parse(typeof e.timestamp === "string" ? e.timestamp : `${e.date}T12:00:00`);

/** Bins over the last D days, oldest first, and whether the newer half holds clearly more or fewer. */
export function episodeTrend(entries: readonly TrackerEntry[], days: number, now: Date = new Date()) {
  const g = Math.min(12, Math.max(6, Math.ceil(days / 7)));
  const binMs = (days * DAY_MS) / g;
  const bins = Array.from({ length: g }, () => 0);
  for (const e of entries) {
    const t = now.getTime() - entryMs(e);
    if (!Number.isFinite(t)) continue;
    bins[Math.min(g - 1, Math.max(0, g - 1 - Math.floor(t / binMs)))] += 1;
  }
  const sum = (list: number[]) => list.reduce((a, b) => a + b, 0);
  const first = sum(bins.slice(0, Math.floor(g / 2)));
  const second = sum(bins.slice(Math.ceil(g / 2)));
  let direction: "up" | "down" | "flat" = "flat";
  if (entries.length >= 4 && second > first * 1.25) direction = "up";
  else if (entries.length >= 4 && second < first * 0.75) direction = "down";
  return { bins, direction };
}

export type Insight = { tone: "warning" | "info" | "success"; text: string };

/** Everything the Analytics tab shows for the entries of one window. */
export function upperDigestiveAnalytics(all: readonly TrackerEntry[], window: EntryWindow, now: Date = new Date()) {
  const entries = windowEntries(all, window, now);
  const rated = entries.map((e) => severityNumber(e.severity)).filter((n) => n > 0);
  const average = rated.length ? Math.round((rated.reduce((a, b) => a + b, 0) / rated.length) * 10) / 10 : 0;
  const peak = rated.length ? Math.max(...rated) : 0;
  const bands = new Map<SeverityBand, number>();
  for (const e of entries) {
    const band = severityBand(severityNumber(e.severity));
    bands.set(band, (bands.get(band) ?? 0) + 1);
  }
  const periods = PERIODS.map((p) => ({ ...p, count: 0 }));
  for (const e of entries) {
    const hour = hourOf(e);
    const period = hour === null ? undefined : periodOf(hour);
    if (period) periods.find((p) => p.id === period.id)!.count += 1;
  }
  const days = window === null ? rateDays(entries, null, now) : window;
  const perWeek = Math.round((entries.length / days) * 70) / 10;
  const trend = episodeTrend(entries, days, now);
  const patterns = triggerPatterns(entries, { measure: "severity", alongside: "symptoms" });
  const busiest = periods.reduce((best, p) => (p.count > best.count ? p : best), periods[0]);

  const insights: Insight[] = [];
  if (average >= 7) insights.push({ tone: "warning", text: `Average severity is high (${average}/10) — worth raising with your provider.` });
  const top = patterns[0];
  if (top && top.alongside[0]) {
    const symptom = symptomName(top.alongside[0].label).toLowerCase();
    insights.push({ tone: "info", text: `"${top.trigger}" was followed by ${symptom} ${top.alongside[0].share}% of the time.` });
  }
  if (entries.length >= 4 && busiest.count > 0) insights.push({ tone: "info", text: `Most episodes happen during ${busiest.label}.` });
  if (trend.direction === "up") insights.push({ tone: "warning", text: "Episodes are trending up over this window." });
  if (trend.direction === "down") insights.push({ tone: "success", text: "Episodes are trending down — something's helping." });

  return {
    entries,
    count: entries.length,
    perWeek,
    average,
    peak,
    bands: (["mild", "moderate", "severe", "unrated"] as const).filter((b) => bands.has(b)).map((band) => ({ band, count: bands.get(band)! })),
    symptoms: topCounts(entries, (e) => e.symptoms, 8),
    triggers: topCounts(entries, (e) => e.triggers, 8),
    treatments: topCounts(entries, (e) => e.treatments, 8),
    patterns,
    periods,
    trend,
    insights,
  };
}
