// The movement log's rules: the duration slider's wording, reading the rows
// (whatever shape older saves left), the analytics figures and the export file.
import { excludeNopeTagged } from "@/lib/store";
import { getMovementType } from "./definitions/movement";
import { topCounts } from "./entry-log";
import { boundsProblems } from "./forms/checks";
import type { EntryFormSchema, FormField } from "./forms/schema";
import type { TrackerEntry } from "./storage";
import { parseMaybeJson } from "./values";

const energyField = (name: string, label: string): FormField => ({ name, kind: "integer", label, measures: "scale", min: 1, max: 10 });
// The dialog's two energy boxes, checked like any tracker field.
const ENERGY_FORM: EntryFormSchema = { sections: [], fields: [energyField("energyBefore", "Energy before"), energyField("energyAfter", "Energy after")] };

/** The sentences that stop a save: an energy typed outside 1–10 or as a fraction. */
export const energyProblems = (form: { energyBefore: string; energyAfter: string }): string[] => boundsProblems(ENERGY_FORM, { values: form });

export function minutesToDuration(minutes: number): string {
  if (minutes <= 0) return "";
  if (minutes < 60) return `${minutes} min`;
  if (minutes === 60) return "1 hour";
  const hours = minutes / 60;
  return Number.isInteger(hours) ? `${hours} hours` : `${hours.toFixed(1)} hours`;
}

export function durationToMinutes(text: string): number {
  if (!text) return 0;
  const lower = text.toLowerCase();
  const first = lower.match(/\d+(\.\d+)?/);
  const n = first ? Number(first[0]) : null;
  if (lower.includes("hour")) return Math.round(60 * (n ?? 1));
  if (lower.includes("min")) return Math.round(n ?? 5);
  return 5;
}

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

/** The entry of a row: content as JSON text or an object, or a list whose first element (itself maybe JSON text) is the entry. */
export function movementEntryOf(content: unknown): TrackerEntry | null {
  let value = parseMaybeJson(content);
  if (Array.isArray(value)) value = parseMaybeJson(value[0]);
  if (!isObject(value) || typeof value.id !== "string" || typeof value.date !== "string") return null;
  const list = (v: unknown) => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);
  return { ...value, id: value.id, date: value.date, bodyFeel: list(value.bodyFeel), tags: list(value.tags) };
}

const energy = (v: unknown) => (typeof v === "number" && v !== 0 ? v : 5);
const change = (e: TrackerEntry) => energy(e.energyAfter) - energy(e.energyBefore);
const typeOf = (e: TrackerEntry) => (typeof e.type === "string" && e.type ? e.type : "other");
const oneDecimal = (n: number) => Math.round(n * 10) / 10;

/** Entries of the window, energies read (0 or missing = 5), NOPE-tagged left out. */
export function analysedEntries(entries: readonly TrackerEntry[]): TrackerEntry[] {
  return excludeNopeTagged(entries).map((e) => ({ ...e, energyBefore: energy(e.energyBefore), energyAfter: energy(e.energyAfter) }));
}

/** The analytics figures over entries already read by `analysedEntries`. */
export function movementAnalytics(entries: readonly TrackerEntry[]) {
  const n = entries.length;
  const changes = entries.map(change);
  const types = topCounts(entries, typeOf);
  const impact = new Map<string, { totalChange: number; count: number }>();
  for (const e of entries) {
    const row = impact.get(typeOf(e)) ?? { totalChange: 0, count: 0 };
    impact.set(typeOf(e), { totalChange: row.totalChange + change(e), count: row.count + 1 });
  }
  const byType = [...impact].map(([type, r]) => ({ type, mean: oneDecimal(r.totalChange / r.count), count: r.count })).sort((a, b) => b.mean - a.mean);
  const trend = new Map<string, { entries: number; totalEnergyChange: number }>();
  for (const e of [...entries].sort((a, b) => a.date.localeCompare(b.date))) {
    const row = trend.get(e.date) ?? { entries: 0, totalEnergyChange: 0 };
    trend.set(e.date, { entries: row.entries + 1, totalEnergyChange: row.totalEnergyChange + change(e) });
  }
  const boosts = changes.filter((c) => c > 0).length;
  return {
    total: n,
    avgChange: n ? oneDecimal(changes.reduce((a, b) => a + b, 0) / n) : 0,
    boostRate: n ? Math.round((boosts / n) * 100) : 0,
    boosts,
    types,
    topType: types[0] ? getMovementType(types[0].label).description : "None",
    intensities: topCounts(entries, (e) => (typeof e.intensity === "string" && e.intensity ? e.intensity : "gentle")),
    bodyFeels: topCounts(entries, (e) => e.bodyFeel, 10),
    impact,
    byType,
    trend,
  };
}

/** The export file's content. */
export function movementExport(entries: readonly TrackerEntry[], days: number, range: { start: string; end: string }) {
  const a = movementAnalytics(entries);
  const counts = (rows: { label: string; count: number }[]) => Object.fromEntries(rows.map((r) => [r.label, r.count]));
  return {
    summary: { totalSessions: a.total, avgEnergyChange: a.avgChange, energyBoostRate: a.boostRate, timeRange: days, dateRange: range },
    patterns: {
      typeFrequency: counts(a.types),
      intensityFrequency: counts(a.intensities),
      bodyFeelFrequency: counts(topCounts(entries, (e) => e.bodyFeel)),
      energyImpactByType: Object.fromEntries(a.impact),
    },
    insights: { topType: a.types[0]?.label ?? null, topBodyFeel: a.bodyFeels[0]?.label ?? null, positiveEnergySessions: a.boosts },
    trends: Object.fromEntries(a.trend),
    rawEntries: entries.map((e) => ({
      date: e.date,
      type: e.type,
      duration: e.duration,
      intensity: e.intensity,
      energyBefore: e.energyBefore,
      energyAfter: e.energyAfter,
      bodyFeel: e.bodyFeel,
      notes: e.notes,
    })),
  };
}
