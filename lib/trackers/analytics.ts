// The tracker analytics engine: summarises one tracker's entries, whatever
// storage model holds them. Verdicts stay blank (null with a reason) rather
// than guess when the data are thin.
import type { ListKind, TrackerProfile } from "./analytics-profiles";
import { parseAdherenceDay } from "@/lib/records/adherence/adherence";
import { max, mean } from "./stats";
import {
  DAY_MS,
  type Entry,
  type TrackerRow,
  finiteNumber,
  hasExcludeTag,
  isPlainObject,
  localNoon,
  parseMaybeJson,
} from "./values";

export const ANALYTICS_MIN = { trend: 6, comparisonArm: 3, rate: 3, rateDays: 7 } as const;

export type TrendDirection = "improving" | "worsening" | "stable";

export interface TrendResult {
  direction: TrendDirection | null;
  change: number | null;
  firstHalfMean: number | null;
  secondHalfMean: number | null;
  n: number;
  suppressedBecause?: string;
}

export interface TallyRow {
  label: string;
  count: number;
  share: number;
}

export interface TreatmentComparison {
  label: string;
  withMean: number;
  withN: number;
  withoutMean: number;
  withoutN: number;
  delta: number;
  ratedEffectiveness: number | null;
  ratedN: number;
}

export interface SeriesSummary {
  label: string;
  mean: number | null;
  peak: number | null;
  n: number;
  higherIsBetter: boolean;
  trend: TrendResult;
}

export interface TrackerAnalytics {
  key: string;
  entries: number;
  days: number;
  spanDays: number;
  ratePerWeek: number | null;
  severityMean: number | null;
  severityPeak: number | null;
  severityN: number;
  deltaMean: number | null;
  deltaN: number;
  severityHistogram: number[];
  hourHistogram: number[];
  episodeTypes: TallyRow[];
  treatments: TallyRow[];
  triggers: TallyRow[];
  locations: TallyRow[];
  character: TallyRow[];
  patterns: TallyRow[];
  flags: Record<string, number>;
  trend: TrendResult;
  frequencyTrend: TrendResult;
  treatmentComparisons: TreatmentComparison[];
  ratio: { label: string; completed: number; expected: number; pct: number | null } | null;
  attachments: number;
  higherIsBetter: boolean;
  unit?: string;
  series: SeriesSummary[];
}

const UUID_TAIL = /-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const KEY_ALIASES: Readonly<Record<string, string>> = {
  selfcare: "self-care",
  "anxiety-tracker": "anxiety",
  "sensory-tracker": "sensory",
  crisis: "crisis-support",
};

/** The tracker key of a row's subcategory ("hydration-hydration-1700…" gives "hydration"). */
export function normalizeTrackerKey(subcategory: string | null | undefined): string {
  if (!subcategory) return "";
  let key = subcategory.trim().replace(UUID_TAIL, "").replace(/-\d{10,}$/, "");
  const parts = key.split("-");
  if (parts.length >= 2 && parts[0] === parts[1]) {
    parts.splice(1, 1);
    key = parts.join("-");
  }
  return KEY_ALIASES[key] ?? key;
}

// The day's medication record is one entry though it lists the doses ticked:
// the doses taken of those on the day's list.
function adherenceEntry(content: unknown): Entry[] {
  const day = parseAdherenceDay(content);
  if (!day) return [];
  return [{ date: day.date, expected: day.expected.length, taken: day.expected.filter((slot) => slot.id in day.taken).length }];
}

const ROW_RECORDS: Readonly<Record<string, (content: unknown) => Entry[]>> = { "medication-adherence": adherenceEntry };

/** The entries of one tracker out of any list of rows; rows and entries tagged "NOPE" are left out. */
export function collectTrackerEntries(rows: readonly TrackerRow[], key: string): Entry[] {
  const out: Entry[] = [];
  const record = ROW_RECORDS[key];
  for (const row of rows) {
    if (hasExcludeTag(row.tags) || normalizeTrackerKey(row.subcategory) !== key) continue;
    if (record) {
      out.push(...record(row.content).map((entry) => ({ ...entry, date: row.date })));
      continue;
    }
    const content = parseMaybeJson(row.content);
    let items: unknown[];
    if (Array.isArray(content)) items = content;
    else if (isPlainObject(content)) {
      // A day row whose list is unreadable holds no entries; it is not an entry itself.
      if (!Object.hasOwn(content, "entries")) items = [content];
      else {
        const listed = parseMaybeJson(content.entries);
        items = Array.isArray(listed) ? listed : [];
      }
    } else continue;
    for (const raw of items) {
      const item = parseMaybeJson(raw);
      if (!isPlainObject(item) || hasExcludeTag(item.tags)) continue;
      out.push(item.date === undefined ? { ...item, date: row.date } : item);
    }
  }
  return out;
}

function numberOf(entry: Entry, fields: readonly string[]): number | null {
  for (const field of fields) {
    const n = finiteNumber(entry[field]);
    if (n !== null) return n;
  }
  return null;
}

function labelsOf(entry: Entry, fields: readonly string[] | undefined): string[] {
  for (const field of fields ?? []) {
    const value = entry[field];
    if (Array.isArray(value)) return value.filter((v): v is string => typeof v === "string" && v.trim() !== "");
    if (typeof value === "string" && value.trim() !== "") return [value];
  }
  return [];
}

/** Milliseconds of an entry's moment: its timestamp, else its date at local noon. */
export function entryTime(entry: Entry): number | null {
  if (typeof entry.timestamp === "string") {
    const t = Date.parse(entry.timestamp);
    if (!Number.isNaN(t)) return t;
  }
  if (typeof entry.date === "string") {
    const t = entry.date.length <= 10 ? localNoon(entry.date) : Date.parse(entry.date);
    if (!Number.isNaN(t)) return t;
  }
  return null;
}

function tally(entries: readonly Entry[], labelsFor: (e: Entry) => string[]): TallyRow[] {
  const counts = new Map<string, number>();
  for (const entry of entries) for (const label of new Set(labelsFor(entry))) counts.set(label, (counts.get(label) ?? 0) + 1);
  const total = entries.length;
  return [...counts]
    .map(([label, count]) => ({ label, count, share: total === 0 ? 0 : count / total }))
    .sort((a, b) => b.count - a.count || a.label.localeCompare(b.label));
}

/** How many things a value stands for: a number, a list's length, an object's set members. */
function countOf(value: unknown): number | null {
  const n = finiteNumber(value);
  if (n !== null) return n;
  if (Array.isArray(value)) return value.length;
  if (isPlainObject(value)) {
    return Object.values(value).filter((v) => v !== false && v !== null && v !== undefined && v !== "" && v !== 0).length;
  }
  return null;
}

function suppressed(n: number, reason: string): TrendResult {
  return { direction: null, change: null, firstHalfMean: null, secondHalfMean: null, n, suppressedBecause: reason };
}

/** Room for decimal rounding when a change lands on a threshold ("2.35 − 2" is not quite 0.35). */
const ROUNDING = 1e-9;

const entriesNeeded = (n: number) => `${n} of ${ANALYTICS_MIN.trend} entries needed`;

/** Half against half of the severities; entries are expected in time order. */
export function severityTrend(
  entries: readonly Entry[],
  profile: Pick<TrackerProfile, "severityFields" | "higherIsBetter">,
): TrendResult {
  const values = entries.map((e) => numberOf(e, profile.severityFields)).filter((v): v is number => v !== null);
  const n = values.length;
  if (n < ANALYTICS_MIN.trend) return suppressed(n, entriesNeeded(n));
  const h = Math.floor(n / 2);
  const first = mean(values.slice(0, h))!;
  const second = mean(values.slice(n - h))!;
  const change = second - first;
  let direction: TrendDirection = "stable";
  if (Math.abs(change) > 0.35 + ROUNDING) {
    const worse = profile.higherIsBetter ? change < 0 : change > 0;
    direction = worse ? "worsening" : "improving";
  }
  return { direction, change, firstHalfMean: first, secondHalfMean: second, n };
}

/** Entries per week in the earlier against the later half of the window. */
export function frequencyTrend(entries: readonly Entry[]): TrendResult {
  const times = entries.map(entryTime).filter((t): t is number => t !== null).sort((a, b) => a - b);
  const n = times.length;
  const span = n >= 2 ? (times[n - 1] - times[0]) / DAY_MS : 0;
  if (n < ANALYTICS_MIN.trend) return suppressed(n, entriesNeeded(n));
  const needDays = ANALYTICS_MIN.rateDays * 2;
  if (span < needDays) return suppressed(n, `needs at least ${needDays} days of history`);
  const midpoint = (times[0] + times[n - 1]) / 2;
  const earlier = times.filter((t) => t < midpoint).length;
  const later = n - earlier;
  const arm = ANALYTICS_MIN.comparisonArm;
  if (earlier < arm || later < arm) {
    return suppressed(n, `needs ${arm}+ entries in each half of the window (have ${earlier} and ${later})`);
  }
  const earlierRate = (earlier / (span / 2)) * 7;
  const laterRate = (later / (span / 2)) * 7;
  const change = laterRate - earlierRate;
  const direction: TrendDirection = Math.abs(change) < 0.25 - ROUNDING ? "stable" : change > 0 ? "worsening" : "improving";
  return { direction, change, firstHalfMean: earlierRate, secondHalfMean: laterRate, n };
}

function treatmentComparisons(entries: readonly Entry[], profile: TrackerProfile): TreatmentComparison[] {
  const fields = profile.listFields.treatments;
  if (!fields || fields.length === 0) return [];
  const rows = entries.map((e) => ({
    treatments: new Set(labelsOf(e, fields)),
    severity: numberOf(e, profile.severityFields),
    rating: profile.responseField ? numberOf(e, [profile.responseField]) : null,
  }));
  const names = new Set(rows.flatMap((r) => [...r.treatments]));
  const out: TreatmentComparison[] = [];
  for (const label of names) {
    const withArm = rows.filter((r) => r.treatments.has(label));
    const withSev = withArm.map((r) => r.severity).filter((v): v is number => v !== null);
    const withoutSev = rows
      .filter((r) => !r.treatments.has(label))
      .map((r) => r.severity)
      .filter((v): v is number => v !== null);
    if (withSev.length < ANALYTICS_MIN.comparisonArm || withoutSev.length < ANALYTICS_MIN.comparisonArm) continue;
    const ratings = withArm.map((r) => r.rating).filter((v): v is number => v !== null);
    const withMean = mean(withSev)!;
    const withoutMean = mean(withoutSev)!;
    out.push({
      label,
      withMean,
      withN: withSev.length,
      withoutMean,
      withoutN: withoutSev.length,
      delta: withMean - withoutMean,
      ratedEffectiveness: mean(ratings),
      ratedN: ratings.length,
    });
  }
  const better = profile.higherIsBetter ? -1 : 1;
  return out.sort((a, b) => {
    if (a.ratedEffectiveness !== null && b.ratedEffectiveness !== null) return b.ratedEffectiveness - a.ratedEffectiveness;
    if (a.ratedEffectiveness !== null) return -1;
    if (b.ratedEffectiveness !== null) return 1;
    return better * (a.delta - b.delta);
  });
}

const LIST_KINDS: readonly ListKind[] = ["treatments", "triggers", "locations", "character", "patterns"];

const DAY_TOTAL = "dayTotal";

/** One entry per day holding the day's figure under `DAY_TOTAL`, oldest day first. */
function dayTotalEntries(entries: readonly Entry[], total: (dayEntries: readonly Entry[]) => number | null): Entry[] {
  const byDate = new Map<string, Entry[]>();
  for (const entry of entries) {
    if (typeof entry.date !== "string") continue;
    const date = entry.date.slice(0, 10);
    const day = byDate.get(date) ?? [];
    day.push(entry);
    byDate.set(date, day);
  }
  return [...byDate]
    .sort(([a], [b]) => a.localeCompare(b))
    .flatMap(([date, day]) => {
      const value = total(day);
      return value === null ? [] : [{ date, [DAY_TOTAL]: value }];
    });
}

/** The whole summary of one tracker's entries. */
export function computeTrackerAnalytics(allEntries: readonly Entry[], profile: TrackerProfile): TrackerAnalytics {
  const entries = allEntries.filter((e) => !hasExcludeTag(e.tags));
  const timed = entries
    .map((entry) => ({ entry, time: entryTime(entry) }))
    .filter((t): t is { entry: Entry; time: number } => t.time !== null)
    .sort((a, b) => a.time - b.time);
  const timedEntries = timed.map((t) => t.entry);

  const days = new Set(entries.map((e) => e.date).filter((d): d is string => typeof d === "string").map((d) => d.slice(0, 10)));
  const spanDays =
    timed.length >= 2 ? Math.max(1, Math.round((timed[timed.length - 1].time - timed[0].time) / DAY_MS)) : 0;
  const ratePerWeek =
    entries.length >= ANALYTICS_MIN.rate && spanDays >= ANALYTICS_MIN.rateDays ? (entries.length / spanDays) * 7 : null;

  // What the severity figures run over: single entries, or a tracker's days.
  const dayTotals = profile.dayTotal ? dayTotalEntries(entries, profile.dayTotal) : null;
  const measured = dayTotals
    ? { entries: dayTotals, inOrder: dayTotals, severityFields: [DAY_TOTAL] }
    : { entries, inOrder: timedEntries, severityFields: profile.severityFields };
  const severities = measured.entries.map((e) => numberOf(e, measured.severityFields)).filter((v): v is number => v !== null);
  const severityHistogram = new Array<number>(Math.max(0, profile.severityMax) + 1).fill(0);
  for (const s of severities) {
    const bucket = Math.round(s);
    if (bucket >= 0 && bucket <= profile.severityMax) severityHistogram[bucket]++;
  }

  const deltas: number[] = [];
  if (profile.baselineField) {
    for (const e of entries) {
      const s = numberOf(e, profile.severityFields);
      const b = numberOf(e, [profile.baselineField]);
      if (s !== null && b !== null) deltas.push(s - b);
    }
  }

  const hourHistogram = new Array<number>(24).fill(0);
  for (const e of entries) {
    if (typeof e.timestamp !== "string") continue;
    const t = Date.parse(e.timestamp);
    if (!Number.isNaN(t)) hourHistogram[new Date(t).getHours()]++;
  }

  const flags: Record<string, number> = {};
  for (const [label, field] of Object.entries(profile.flagFields)) flags[label] = entries.filter((e) => e[field] === true).length;

  let ratio: TrackerAnalytics["ratio"] = null;
  if (profile.ratioFields) {
    const { numerator, denominator, label } = profile.ratioFields;
    let completed = 0;
    let expected = 0;
    for (const e of entries) {
      const done = countOf(e[numerator]);
      const of = countOf(e[denominator]);
      if (done !== null && of !== null && of > 0) {
        completed += done;
        expected += of;
      }
    }
    ratio = { label, completed, expected, pct: expected > 0 ? completed / expected : null };
  }

  const typeField = profile.episodeTypeField;
  const episodeTypes = typeField
    ? tally(entries, (e) => (typeof e[typeField] === "string" && e[typeField] !== "" ? [e[typeField] as string] : []))
    : [];
  const lists = Object.fromEntries(
    LIST_KINDS.map((kind) => [kind, tally(entries, (e) => labelsOf(e, profile.listFields[kind]))]),
  ) as Record<ListKind, TallyRow[]>;

  let attachments = 0;
  for (const e of entries) for (const field of profile.attachmentFields) if (Array.isArray(e[field])) attachments += (e[field] as unknown[]).length;

  const series = profile.series.map((spec) => {
    const values = entries.map((e) => numberOf(e, [spec.field])).filter((v): v is number => v !== null);
    return {
      label: spec.label,
      mean: mean(values),
      peak: max(values),
      n: values.length,
      higherIsBetter: spec.higherIsBetter,
      trend: severityTrend(timedEntries, { severityFields: [spec.field], higherIsBetter: spec.higherIsBetter }),
    };
  });

  return {
    key: profile.key,
    entries: entries.length,
    days: days.size,
    spanDays,
    ratePerWeek,
    severityMean: mean(severities),
    severityPeak: max(severities),
    severityN: severities.length,
    deltaMean: mean(deltas),
    deltaN: deltas.length,
    severityHistogram,
    hourHistogram,
    episodeTypes,
    ...lists,
    flags,
    trend: severityTrend(measured.inOrder, { severityFields: measured.severityFields, higherIsBetter: profile.higherIsBetter }),
    frequencyTrend: frequencyTrend(timedEntries),
    treatmentComparisons: treatmentComparisons(entries, profile),
    ratio,
    attachments,
    higherIsBetter: profile.higherIsBetter,
    unit: profile.unit,
    series,
  };
}
