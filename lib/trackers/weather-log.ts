// Weather and environmental-allergen entries: the option lists, the impact
// scale and its labels, the day lists (a bare list per day whose entries are
// named by `timestamp`), and the figures and insights of the analytics.
import { format, subDays } from "date-fns";
import { getDateRange } from "@/lib/daily-data";
import { excludeNopeTagged } from "@/lib/store";
import { loadList, modifyList, plainList, type ListCodec } from "./storage/rowList";
import type { TrackerEntry } from "./storage";
import { entriesOfRows } from "./storage/types";
import type { RowsRead } from "@/lib/records/recordRows";
import { todayDate } from "./when";

export const WEATHER_TYPES = [
  { name: "Sunny", color: "#facc15", icon: "☀️" },
  { name: "Cloudy", color: "#9ca3af", icon: "☁️" },
  { name: "Rainy", color: "#3b82f6", icon: "🌧️" },
  { name: "Windy", color: "#14b8a6", icon: "💨" },
  { name: "Stormy", color: "#8b5cf6", icon: "⛈️" },
  { name: "Snowy", color: "#e5e7eb", icon: "❄️" },
  { name: "High Pressure", color: "#f97316", icon: "⬆️" },
  { name: "Low Pressure", color: "#6366f1", icon: "⬇️" },
  { name: "Pressure Swings", color: "#ec4899", icon: "↕️" },
  { name: "Pressure Hell", color: "#ef4444", icon: "🔥" },
  { name: "Humid", color: "#06b6d4", icon: "💧" },
  { name: "Dry", color: "#f59e0b", icon: "☀️" },
] as const;
export const weatherType = (name: string) => WEATHER_TYPES.find((t) => t.name === name) ?? { name, color: "#9ca3af", icon: "☁️" };

export const IMPACT_ANCHORS = [
  { value: 1, label: "Not at all" },
  { value: 4, label: "A little" },
  { value: 7, label: "Yes" },
  { value: 10, label: "A LOT" },
] as const;

export const ALLERGEN_TYPES = ["Pollen", "Dust", "Mold", "Pet Dander", "Smoke", "Chemical", "Fragrance", "Other"] as const;
export const ALLERGEN_SEVERITIES = [
  { name: "Mild", color: "#22c55e" },
  { name: "Moderate", color: "#eab308" },
  { name: "Severe", color: "#f97316" },
  { name: "Extreme", color: "#ef4444" },
] as const;
export const severityColor = (name: unknown) => ALLERGEN_SEVERITIES.find((s) => s.name === name)?.color ?? "#9ca3af";
export const ALLERGEN_SYMPTOMS = [
  "Sneezing", "Runny nose", "Stuffy nose", "Itchy eyes", "Watery eyes", "Red eyes", "Scratchy throat", "Coughing", "Wheezing",
  "Shortness of breath", "Chest tightness", "Skin rash", "Hives", "Itchy skin", "Headache", "Fatigue", "Brain fog",
] as const;

/** A number rounded and clamped to 1-10, an anchor's value for its label, else 0 (not recorded). */
export function normalizeImpact(value: unknown): number {
  if (typeof value === "number" && Number.isFinite(value)) return Math.min(10, Math.max(1, Math.round(value)));
  const anchor = IMPACT_ANCHORS.find((a) => a.label === value);
  return anchor ? anchor.value : 0;
}

/** The label of the nearest anchor (a tie goes to the lower one), or "Not recorded". */
export function impactLabel(value: unknown): string {
  const n = normalizeImpact(value);
  if (n === 0) return "Not recorded";
  let best: (typeof IMPACT_ANCHORS)[number] = IMPACT_ANCHORS[0];
  for (const anchor of IMPACT_ANCHORS) if (Math.abs(anchor.value - n) < Math.abs(best.value - n)) best = anchor;
  return best.label;
}

export function formatImpact(value: unknown): string {
  const n = normalizeImpact(value);
  return n === 0 ? "Not recorded" : `${n}/10 (${impactLabel(n)})`;
}

export type EnvKind = "weather" | "environmental-allergens";
const CODEC: ListCodec = { ...plainList(false), identity: "timestamp" };
const keyOf = (kind: EnvKind) => ({ category: "tracker", subcategory: kind });

/** The weather types of an entry; an older entry's single `weatherType` reads as a list of one. */
export function typesOf(entry: TrackerEntry): string[] {
  if (Array.isArray(entry.weatherTypes)) return entry.weatherTypes.filter((t): t is string => typeof t === "string");
  return typeof entry.weatherType === "string" ? [entry.weatherType] : [];
}

export const loadDayEntries = (kind: EnvKind, date: string) => loadList(date, keyOf(kind), CODEC);

/** Appends an entry stamped now; the row takes its tags. */
export function addEntry(kind: EnvKind, date: string, values: Record<string, unknown>, now = new Date()) {
  const entry = { ...values, timestamp: now.toISOString() } as TrackerEntry;
  return modifyList(date, keyOf(kind), CODEC, (list) => [...list, entry], tagList(values.tags));
}

/** Overlays the entry of that timestamp with the dialog's values; the row takes their tags. */
export function editEntry(kind: EnvKind, date: string, timestamp: string, values: Record<string, unknown>) {
  const overlay = (e: TrackerEntry) => Object.fromEntries(Object.entries({ ...e, ...values }).filter(([, v]) => v !== undefined)) as TrackerEntry;
  return modifyList(date, keyOf(kind), CODEC, (list) => list.map((e) => (e.timestamp === timestamp ? overlay(e) : e)), tagList(values.tags));
}

/** Drops the entry of that timestamp; the row is written with no tags. */
export function deleteEntry(kind: EnvKind, date: string, timestamp: string) {
  return modifyList(date, keyOf(kind), CODEC, (list) => list.filter((e) => e.timestamp !== timestamp), []);
}

const tagList = (tags: unknown) => (Array.isArray(tags) ? tags.filter((t): t is string => typeof t === "string") : []);

/** Every entry of the last `days` days (today included), each with its row's date, newest date first, and the count of rows that could not be read. */
export async function readWindow(kind: EnvKind, days: number, now = new Date()): Promise<RowsRead<TrackerEntry>> {
  const start = format(subDays(now, days - 1), "yyyy-MM-dd");
  const rows = await getDateRange(start, todayDate(now), "tracker");
  return entriesOfRows(
    rows.filter((r) => r.subcategory === kind).reverse(),
    (_, row) => CODEC.decode(row.content)?.flatMap((item) => (item && typeof item === "object" && !Array.isArray(item) ? [{ ...(item as TrackerEntry), date: row.date }] : [])) ?? null,
  );
}

export const loadWindow = async (kind: EnvKind, days: number, now = new Date()) => (await readWindow(kind, days, now)).records;

const WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"] as const;

function tally(values: string[]) {
  const m = new Map<string, number>();
  for (const v of values) m.set(v, (m.get(v) ?? 0) + 1);
  return [...m].map(([label, count]) => ({ label, count })).sort((a, b) => b.count - a.count);
}

/** The analytics figures and insight lines of a window of N days. */
export function environmentFigures(weatherAll: readonly TrackerEntry[], allergensAll: readonly TrackerEntry[], days: number) {
  const weather = excludeNopeTagged(weatherAll as TrackerEntry[]);
  const allergens = excludeNopeTagged(allergensAll as TrackerEntry[]);
  const types = tally(weather.flatMap(typesOf));
  const recorded = weather.map((e) => normalizeImpact(e.impact)).filter((n) => n > 0);
  const byImpact = IMPACT_ANCHORS.map((a) => ({ label: a.label, count: recorded.filter((n) => impactLabel(n) === a.label).length }));
  const high = weather.filter((e) => normalizeImpact(e.impact) >= 7);
  const perWeek = Math.round((weather.length / (days / 7)) * 10) / 10;
  const allergenTypes = tally(allergens.map((e) => String(e.allergenType ?? "")));
  const bySeverity = ALLERGEN_SEVERITIES.map((s) => ({ label: s.name, count: allergens.filter((e) => e.severity === s.name).length }));
  const symptoms = tally(allergens.flatMap((e) => tagList(e.symptoms))).slice(0, 10);
  const weekdays = WEEKDAYS.map((day, i) => ({ day, count: weather.filter((e) => typeof e.timestamp === "string" && new Date(e.timestamp).getDay() === i).length }));
  const busiest = weekdays.reduce((best, d) => (d.count > best.count ? d : best), weekdays[0]);
  const highTypes = tally(high.flatMap(typesOf));
  const severe = allergens.filter((e) => e.severity === "Severe" || e.severity === "Extreme").length;
  const insights = [
    weather.length > 0 && `📊 You logged ${weather.length} weather entries in the last ${days} days.`,
    weather.length > 0 && `☁️ Average of ${perWeek} weather logs per week.`,
    types[0] && `🌤️ Most common weather: ${types[0].label} (${types[0].count} times)`,
    high.length > 0 && `⚠️ Weather significantly impacted you ${high.length} times (${Math.round((high.length / weather.length) * 100)}% of entries).`,
    highTypes[0] && `🎯 ${highTypes[0].label} weather affects you most (${highTypes[0].count} high-impact entries).`,
    allergens.length > 0 && `🌿 You logged ${allergens.length} environmental allergen entries.`,
    allergenTypes[0] && `🌸 Most common allergen: ${allergenTypes[0].label} (${allergenTypes[0].count} times)`,
    severe > 0 && `🚨 ${severe} severe/extreme allergen reactions recorded.`,
    symptoms[0] && `😤 Most common symptom: ${symptoms[0].label}`,
    busiest.count > 0 && `📅 Most weather entries logged on ${busiest.day}s.`,
  ].filter((line): line is string => typeof line === "string");
  return { weather, allergens, types, byImpact, high: high.length, perWeek, allergenTypes, bySeverity, symptoms, weekdays, insights };
}
