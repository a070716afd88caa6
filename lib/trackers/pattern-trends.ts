// The pattern engine's series work: one value per day, Mann-Kendall trends per
// episode type, and before/after comparisons around medication starts.
import { canonicalEpisodeType, episodeTypeLabel, trackerLabel } from "./pattern-labels";
import { withOlderCopiesDropped } from "./pattern-older-rows";
import { mannKendall, mannWhitney, mean } from "./stats";
import {
  DAY_MS,
  type Entry,
  type TrackerRow,
  SEVERITY_FIELDS,
  firstPositive,
  hasExcludeTag,
  isPlainObject,
  localNoon,
  parseMaybeJson,
  positiveNumber,
} from "./values";

/** Rows of each tracker key, in the order read. */
export type TrackerData = Readonly<Record<string, readonly TrackerRow[]>>;

export type ScaleDirection = "higher-is-better" | "higher-is-worse";
export type PatternDirection = "improving" | "worsening" | "no-clear-direction";

export function scaleDirectionOf(field: string): ScaleDirection {
  return field === "mood" || field === "energyLevel" || field === "energy" ? "higher-is-better" : "higher-is-worse";
}

const MOOD_SCORES: Readonly<Record<string, number>> = { awful: 1, bad: 2, down: 3, meh: 4, okay: 5, good: 6, great: 7, amazing: 8 };

export function moodScore(mood: unknown): number | null {
  return typeof mood === "string" ? (MOOD_SCORES[mood.toLowerCase()] ?? null) : null;
}

function objectsOf(value: unknown): Entry[] {
  const list = parseMaybeJson(value);
  return Array.isArray(list) ? list.map(parseMaybeJson).filter(isPlainObject) : [];
}

/** The items a row holds: `entries`, else `episodes`, else the content itself when it is a list. */
export function rowItems(row: TrackerRow): Entry[] {
  const content = parseMaybeJson(row.content);
  if (Array.isArray(content)) return objectsOf(content);
  if (!isPlainObject(content)) return [];
  if (Array.isArray(parseMaybeJson(content.entries))) return objectsOf(content.entries);
  if (Array.isArray(parseMaybeJson(content.episodes))) return objectsOf(content.episodes);
  return [];
}

/**
 * Rows as the engines read them: an entry an older row holds as well counted
 * once, and nothing the user marked "NOPE": tagged rows go, tagged entries and
 * episodes leave their lists, and a row whose every item was tagged goes too.
 * Kept rows carry their content parsed, so later passes read it only once.
 */
export function withoutExcluded(data: TrackerData): Record<string, TrackerRow[]> {
  const out: Record<string, TrackerRow[]> = {};
  for (const [key, rows] of Object.entries(withOlderCopiesDropped(data))) {
    const kept: TrackerRow[] = [];
    for (const row of rows) {
      if (hasExcludeTag(row.tags)) continue;
      const content = parseMaybeJson(row.content);
      if (isPlainObject(content) && hasExcludeTag(content.tags)) continue;
      const cleaned = excludeItems(content);
      if (cleaned !== null) kept.push(cleaned === row.content ? row : { ...row, content: cleaned });
    }
    out[key] = kept;
  }
  return out;
}

/** A list without its tagged items, parsed; null when every item was tagged. */
function keptItems(list: unknown[]): unknown[] | null {
  const items = list.map(parseMaybeJson);
  const kept = items.filter((item) => !(isPlainObject(item) && hasExcludeTag(item.tags)));
  return items.length > 0 && kept.length === 0 ? null : kept;
}

function excludeItems(content: unknown): unknown | null {
  if (Array.isArray(content)) return keptItems(content);
  if (!isPlainObject(content)) return content;
  let result: Entry = content;
  for (const field of ["entries", "episodes"] as const) {
    const list = parseMaybeJson(content[field]);
    if (!Array.isArray(list)) continue;
    const kept = keptItems(list);
    if (kept === null) return null;
    result = { ...result, [field]: kept };
  }
  return result;
}

export interface DailyReading {
  value: number;
  field: string;
}

/** One number for a row, with the field it came from. */
export function dailyReading(row: TrackerRow): DailyReading | null {
  const content = parseMaybeJson(row.content);
  if (content === null || content === undefined || content === "") return null;
  const entries = isPlainObject(content) ? objectsOf(content.entries) : [];

  if (row.subcategory === "vitals") {
    const value = mean(entries.map((e) => positiveNumber(e.systolic)).filter((v): v is number => v !== null));
    return value === null ? null : { value, field: "systolic" };
  }
  if (row.subcategory === "pulse-oximetry") {
    const readings = entries
      .map((e) => positiveNumber(e.spo2) ?? positiveNumber(e.spo2Min))
      .filter((v): v is number => v !== null);
    const spo2 = mean(readings);
    return spo2 === null ? null : { value: Math.max(0, 100 - spo2), field: "desaturation" };
  }
  if (row.subcategory === "mind-mood" || row.subcategory === "mental-health") {
    const moods = mean(entries.map((e) => moodScore(e.mood)).filter((v): v is number => v !== null));
    if (moods !== null) return { value: moods, field: "mood" };
    const own = isPlainObject(content) ? moodScore(content.mood) : null;
    if (own !== null) return { value: own, field: "mood" };
  }
  if (isPlainObject(content)) {
    const own = firstPositive(content);
    if (own) return own;
    for (const list of [content.entries, content.episodes]) {
      const firsts = objectsOf(list).map((item) => firstPositive(item)).filter((v): v is DailyReading => v !== null);
      if (firsts.length > 0) return { value: mean(firsts.map((f) => f.value))!, field: firsts[0].field };
    }
  }
  return null;
}

export function dailyValue(row: TrackerRow): number | null {
  return dailyReading(row)?.value ?? null;
}

export interface SeriesPoint {
  date: string;
  value: number;
}

export interface TrendRecord {
  n: number;
  firstDate: string;
  lastDate: string;
  spanDays: number;
  earlyAvg: number;
  lateAvg: number;
  absoluteChange: number;
  percentChange: number;
  tau: number;
  pValue: number;
  direction: PatternDirection;
  strength: "strong" | "moderate" | "preliminary";
  preliminary: boolean;
}

function directionOf(change: number, percentChange: number, p: number): PatternDirection {
  if ((p < 0.1 || Math.abs(percentChange) >= 25) && change !== 0) return change < 0 ? "improving" : "worsening";
  return "no-clear-direction";
}

/** Early third against late third, with a Mann-Kendall test of the whole series. */
export function seriesTrend(points: readonly SeriesPoint[]): TrendRecord | null {
  const kept = points
    .filter((p) => Number.isFinite(p.value) && typeof p.date === "string" && p.date !== "")
    .slice()
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  const n = kept.length;
  if (n < 3) return null;
  const values = kept.map((p) => p.value);
  const dates = kept.map((p) => p.date);
  const k = Math.max(1, Math.floor(n / 3));
  const earlyAvg = mean(values.slice(0, k))!;
  const lateAvg = mean(values.slice(n - k))!;
  const absoluteChange = lateAvg - earlyAvg;
  const percentChange = earlyAvg === 0 ? 0 : (absoluteChange / earlyAvg) * 100;
  const { tau, pValue } = mannKendall(values, dates);
  const strength = pValue < 0.05 && n >= 8 ? "strong" : pValue < 0.1 && n > 5 ? "moderate" : "preliminary";
  const first = localNoon(dates[0]);
  const last = localNoon(dates[n - 1]);
  return {
    n,
    firstDate: dates[0],
    lastDate: dates[n - 1],
    spanDays: Number.isNaN(first) || Number.isNaN(last) ? 0 : Math.round((last - first) / DAY_MS),
    earlyAvg,
    lateAvg,
    absoluteChange,
    percentChange,
    tau,
    pValue,
    direction: directionOf(absoluteChange, percentChange, pValue),
    strength,
    preliminary: strength === "preliminary" || n <= 5,
  };
}

/** Improving and worsening trade places on a scale where more is better. */
export function orientTrend<T extends { direction: PatternDirection }>(trend: T, scale: ScaleDirection): T {
  if (scale !== "higher-is-better" || trend.direction === "no-clear-direction") return trend;
  return { ...trend, direction: trend.direction === "improving" ? "worsening" : "improving" };
}

let shortDates: Intl.DateTimeFormat | undefined;
/** The locale's short month and day; the formatter is built once, as building it is slow. */
const shortDate = (date: string) => {
  shortDates ??= new Intl.DateTimeFormat(undefined, { month: "short", day: "numeric" });
  return shortDates.format(new Date(localNoon(date)));
};
const points = (change: number) => `${Math.abs(change).toFixed(1)} ${Math.abs(change) === 1 ? "point" : "points"}`;

/** The one-sentence write-up of a trend. */
export function trendSentence(label: string, t: TrendRecord): string {
  const range = t.spanDays >= 1 ? ` (${shortDate(t.firstDate)}–${shortDate(t.lastDate)})` : "";
  const early = t.earlyAvg.toFixed(1);
  const late = t.lateAvg.toFixed(1);
  if (t.direction === "no-clear-direction") {
    return `${label}: NO CLEAR DIRECTION — averaged ${early} early vs ${late} recently${range}, n=${t.n}. Recorded because "no trend detected" and "not looked at" are different things.`;
  }
  const pct = t.earlyAvg >= 3 ? `, ${Math.round(Math.abs(t.percentChange))}%` : "";
  let qualifier = "";
  if (t.n <= 5) qualifier = ` Preliminary — only ${t.n} ${t.n === 1 ? "entry" : "entries"} in this series.`;
  else if (t.pValue >= 0.1) {
    qualifier = ` Direction is not consistent entry-to-entry (p≈${t.pValue.toFixed(2)}) — the averages moved, but the day-to-day pattern is noisy.`;
  } else if (t.strength === "strong") qualifier = ` Consistent across the period (p≈${t.pValue.toFixed(3)}).`;
  return `${label}: ${t.direction.toUpperCase()} — ${early} → ${late} (${points(t.absoluteChange)}${pct})${range}, n=${t.n}.${qualifier}`;
}

const EPISODE_TYPE_FIELDS = ["episodeType", "eventType", "painType", "symptomType"] as const;

interface TypeGroup {
  typeId: string;
  points: SeriesPoint[];
  fields: string[];
}

/** Items grouped by canonical episode type, each with (row date, first severity) points. */
function episodeTypeGroups(tracker: string, rows: readonly TrackerRow[]): TypeGroup[] {
  const groups = new Map<string, TypeGroup>();
  for (const row of rows) {
    for (const item of rowItems(row)) {
      const raw = EPISODE_TYPE_FIELDS.map((f) => item[f]).find((v): v is string => typeof v === "string" && v !== "");
      const severity = firstPositive(item, SEVERITY_FIELDS);
      if (!raw || !severity) continue;
      const typeId = canonicalEpisodeType(tracker, raw);
      let group = groups.get(typeId);
      if (!group) groups.set(typeId, (group = { typeId, points: [], fields: [] }));
      group.points.push({ date: row.date, value: severity.value });
      if (!group.fields.includes(severity.field)) group.fields.push(severity.field);
    }
  }
  return [...groups.values()];
}

/** A series read from several fields rises for the better when any of them does. */
export function scaleOfFields(fields: readonly string[]): ScaleDirection {
  const better = fields.find((f) => scaleDirectionOf(f) === "higher-is-better");
  return scaleDirectionOf(better ?? fields[0] ?? "");
}

export interface EpisodeTypeTrend extends TrendRecord {
  tracker: string;
  trackerLabel: string;
  symptomId: string | null;
  symptomLabel: string;
  scaleDirection: ScaleDirection;
  summary: string;
}

export function trendsByEpisodeType(data: TrackerData): EpisodeTypeTrend[] {
  const out: EpisodeTypeTrend[] = [];
  for (const [tracker, rows] of Object.entries(withoutExcluded(data))) {
    if (rows.length === 0) continue;
    const label = trackerLabel(tracker);
    for (const group of episodeTypeGroups(tracker, rows)) {
      const trend = seriesTrend(group.points);
      if (!trend) continue;
      const scaleDirection = scaleOfFields(group.fields);
      const oriented = orientTrend(trend, scaleDirection);
      const typeLabel = episodeTypeLabel(tracker, group.typeId);
      out.push({
        ...oriented,
        tracker,
        trackerLabel: label,
        symptomId: group.typeId,
        symptomLabel: typeLabel,
        scaleDirection,
        summary: trendSentence(`${label} — ${typeLabel}`, oriented),
      });
    }
    const readings = rows.map((row) => ({ row, reading: dailyReading(row) })).filter((r) => r.reading !== null);
    const overall = seriesTrend(readings.map(({ row, reading }) => ({ date: row.date, value: reading!.value })));
    if (!overall) continue;
    const fields = [...new Set(readings.map((r) => r.reading!.field))];
    const scaleDirection = scaleOfFields(fields);
    const oriented = orientTrend(overall, scaleDirection);
    out.push({
      ...oriented,
      tracker,
      trackerLabel: label,
      symptomId: null,
      symptomLabel: `${label} (overall)`,
      scaleDirection,
      summary: trendSentence(`${label} overall`, oriented),
    });
  }
  return out;
}

export interface MedicationRecord {
  brandName?: string;
  genericName?: string;
  dateStarted?: string;
}

export interface MedicationEffect {
  medications: string[];
  startedOn: string;
  windowEnd: string;
  tracker: string;
  trackerLabel: string;
  symptomId: string;
  symptomLabel: string;
  beforeAvg: number;
  sinceAvg: number;
  beforeN: number;
  sinceN: number;
  percentChange: number;
  pValue: number;
  effect: number;
  direction: Exclude<PatternDirection, "no-clear-direction">;
  scaleDirection: ScaleDirection;
  summary: string;
}

const CLUSTER_DAYS = 30;
const MIN_ARM = 3;

/** Medications started within 30 days of a cluster's first start share that cluster. */
function medicationClusters(medications: readonly MedicationRecord[]) {
  const started = medications
    .map((m) => ({ name: (m.brandName || m.genericName || "").trim(), start: m.dateStarted ?? "" }))
    .filter((m) => m.name !== "" && /^\d{4}-\d{2}-\d{2}$/.test(m.start))
    .sort((a, b) => (a.start < b.start ? -1 : a.start > b.start ? 1 : 0));
  const clusters: { names: string[]; start: string; end: string }[] = [];
  for (const med of started) {
    const current = clusters[clusters.length - 1];
    const days = current ? Math.abs(Math.round((localNoon(med.start) - localNoon(current.start)) / DAY_MS)) : Infinity;
    if (current && days <= CLUSTER_DAYS) {
      current.names.push(med.name);
      current.end = med.start;
    } else clusters.push({ names: [med.name], start: med.start, end: med.start });
  }
  return clusters;
}

export function medicationChangeEffects(data: TrackerData, medications: readonly MedicationRecord[]): MedicationEffect[] {
  const clusters = medicationClusters(medications);
  const out: MedicationEffect[] = [];
  for (const [tracker, rows] of Object.entries(withoutExcluded(data))) {
    for (const group of episodeTypeGroups(tracker, rows)) {
      const scaleDirection = scaleOfFields(group.fields);
      const typeLabel = episodeTypeLabel(tracker, group.typeId);
      for (const cluster of clusters) {
        const before = group.points.filter((p) => p.date < cluster.start).map((p) => p.value);
        const since = group.points.filter((p) => p.date >= cluster.start).map((p) => p.value);
        if (before.length < MIN_ARM || since.length < MIN_ARM) continue;
        const beforeAvg = mean(before)!;
        const sinceAvg = mean(since)!;
        const change = sinceAvg - beforeAvg;
        const percentChange = beforeAvg === 0 ? 0 : (change / beforeAvg) * 100;
        const { pValue, effect } = mannWhitney(before, since);
        const { direction } = orientTrend({ direction: directionOf(change, percentChange, pValue) }, scaleDirection);
        if (direction === "no-clear-direction") continue;
        const several = cluster.names.length > 1;
        const through = cluster.end !== cluster.start ? ` (through ${cluster.end})` : "";
        const p = pValue < 0.05 ? pValue.toFixed(3) : pValue.toFixed(2);
        const summary =
          `${typeLabel} ${direction === "improving" ? "improved" : "worsened"} since ${cluster.start}${through}, during which ` +
          `${several ? "these treatments were" : "this treatment was"} started: ${cluster.names.join(", ")}. ` +
          `${beforeAvg.toFixed(1)} before (n=${before.length}) → ${sinceAvg.toFixed(1)} after (n=${since.length}), ` +
          `${points(change)} (p≈${p}).` +
          (several ? " This data cannot distinguish between treatments started in the same window." : "");
        out.push({
          medications: [...cluster.names],
          startedOn: cluster.start,
          windowEnd: cluster.end,
          tracker,
          trackerLabel: trackerLabel(tracker),
          symptomId: group.typeId,
          symptomLabel: typeLabel,
          beforeAvg,
          sinceAvg,
          beforeN: before.length,
          sinceN: since.length,
          percentChange,
          pValue,
          effect,
          direction,
          scaleDirection,
          summary,
        });
      }
    }
  }
  return out.sort((a, b) => a.pValue - b.pValue || Math.abs(b.sinceAvg - b.beforeAvg) - Math.abs(a.sinceAvg - a.beforeAvg));
}
