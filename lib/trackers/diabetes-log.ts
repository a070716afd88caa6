// The diabetes page's own rules: the stored shape of a reading (snake_case
// fields, its own date and time of day) and the analytics over a window.
import type { TrackerEntry } from "./storage";
import { nowTime, toTimestamp } from "./when";

export const INSULIN_TYPES = ["rapid-acting", "short-acting", "intermediate", "long-acting", "mixed", "other"] as const;
/** "rapid-acting" reads Rapid acting. */
export const insulinLabel = (type: string) => (type ? type[0].toUpperCase() + type.slice(1).replace("-", " ") : type);

export const MOODS = [
  ["great", "😊 Great"], ["good", "🙂 Good"], ["okay", "😐 Okay"], ["tired", "😴 Tired"],
  ["stressed", "😰 Stressed"], ["sick", "🤒 Sick"], ["low", "📉 Low"], ["high", "📈 High"],
] as const;

export const QUICK_TAGS = ["before-meal", "after-meal", "bedtime", "morning", "exercise", "sick", "stress", "correction", "nope"] as const;
export const tagLabel = (tag: string) => (tag === "nope" ? "🍰 NOPE" : tag);

export type GlucoseBand = "low" | "inRange" | "high";
export const glucoseBand = (mgdl: number): GlucoseBand => (mgdl < 70 ? "low" : mgdl <= 180 ? "inRange" : "high");

export const PERIODS = [
  { id: "overnight", label: "🌙 Overnight (12–6a)", from: 0, to: 6 },
  { id: "morning", label: "🌅 Morning (6–11a)", from: 6, to: 11 },
  { id: "midday", label: "☀️ Midday (11a–2p)", from: 11, to: 14 },
  { id: "afternoon", label: "🌇 Afternoon (2–6p)", from: 14, to: 18 },
  { id: "evening", label: "🌆 Evening (6–10p)", from: 18, to: 22 },
  { id: "late", label: "🌙 Late (10p–12a)", from: 22, to: 24 },
] as const;

export const periodOfHour = (hour: number) => PERIODS.find((p) => hour >= p.from && hour < p.to);

const isQuick = (tag: unknown) => (QUICK_TAGS as readonly unknown[]).includes(tag);

/**
 * In memory a reading also carries the layer's `date` and `timestamp` (from
 * `entry_date` and `entry_time`), and its quick tags apart from the typed ones.
 */
export function readingInMemory(entry: TrackerEntry): TrackerEntry {
  const date = typeof entry.entry_date === "string" ? entry.entry_date : entry.date;
  const time = typeof entry.entry_time === "string" ? entry.entry_time : "";
  const tags = Array.isArray(entry.tags) ? entry.tags : [];
  return {
    ...entry,
    date,
    timestamp: date ? toTimestamp(date, time) : entry.timestamp,
    quickTags: tags.filter(isQuick),
    tags: tags.filter((t) => !isQuick(t)),
  };
}

/**
 * The stored reading. A new one is timed now; an edit keeps the moment the
 * reading was taken (its `entry_time`), so time-of-day figures stay true.
 */
export function storedReading(entry: TrackerEntry, previous: TrackerEntry | null, now: Date): TrackerEntry {
  const { timestamp: _timestamp, quickTags, ...rest } = entry;
  const tags = [...(Array.isArray(quickTags) ? quickTags : []), ...(Array.isArray(entry.tags) ? entry.tags : [])];
  return {
    ...rest,
    user_id: "default",
    entry_date: entry.date,
    entry_time: typeof previous?.entry_time === "string" ? previous.entry_time : nowTime(now),
    tags: [...new Set(tags)],
    created_at: typeof previous?.created_at === "string" ? previous.created_at : now.toISOString(),
  };
}

const positive = (entries: readonly TrackerEntry[], field: string) =>
  entries.map((e) => e[field]).filter((v): v is number => typeof v === "number" && Number.isFinite(v) && v > 0);
const one = (n: number) => Math.round(n * 10) / 10;
const sum = (values: readonly number[]) => values.reduce((a, b) => a + b, 0);

function trend(entries: readonly TrackerEntry[]) {
  const dated = entries
    .map((e) => ({ t: typeof e.entry_date === "string" ? Date.parse(`${e.entry_date}T00:00:00`) : NaN, v: e.blood_glucose as number }))
    .filter((r) => Number.isFinite(r.t));
  const l = Math.min(10, Math.max(3, dated.length));
  let earliest = Infinity;
  let latest = -Infinity;
  for (const r of dated) {
    if (r.t < earliest) earliest = r.t;
    if (r.t > latest) latest = r.t;
  }
  const span = Math.max(1, latest - earliest);
  const bins = Array.from({ length: l }, () => ({ total: 0, count: 0 }));
  for (const r of dated) {
    const bin = bins[Math.min(l - 1, Math.max(0, Math.floor(((r.t - earliest) / span) * l)))];
    bin.total += r.v;
    bin.count += 1;
  }
  return bins.map((b) => ({ average: b.count ? Math.round(b.total / b.count) : 0, count: b.count }));
}

/** Everything the Analytics tab shows; `days` is the window's length (null: all time). */
export function diabetesAnalytics(entries: readonly TrackerEntry[], days: number | null) {
  const readings = entries.filter((e) => typeof e.blood_glucose === "number" && e.blood_glucose > 0);
  const values = readings.map((e) => e.blood_glucose as number).sort((a, b) => a - b);
  const n = values.length;
  const bands = { low: 0, inRange: 0, high: 0 };
  for (const v of values) bands[glucoseBand(v)] += 1;
  const share = (count: number) => (n ? one((count / n) * 100) : 0);
  const doses = entries.filter((e) => typeof e.insulin_amount === "number" && e.insulin_amount > 0);
  const units = sum(positive(doses, "insulin_amount"));
  const byType = new Map<string, number>();
  for (const e of doses) {
    const type = typeof e.insulin_type === "string" && e.insulin_type ? e.insulin_type : "Unknown";
    byType.set(type, (byType.get(type) ?? 0) + 1);
  }
  const carbs = positive(entries, "carbs");
  const periods = PERIODS.map((p) => ({ ...p, total: 0, count: 0 }));
  for (const e of readings) {
    const hour = Number.parseInt(String(e.entry_time ?? ""), 10);
    const period = Number.isFinite(hour) ? periods.find((p) => hour >= p.from && hour < p.to) : undefined;
    if (period) {
      period.total += e.blood_glucose as number;
      period.count += 1;
    }
  }
  const average = n ? one(sum(values) / n) : 0;
  const pct = { low: share(bands.low), inRange: share(bands.inRange), high: share(bands.high) };
  const insights = [days === null ? `You logged ${entries.length} diabetes entries (all time).` : `You logged ${entries.length} diabetes entries in the last ${days} days.`];
  if (pct.inRange >= 70) insights.push(`✅ Great work! ${pct.inRange}% time in range.`);
  if (pct.low >= 10) insights.push(`⚠️ ${pct.low}% of readings are low (<70) - watch for hypos.`);
  if (pct.high >= 30) insights.push(`⚠️ ${pct.high}% of readings are high (>180) - consider adjusting.`);
  if (average > 0) insights.push(`Your average blood glucose is ${average} mg/dL.`);
  return {
    entries: entries.length,
    readings: n,
    average,
    min: n ? values[0] : 0,
    max: n ? values[n - 1] : 0,
    median: n ? values[Math.floor(n / 2)] : 0,
    bands,
    percent: pct,
    insulin: { total: one(units), average: doses.length ? one(units / doses.length) : 0, doses: doses.length, byType: [...byType] },
    carbs: { total: sum(carbs), average: carbs.length ? one(sum(carbs) / carbs.length) : 0, meals: carbs.length },
    periods: periods.filter((p) => p.count > 0).map((p) => ({ id: p.id, label: p.label, count: p.count, average: Math.round(p.total / p.count) })),
    trend: n ? trend(readings) : [],
    insights,
  };
}

/** The bar colour of a glucose value. */
export const glucoseTone = (v: number) => (v <= 0 ? "bg-muted" : v < 70 ? "bg-destructive" : v <= 180 ? "bg-success" : "bg-warning");
