// What the seizure log computes from its entries: the loaded shape of old
// entries, the form rules, the history window and the analytics figures.
import { canonicalSeizureType, EPISODE_TYPES, isStatusEpilepticusDuration } from "./definitions/seizure";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

const DAY_MS = 86_400_000;

/** Older entries named the type by a long label; they get the type id in memory. */
export function withEpisodeType(entry: TrackerEntry): TrackerEntry {
  if (typeof entry.episodeType === "string" && entry.episodeType) return entry;
  return { ...entry, episodeType: canonicalSeizureType(typeof entry.seizureType === "string" ? entry.seizureType : null) };
}

/** A new duration category; a status-epilepticus category ticks the box once, on the change. */
export function withDurationCategory(form: FormState, category: string): FormState {
  const ticks = category !== form.durationCategory && isStatusEpilepticusDuration(category);
  return { ...form, durationCategory: category, ...(ticks ? { statusEpilepticus: true } : {}) };
}

const RED_FLAG_FIELDS = [
  "episodeType", "durationCategory", "statusEpilepticus", "multipleConsecutive", "noRecoveryBetween",
  "injuriesOccurred", "injuryRequiredER", "symptoms", "consciousness",
] as const;

/** The form reduced to what the red-flag rules look at. */
export function redFlagInput(form: FormState): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const field of RED_FLAG_FIELDS) {
    const value = form[field];
    if (value !== undefined && value !== "unknown") out[field] = value;
  }
  const minutes = Number.parseFloat(String(form.durationMinutes ?? ""));
  if (Number.isFinite(minutes)) out.durationMinutes = minutes;
  return out;
}

function localMidnight(date: unknown): number | null {
  if (typeof date !== "string" || !/^\d{4}-\d{2}-\d{2}$/.test(date)) return null;
  const [y, m, d] = date.split("-").map(Number);
  const time = new Date(y, m - 1, d).getTime();
  return Number.isFinite(time) ? time : null;
}

/** Whole days from the entry's date to now; null when the date cannot be read. */
export function wholeDaysAgo(date: unknown, now: Date = new Date()): number | null {
  const start = localMidnight(date);
  return start === null ? null : Math.floor((now.getTime() - start) / DAY_MS);
}

/** A window in days; null is all time. */
export type SeizureWindow = number | null;

export const WINDOWS: readonly { value: SeizureWindow; label: string }[] = [
  { value: 7, label: "Last 7 days" },
  { value: 30, label: "Last 30 days" },
  { value: 90, label: "Last 90 days" },
  { value: 180, label: "Last 6 months" },
  { value: 365, label: "Last year" },
  { value: null, label: "All time" },
];

export function inWindow(entries: readonly TrackerEntry[], window: SeizureWindow, now: Date = new Date()): TrackerEntry[] {
  if (window === null) return [...entries];
  return entries.filter((e) => {
    const days = wholeDaysAgo(e.date, now);
    return days !== null && days <= window;
  });
}

/** Episodes per week and per month, one decimal each. */
export function seizureRates(entries: readonly TrackerEntry[], window: SeizureWindow, now: Date = new Date()) {
  const ages = entries.map((e) => wholeDaysAgo(e.date, now)).filter((d): d is number => d !== null);
  const days = window ?? Math.max(1, ...ages);
  const count = entries.length;
  return { perWeek: Math.round((count / days) * 70) / 10, perMonth: Math.round((count / days) * 300) / 10 };
}

const timeOf = (e: TrackerEntry) => Date.parse(typeof e.timestamp === "string" ? e.timestamp : `${e.date}T12:00:00`) || 0;

export const newestFirst = (entries: readonly TrackerEntry[]) => [...entries].sort((a, b) => timeOf(b) - timeOf(a));
export const oldestFirst = (entries: readonly TrackerEntry[]) => [...entries].sort((a, b) => timeOf(a) - timeOf(b));

const count = (entries: readonly TrackerEntry[], test: (e: TrackerEntry) => boolean) => entries.filter(test).length;

export function historySummary(entries: readonly TrackerEntry[]) {
  const n = entries.length;
  return {
    episodes: n,
    statusEpilepticus: count(entries, (e) => e.statusEpilepticus === true),
    rescueMedication: count(entries, (e) => e.rescueMedicationUsed === true),
    injuryRate: n ? Math.round((count(entries, (e) => e.injuriesOccurred === true) / n) * 100) : 0,
    emergency: count(entries, (e) => e.injuryRequiredER === true || e.emergencyServicesCalled === true),
  };
}

/** The most logged type; a tie goes to the type met last walking newest first. */
export function mostCommonType(entriesNewestFirst: readonly TrackerEntry[]): { type: string; count: number } | null {
  const counts = new Map<string, number>();
  const firstSeen = new Map<string, number>();
  entriesNewestFirst.forEach((e, i) => {
    const type = String(e.episodeType);
    counts.set(type, (counts.get(type) ?? 0) + 1);
    if (!firstSeen.has(type)) firstSeen.set(type, i);
  });
  let best: { type: string; count: number } | null = null;
  for (const [type, n] of counts) {
    if (!best || n > best.count || (n === best.count && firstSeen.get(type)! > firstSeen.get(best.type)!)) best = { type, count: n };
  }
  return best;
}

/** Label counts over a list field, largest first (ties keep first-met order). */
export function topCounts(entries: readonly TrackerEntry[], pick: (e: TrackerEntry) => unknown, limit = Infinity) {
  const counts = new Map<string, number>();
  for (const e of entries) {
    const value = pick(e);
    for (const item of Array.isArray(value) ? value : [value]) {
      if (typeof item === "string") counts.set(item, (counts.get(item) ?? 0) + 1);
    }
  }
  return [...counts].map(([label, n]) => ({ label, count: n })).sort((a, b) => b.count - a.count).slice(0, limit);
}

export function typeBreakdown(entries: readonly TrackerEntry[]) {
  const n = entries.length || 1;
  return EPISODE_TYPES.map((type) => ({ type, count: count(entries, (e) => e.episodeType === type.id) }))
    .filter((row) => row.count > 0)
    .sort((a, b) => b.count - a.count)
    .map((row) => ({ ...row, percent: Math.round((row.count / n) * 100) }));
}

/** Per trigger seen twice or more: its count, mean severity and the three symptoms that came with it most. */
export function triggerPatterns(entries: readonly TrackerEntry[]) {
  return topCounts(entries, (e) => e.triggers)
    .filter((t) => t.count >= 2)
    .slice(0, 6)
    .map(({ label, count: n }) => {
      const withTrigger = entries.filter((e) => Array.isArray(e.triggers) && e.triggers.includes(label));
      const severities = withTrigger.map((e) => e.symptomSeverity).filter((v): v is number => typeof v === "number");
      const mean = severities.length ? Math.round((severities.reduce((a, b) => a + b, 0) / severities.length) * 10) / 10 : null;
      const symptoms = topCounts(withTrigger, (e) => e.symptoms, 3).map((s) => ({ ...s, share: Math.round((s.count / n) * 100) }));
      return { trigger: label, count: n, meanSeverity: mean, symptoms };
    });
}

/** Episodes by local hour; the peak is the earliest hour holding the most. */
export function hourBins(entries: readonly TrackerEntry[]) {
  const bins = Array.from({ length: 24 }, () => 0);
  for (const e of entries) {
    const time = timeOf(e);
    if (time) bins[new Date(time).getHours()] += 1;
  }
  const most = Math.max(...bins);
  return { bins, peakHour: bins.indexOf(most), peakCount: most };
}

export const percentOf = (entries: readonly TrackerEntry[], test: (e: TrackerEntry) => boolean) =>
  entries.length ? Math.round((count(entries, test) / entries.length) * 100) : 0;
