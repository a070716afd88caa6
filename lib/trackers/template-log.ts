// The one-row-per-entry trackers (genito-urinary, adrenal, thyroid, ear-nose-
// throat, lines and tubes, postpartum) share one page. What each of them says
// about its entries is a `TemplateRules` value; the figures every one of them
// shows (severity mean, by-type counts, severity by date) are computed here.
import { format } from "date-fns";
import type { EpisodeType, FormValues } from "./definitions/shape";
import { SEVERITY_LEVELS } from "./definitions/shape";
import { countWhere, meanOf, numbersOf, oldestFirst } from "./entry-log";
import type { TrackerEntry } from "./storage";

/** The colour of a list item's left border, or of a box. */
export type Tone = "destructive" | "warning" | "success" | "primary";

/** A badge on an entry while `when` holds. */
export type EntryFlag = { label: string; when: (entry: FormValues) => boolean; tone?: "destructive" | "warning" };

/** A titled line of an entry's history item; left out when `value` is empty. */
export type DetailLine = { label: string; value: string; tone?: "destructive" | "warning" };

export type Counter = { label: string; count: (entries: readonly TrackerEntry[]) => number | string };

export type SafetyTile = { label: string; hint: string | ((entries: readonly TrackerEntry[]) => string); count: (entries: readonly TrackerEntry[]) => number };

export type TemplateRules = {
  /** The entry field holding the type id. */
  typeField: string;
  types: readonly EpisodeType[];
  /** Icon and name of a type id not in the list. */
  fallback: { icon: string; name: string };
  border: (entry: FormValues) => Tone;
  historyFlags: readonly EntryFlag[];
  todayFlags: readonly EntryFlag[];
  details: (entry: FormValues) => readonly DetailLine[];
  /** The History tab's five counters (the template adds none of its own). */
  historyCounters: readonly Counter[];
  /** The Analytics tab's summary cards. */
  analyticsCards: readonly Counter[];
  safety?: { title: string; tiles: readonly SafetyTile[]; shown?: (entries: readonly TrackerEntry[]) => boolean };
};

/** The type of an entry, or the tracker's fallback icon with the raw id as its name. */
export function typeOfEntry(rules: TemplateRules, entry: FormValues): { icon: string; name: string; known: boolean } {
  const id = String(entry[rules.typeField] ?? "");
  const type = rules.types.find((t) => t.id === id);
  return type ? { icon: type.icon, name: type.name, known: true } : { icon: rules.fallback.icon, name: id || rules.fallback.name, known: false };
}

export const severityOf = (entry: FormValues): number | null =>
  typeof entry.severity === "number" && entry.severity >= 1 && entry.severity <= 10 ? entry.severity : null;

export const severityLevel = (value: number) => SEVERITY_LEVELS[Math.min(10, Math.max(1, Math.round(value))) - 1];

/** The mean of the entries that carry a severity, one decimal; 0 when none does. */
export function averageSeverity(entries: readonly TrackerEntry[]): number {
  return meanOf(numbersOf(entries, "severity")) ?? 0;
}

/** "—" for no severity at all, else the mean. */
export const severityText = (mean: number) => (mean === 0 ? "—" : String(mean));

/** Each type with entries: count and whole percentage, by count, then in the list's order. */
export function countsByType(entries: readonly TrackerEntry[], types: readonly EpisodeType[], typeField: string) {
  const total = entries.length || 1;
  return types
    .map((type, order) => ({ type, order, count: countWhere(entries, (e) => e[typeField] === type.id) }))
    .filter((row) => row.count > 0)
    .sort((a, b) => b.count - a.count || a.order - b.order)
    .map(({ type, count }) => ({ type, count, percent: Math.round((count / total) * 100) }));
}

const noonOf = (date: string) => new Date(`${date}T12:00:00`);

/** One point per date, ascending: the mean severity of its entries that carry one, and their number. */
export function severityByDate(entries: readonly TrackerEntry[]) {
  const byDate = new Map<string, number[]>();
  for (const e of oldestFirst(entries)) {
    const values = byDate.get(e.date) ?? [];
    const severity = severityOf(e);
    if (severity !== null) values.push(severity);
    byDate.set(e.date, values);
  }
  return [...byDate]
    .sort(([a], [b]) => a.localeCompare(b))
    .map(([date, values]) => ({ date, label: format(noonOf(date), "MMM d"), average: meanOf(values), count: values.length }));
}

/** Mild 1-3, moderate 4-6, severe 7-10, over the entries with a severity. */
export function severityBuckets(entries: readonly TrackerEntry[]) {
  const values = numbersOf(entries, "severity");
  return [
    { label: "Mild (1–3)", count: values.filter((v) => v >= 1 && v <= 3).length },
    { label: "Moderate (4–6)", count: values.filter((v) => v >= 4 && v <= 6).length },
    { label: "Severe (7–10)", count: values.filter((v) => v >= 7 && v <= 10).length },
  ];
}

/** A value per date, ascending, for the charts of one measure (`pick` null leaves the entry out). */
export function perDate(entries: readonly TrackerEntry[], pick: (entries: readonly TrackerEntry[]) => number | null) {
  const byDate = new Map<string, TrackerEntry[]>();
  for (const e of entries) byDate.set(e.date, [...(byDate.get(e.date) ?? []), e]);
  return [...byDate]
    .sort(([a], [b]) => a.localeCompare(b))
    .map(([date, list]) => ({ date, label: format(noonOf(date), "MMM d"), value: pick(list) }))
    .filter((p): p is { date: string; label: string; value: number } => p.value !== null);
}

/** Values of a list field joined for a detail line. */
export const joined = (value: unknown) => (Array.isArray(value) ? value.filter((v) => typeof v === "string").join(", ") : "");

/** The stored number as text, or "" when absent. */
export const numberText = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? String(value) : "");

/** Counters most of the trackers show. */
export const COUNT_ENTRIES = (label: string): Counter => ({ label, count: (list) => list.length });
export const AVERAGE_SEVERITY = (label: string): Counter => ({ label, count: (list) => severityText(averageSeverity(list)) });
export const COUNT_WHERE = (label: string, test: (entry: FormValues) => boolean): Counter => ({ label, count: (list) => list.filter(test).length });
