// What the tracker pages compute from their loaded entries, whatever the
// tracker: the window a tab shows, ordering, counts, tallies, type breakdown,
// trigger patterns and the hour histogram. Pure; the pages render the results.
import { format } from "date-fns";
import { calendarDaysAgo } from "@/lib/calendarDays";
import type { EpisodeType } from "./definitions/shape";
import type { TrackerEntry } from "./storage";
import { livedOffsetOf, splitTimestamp, utcOffsetAt } from "./when";

/** Whole days from the entry's date to now, counted on the calendar; null when the date cannot be read. */
export const wholeDaysAgo = calendarDaysAgo;

/** A window in days; null is all time. */
export type EntryWindow = number | null;

export type WindowOption = { value: EntryWindow; label: string };

export const WINDOWS: readonly WindowOption[] = [
  { value: 7, label: "Last 7 days" },
  { value: 30, label: "Last 30 days" },
  { value: 90, label: "Last 90 days" },
  { value: 180, label: "Last 6 months" },
  { value: 365, label: "Last year" },
  { value: null, label: "All time" },
];

/** The windows of the pages that show the analytics engine's summary. */
export const ENGINE_WINDOWS: readonly WindowOption[] = [...WINDOWS.slice(0, 4), { value: 365, label: "Last 12 months" }];

/** Entries dated no more than `window` whole days before now; an unreadable date is outside. */
export function inWindow(entries: readonly TrackerEntry[], window: EntryWindow, now: Date = new Date()): TrackerEntry[] {
  if (window === null) return [...entries];
  return entries.filter((e) => {
    const days = wholeDaysAgo(e.date, now);
    return days !== null && days <= window;
  });
}

/** The days a rate divides by: the window, or for all time the age of the oldest entry (at least 1). */
export function rateDays(entries: readonly TrackerEntry[], window: EntryWindow, now: Date = new Date()): number {
  const ages = entries.map((e) => wholeDaysAgo(e.date, now)).filter((d): d is number => d !== null);
  return window ?? Math.max(1, ...ages);
}

/** Entries per week and per month, one decimal each. */
export function entryRates(entries: readonly TrackerEntry[], window: EntryWindow, now: Date = new Date()) {
  const days = rateDays(entries, window, now);
  const count = entries.length;
  return { perWeek: Math.round((count / days) * 70) / 10, perMonth: Math.round((count / days) * 300) / 10 };
}

const CLOCK = /^([01]\d|2[0-3]):[0-5]\d$/;
const DAY = /^\d{4}-\d{2}-\d{2}$/;

type Dated = { date?: unknown; time?: unknown; timestamp?: unknown; utcOffset?: unknown };

/**
 * When an entry happened: by its own date and time ("time"), else its
 * timestamp when that falls on its date. An entry that keeps the clock it was
 * lived on (`utcOffset`) is read on that clock, so one made at 11:40 PM in
 * Los Angeles stays at 11:40 PM of its day after a flight east. An entry
 * saved on another day than its date (a reading back-dated from a day bar)
 * happened on its date at a time not known (`known` false), placed at that
 * day's noon.
 */
export function happenedAt(e: Dated): { at: number; known: boolean } {
  const date = typeof e.date === "string" && DAY.test(e.date) ? e.date : undefined;
  const onDate = (day: string, time: string) => new Date(`${day}T${time}:00`).getTime();
  if (date && typeof e.time === "string" && CLOCK.test(e.time)) return { at: onDate(date, e.time), known: true };
  const stamp = typeof e.timestamp === "string" ? Date.parse(e.timestamp) : Number.NaN;
  if (!Number.isNaN(stamp)) {
    const iso = e.timestamp as string;
    const offset = livedOffsetOf(e);
    const elsewhere = offset !== undefined && offset !== utcOffsetAt(iso);
    const lived = splitTimestamp(iso, undefined, elsewhere ? offset : undefined);
    if (!date || lived.date === date) return { at: elsewhere ? onDate(lived.date, lived.time) : stamp, known: true };
  }
  return { at: date ? onDate(date, "12:00") : 0, known: false };
}

const savedAt = (e: Dated) => (typeof e.timestamp === "string" ? Date.parse(e.timestamp) || 0 : 0);
/** Oldest first by when entries happened; entries of one time in the order they were saved. */
export const byHappening = (a: Dated, b: Dated) => happenedAt(a).at - happenedAt(b).at || savedAt(a) - savedAt(b);

// Sorted with each entry's moment worked out once, not at each of the sort's comparisons.
function inHappeningOrder(entries: readonly TrackerEntry[], sign: 1 | -1): TrackerEntry[] {
  const keyed = entries.map((entry) => ({ entry, at: happenedAt(entry).at, saved: savedAt(entry) }));
  keyed.sort((a, b) => sign * (a.at - b.at) || sign * (a.saved - b.saved));
  return keyed.map((k) => k.entry);
}

export const newestFirst = (entries: readonly TrackerEntry[]) => inHappeningOrder(entries, -1);
export const oldestFirst = (entries: readonly TrackerEntry[]) => inHappeningOrder(entries, 1);
/** An entry's label on a chart's time axis ("MM/dd"): the day it happened. */
export const chartLabel = (e: TrackerEntry) => format(new Date(happenedAt(e).at), "MM/dd");

/** Entries under their dates, in the order the dates first appear. */
export function byDate(entries: readonly TrackerEntry[]): [string, TrackerEntry[]][] {
  const days = new Map<string, TrackerEntry[]>();
  for (const e of entries) days.set(e.date, [...(days.get(e.date) ?? []), e]);
  return [...days];
}

export const countWhere = (entries: readonly TrackerEntry[], test: (e: TrackerEntry) => boolean) => entries.filter(test).length;
/** Entries whose field is exactly true. */
export const countTrue = (entries: readonly TrackerEntry[], field: string) => countWhere(entries, (e) => e[field] === true);

export const percentOf = (entries: readonly TrackerEntry[], test: (e: TrackerEntry) => boolean) =>
  entries.length ? Math.round((countWhere(entries, test) / entries.length) * 100) : 0;

/** The numeric values of a field. */
export const numbersOf = (entries: readonly TrackerEntry[], field: string) =>
  entries.map((e) => e[field]).filter((v): v is number => typeof v === "number" && Number.isFinite(v));

export const oneDecimal = (n: number) => Math.round(n * 10) / 10;

/** The mean with one decimal; null for no values. */
export function meanOf(values: readonly number[]): number | null {
  return values.length ? oneDecimal(values.reduce((a, b) => a + b, 0) / values.length) : null;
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

/** The definition's types that occur, by count, with their whole percentage. */
export function typeBreakdown(entries: readonly TrackerEntry[], types: readonly EpisodeType[]) {
  const n = entries.length || 1;
  return types
    .map((type) => ({ type, count: countWhere(entries, (e) => e.episodeType === type.id) }))
    .filter((row) => row.count > 0)
    .sort((a, b) => b.count - a.count)
    .map((row) => ({ ...row, percent: Math.round((row.count / n) * 100) }));
}

export type TriggerPatternFields = {
  /** The numeric field whose mean is given per trigger. */
  measure: string;
  /** The field whose values are counted alongside each trigger (a list or one value). */
  alongside: string;
  /** Unrated entries count as 0 in the mean instead of being left out. */
  unratedAsZero?: boolean;
  /** The entry's triggers (default its `triggers` list); a single value counts as a list of one. */
  triggersOf?: (e: TrackerEntry) => unknown;
};

const listed = (value: unknown): unknown[] => (Array.isArray(value) ? value : [value]);

/** Per trigger seen twice or more: its count, the measure's mean and the three values that came with it most. */
export function triggerPatterns(entries: readonly TrackerEntry[], fields: TriggerPatternFields) {
  const triggersOf = fields.triggersOf ?? ((e: TrackerEntry) => e.triggers);
  return topCounts(entries, triggersOf)
    .filter((t) => t.count >= 2)
    .slice(0, 6)
    .map(({ label, count: n }) => {
      const withTrigger = entries.filter((e) => listed(triggersOf(e)).includes(label));
      const alongside = topCounts(withTrigger, (e) => e[fields.alongside], 3).map((s) => ({ ...s, share: Math.round((s.count / n) * 100) }));
      const rated = numbersOf(withTrigger, fields.measure);
      const mean = fields.unratedAsZero ? oneDecimal(rated.reduce((a, b) => a + b, 0) / n) : meanOf(rated);
      return { trigger: label, count: n, mean, alongside };
    });
}

/** Entries by local hour; the peak is the earliest hour holding the most. */
export function hourBins(entries: readonly TrackerEntry[]) {
  const bins = Array.from({ length: 24 }, () => 0);
  for (const e of entries) {
    const { at, known } = happenedAt(e);
    if (known) bins[new Date(at).getHours()] += 1;
  }
  const most = Math.max(...bins);
  return { bins, peakHour: bins.indexOf(most), peakCount: most };
}

/** A number with its own sign: "+3", "−2" (a real minus), "0"; with `decimals` written to that many places ("+3.0"). */
export function signed(n: number, decimals?: number): string {
  const shown = decimals === undefined ? n : Number(n.toFixed(decimals));
  const digits = (v: number) => (decimals === undefined ? String(v) : v.toFixed(decimals));
  if (shown > 0) return `+${digits(shown)}`;
  if (shown < 0) return `−${digits(-shown)}`;
  return digits(0);
}
