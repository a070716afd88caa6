// Cross-tracker insights: correlations of daily values, same-day logging,
// recurring triggers and treatments, weekday peaks and episode-type trends.
import { trackerLabel } from "./pattern-labels";
import {
  type EpisodeTypeTrend,
  type TrackerData,
  dailyReading,
  dailyValue,
  rowItems,
  scaleOfFields,
  trendsByEpisodeType,
  withoutExcluded,
} from "./pattern-trends";
import { mean, pearson } from "./stats";
import { type Entry, type TrackerRow, finiteNumber, isPlainObject, localNoon, parseMaybeJson } from "./values";

export type InsightType = "correlation" | "trigger" | "treatment" | "temporal" | "trend";
export type Impact = "high" | "medium" | "low";

export interface PatternInsight {
  id: string;
  type: InsightType;
  title: string;
  description: string;
  confidence: number;
  impact: Impact;
  data: Record<string, unknown>;
}

export interface PatternAnalysis {
  all: PatternInsight[];
  correlations: PatternInsight[];
  triggers: PatternInsight[];
  treatments: PatternInsight[];
  temporal: PatternInsight[];
  trends: PatternInsight[];
  symptomTrends: EpisodeTypeTrend[];
  summary: {
    totalEntries: number;
    activeTrackers: number;
    daysTracked: number;
    topTracker: string | null;
    insightCount: number;
    improvingCount: number;
    worseningCount: number;
  };
}

type Rows = Record<string, TrackerRow[]>;
const MIN_ROWS = 5;
const slug = (text: string) => text.toLowerCase().replace(/\s+/g, "-");
const sortedKeys = (rows: Rows, minRows: number) =>
  Object.keys(rows)
    .filter((k) => rows[k].length >= minRows)
    .sort();

function pairs<T>(items: readonly T[]): [T, T][] {
  const out: [T, T][] = [];
  for (let i = 0; i < items.length; i++) for (let j = i + 1; j < items.length; j++) out.push([items[i], items[j]]);
  return out;
}

// What a tracker's daily value is called in a sentence: a mood or energy
// rises for the better and is a score; every other value is a severity.
const valueNoun = (fields: readonly string[]) => (scaleOfFields(fields) === "higher-is-better" ? "score" : "severity");

function correlationInsights(rows: Rows): PatternInsight[] {
  const series = new Map<string, Map<string, number>>();
  const nouns = new Map<string, string>();
  for (const key of sortedKeys(rows, MIN_ROWS)) {
    const byDate = new Map<string, number>();
    const fields: string[] = [];
    for (const row of rows[key]) {
      const reading = dailyReading(row);
      if (reading === null) continue;
      byDate.set(row.date, reading.value);
      if (!fields.includes(reading.field)) fields.push(reading.field);
    }
    if (byDate.size >= MIN_ROWS) series.set(key, byDate);
    nouns.set(key, valueNoun(fields));
  }
  const out: PatternInsight[] = [];
  for (const [a, b] of pairs([...series.keys()])) {
    const seriesA = series.get(a)!;
    const seriesB = series.get(b)!;
    const xs: number[] = [];
    const ys: number[] = [];
    for (const [date, x] of seriesA) {
      const y = seriesB.get(date);
      if (y !== undefined) {
        xs.push(x);
        ys.push(y);
      }
    }
    const n = xs.length;
    if (n < 3) continue;
    const r = pearson(xs, ys);
    const size = Math.abs(r);
    if (size < 0.3) continue;
    const strength = size >= 0.7 ? "strong" : size >= 0.5 ? "moderate" : "mild";
    const preliminary = n < 5;
    const [A, B] = [trackerLabel(a), trackerLabel(b)];
    const [valueA, valueB] = [`${A} ${nouns.get(a)}`, `${B} ${nouns.get(b)}`];
    const description =
      (r > 0
        ? `${valueA} increases with ${valueB} (${strength} correlation, r=${r.toFixed(2)}, based on ${n} days)`
        : `${valueA} decreases as ${B} increases (${strength} inverse correlation, r=${r.toFixed(2)}, based on ${n} days)`) +
      (preliminary ? " — preliminary signal, keep tracking to confirm." : "");
    out.push({
      id: `corr-${a}-${b}`,
      type: "correlation",
      title: `${A} ↔ ${B}${preliminary ? " (preliminary)" : ""}`,
      description,
      confidence: Math.round(Math.min(95, 100 * size + n * (preliminary ? 0.5 : 1))),
      impact: preliminary ? "low" : size >= 0.6 ? "high" : size >= 0.4 ? "medium" : "low",
      data: { trackerA: a, trackerB: b, correlation: r, sampleSize: n, strength, preliminary },
    });
  }
  return out.sort((x, y) => Math.abs(y.data.correlation as number) - Math.abs(x.data.correlation as number));
}

function sameDayInsights(rows: Rows): PatternInsight[] {
  const keys = sortedKeys(rows, MIN_ROWS);
  const dates = new Map(keys.map((k) => [k, new Set(rows[k].map((r) => r.date))]));
  const found: { insight: PatternInsight; percent: number }[] = [];
  for (const [a, b] of pairs(keys)) {
    const [da, db] = [dates.get(a)!, dates.get(b)!];
    const [x, y] = db.size < da.size ? [b, a] : [a, b];
    const [small, large] = [dates.get(x)!, dates.get(y)!];
    let c = 0;
    for (const d of small) if (large.has(d)) c++;
    const d = small.size;
    if (d < 3 || c < 2) continue;
    const percent = (c / d) * 100;
    if (percent < 60) continue;
    const [X, Y] = [trackerLabel(x), trackerLabel(y)];
    found.push({
      percent,
      insight: {
        id: `cooccur-${x}-${y}`,
        type: "correlation",
        title: `${X} + ${Y} — Same Day Pattern`,
        description: `On ${Math.round(percent)}% of days you tracked ${X.toLowerCase()}, you also tracked ${Y.toLowerCase()} (${c} of ${d} days).`,
        confidence: Math.min(90, 40 + 3 * c),
        impact: percent >= 80 ? "high" : "medium",
        data: { trackerA: x, trackerB: y, overlap: c, overlapPercent: percent, daysA: small.size, daysB: large.size },
      },
    });
  }
  return found
    .sort((p, q) => q.percent - p.percent)
    .slice(0, 10)
    .map((f) => f.insight);
}

const texts = (value: unknown): string[] => {
  const list = parseMaybeJson(value);
  return Array.isArray(list) ? list.filter((t): t is string => typeof t === "string" && t.trim() !== "").map((t) => t.trim()) : [];
};

/** A list field of the row's content, else that field of its entries and episodes joined. */
function rowList(row: TrackerRow, fields: readonly string[]): string[] {
  const content = parseMaybeJson(row.content);
  if (isPlainObject(content)) {
    for (const field of fields) {
      const own = texts(content[field]);
      if (own.length > 0) return own;
    }
  }
  return rowItems(row).flatMap((item) => fields.flatMap((f) => texts(item[f])));
}

function rowEffectiveness(row: TrackerRow): number | null {
  const content = parseMaybeJson(row.content);
  const own = isPlainObject(content) && typeof content.interventionEffectiveness === "number" ? content.interventionEffectiveness : null;
  if (own !== null && Number.isFinite(own)) return own;
  return mean(rowItems(row).map((e: Entry) => finiteNumber(e.interventionEffectiveness)).filter((v): v is number => v !== null));
}

/** Mean that grows one value at a time. */
class RunningMean {
  private sum = 0;
  n = 0;
  add(value: number | null) {
    if (value === null) return;
    this.sum += value;
    this.n++;
  }
  get value(): number | null {
    return this.n === 0 ? null : this.sum / this.n;
  }
}

function triggerInsights(rows: Rows): PatternInsight[] {
  interface Tally { shown: string; occurrences: number; sources: string[]; company: Map<string, number>; severity: RunningMean }
  const triggers = new Map<string, Tally>();
  for (const [key, list] of Object.entries(rows)) {
    for (const row of list) {
      const named = rowList(row, ["triggers"]);
      if (named.length === 0) continue;
      const symptoms = rowList(row, ["symptoms"]);
      const value = dailyValue(row);
      const seenInRow = new Set<string>();
      for (const trigger of named) {
        const id = trigger.toLowerCase();
        let t = triggers.get(id);
        if (!t) triggers.set(id, (t = { shown: trigger, occurrences: 0, sources: [], company: new Map(), severity: new RunningMean() }));
        t.occurrences++;
        if (!t.sources.includes(key)) t.sources.push(key);
        for (const s of symptoms) t.company.set(s, (t.company.get(s) ?? 0) + 1);
        if (!seenInRow.has(id)) t.severity.add(value);
        seenInRow.add(id);
      }
    }
  }
  return [...triggers.values()]
    .filter((t) => t.occurrences >= 3)
    .sort((a, b) => b.occurrences - a.occurrences)
    .slice(0, 15)
    .map((t) => {
      const cross = t.sources.length > 1;
      const labels = t.sources.map(trackerLabel).join(", ");
      const average = t.severity.value;
      const severityPart = average !== null ? ` with avg severity ${average.toFixed(1)}/10` : "";
      const top = [...t.company].sort((a, b) => b[1] - a[1]).slice(0, 3).map(([s]) => s);
      const companyPart = top.length > 0 ? ` Often comes with: ${top.join(", ")}.` : "";
      const description = cross
        ? `"${t.shown}" triggers episodes across ${t.sources.length} systems (${labels}). Appeared ${t.occurrences} times${severityPart}.${companyPart}`
        : `"${t.shown}" appeared ${t.occurrences} times in ${labels}${severityPart}.${companyPart}`;
      return {
        id: `trigger-${slug(t.shown)}`,
        type: "trigger" as const,
        title: cross ? `${t.shown} — Cross-System Trigger` : `${t.shown} Trigger Pattern`,
        description,
        confidence: Math.min(95, 50 + 5 * t.occurrences + (cross ? 15 : 0)),
        impact: cross || t.occurrences >= 8 ? ("high" as const) : ("medium" as const),
        data: { trigger: t.shown, occurrences: t.occurrences, sources: t.sources, averageSeverity: average, topCoOccurrences: top },
      };
    });
}

function treatmentInsights(rows: Rows): PatternInsight[] {
  interface Use { shown: string; source: string; uses: number; effectiveness: RunningMean; severity: RunningMean }
  const uses = new Map<string, Use>();
  for (const [key, list] of Object.entries(rows)) {
    for (const row of list) {
      const content = parseMaybeJson(row.content);
      const own = isPlainObject(content) ? [texts(content.interventions), texts(content.treatments)].find((l) => l.length > 0) : undefined;
      const named = own ?? rowItems(row).flatMap((item) => [...texts(item.interventions), ...texts(item.treatments)]);
      if (named.length === 0) continue;
      const effectiveness = rowEffectiveness(row);
      const value = dailyValue(row);
      for (const treatment of named) {
        const id = `${treatment.toLowerCase()}-${key}`;
        let u = uses.get(id);
        if (!u) uses.set(id, (u = { shown: treatment, source: key, uses: 0, effectiveness: new RunningMean(), severity: new RunningMean() }));
        u.uses++;
        u.effectiveness.add(effectiveness);
        u.severity.add(value);
      }
    }
  }
  return [...uses.values()]
    .filter((u) => u.uses >= 3)
    .sort((a, b) => (b.effectiveness.value ?? 0) - (a.effectiveness.value ?? 0))
    .slice(0, 10)
    .map((u) => {
      const eff = u.effectiveness.value;
      const sev = u.severity.value;
      const label = trackerLabel(u.source);
      const description =
        `Used ${u.uses} times for ${label} episodes.` +
        (eff !== null && eff > 0 ? ` Average effectiveness: ${eff.toFixed(1)}/5.` : "") +
        (sev !== null ? ` Avg severity when needed: ${sev.toFixed(1)}/10.` : "");
      return {
        id: `treatment-${slug(u.shown)}-${u.source}`,
        type: "treatment" as const,
        title: u.shown,
        description,
        confidence: Math.min(90, 40 + 5 * u.uses),
        impact: (eff ?? 0) >= 4 ? ("high" as const) : (eff ?? 0) >= 3 ? ("medium" as const) : ("low" as const),
        data: { treatment: u.shown, source: u.source, timesUsed: u.uses, averageEffectiveness: eff, averageSeverity: sev },
      };
    });
}

const WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"] as const;

function weekdayInsights(rows: Rows): PatternInsight[] {
  const out: PatternInsight[] = [];
  for (const key of sortedKeys(rows, 14)) {
    const counts = new Array<number>(7).fill(0);
    for (const row of rows[key]) {
      const t = localNoon(row.date);
      if (!Number.isNaN(t)) counts[new Date(t).getDay()]++;
    }
    const total = counts.reduce((a, b) => a + b, 0);
    const average = total / 7;
    const peak = Math.max(...counts);
    const trough = Math.min(...counts);
    if (!(peak >= 1.5 * average && peak >= 2 * trough && peak >= 3)) continue;
    const peakDay = WEEKDAYS[counts.indexOf(peak)];
    const troughDay = WEEKDAYS[counts.indexOf(trough)];
    const label = trackerLabel(key);
    out.push({
      id: `temporal-dow-${key}`,
      type: "temporal",
      title: `${label} — ${peakDay} Peak`,
      description: `Your ${label.toLowerCase()} episodes cluster on ${peakDay}s (${peak} entries) vs ${troughDay}s (${trough} entries). Based on ${total} total entries.`,
      confidence: Math.min(90, 40 + 2 * total),
      impact: peak >= 2 * average ? "high" : "medium",
      data: { tracker: key, pattern: Object.fromEntries(WEEKDAYS.map((d, i) => [d, counts[i]])), peakDay, troughDay, totalEntries: total },
    });
  }
  return out;
}

function trendInsights(trends: readonly EpisodeTypeTrend[]): PatternInsight[] {
  return trends
    .filter((t) => t.direction !== "no-clear-direction")
    .map((t) => {
      const change = Math.abs(t.absoluteChange);
      return {
        id: `trend-${t.tracker}${t.symptomId ? `-${t.symptomId}` : ""}`,
        type: "trend" as const,
        title: `${t.symptomLabel} — ${t.direction.toUpperCase()} ${change.toFixed(1)} ${change === 1 ? "pt" : "pts"}`,
        description: t.summary,
        confidence: Math.max(20, Math.min(92, 20 + Math.round((1 - Math.min(1, t.pValue)) * 40) + Math.min(35, 3 * t.n))),
        impact: !t.preliminary && change >= 2 ? ("high" as const) : ("medium" as const),
        data: {
          tracker: t.tracker,
          symptomId: t.symptomId,
          symptomLabel: t.symptomLabel,
          earlyAvg: t.earlyAvg,
          lateAvg: t.lateAvg,
          absoluteChange: t.absoluteChange,
          percentChange: t.percentChange,
          sampleSize: t.n,
          tau: t.tau,
          pValue: t.pValue,
          preliminary: t.preliminary,
          strength: t.strength,
          firstDate: t.firstDate,
          lastDate: t.lastDate,
          scaleDirection: t.scaleDirection,
          isImproving: t.direction === "improving",
        },
      };
    })
    .sort((a, b) => b.confidence - a.confidence || Math.abs(b.data.absoluteChange) - Math.abs(a.data.absoluteChange));
}

const IMPACT_ORDER: Readonly<Record<Impact, number>> = { high: 0, medium: 1, low: 2 };

/** Everything the pattern analysis finds across a profile's trackers. */
export function crossTrackerInsights(data: TrackerData): PatternAnalysis {
  const rows = withoutExcluded(data);
  const correlations = [...correlationInsights(rows), ...sameDayInsights(rows)];
  const triggers = triggerInsights(rows);
  const treatments = treatmentInsights(rows);
  const temporal = weekdayInsights(rows);
  const symptomTrends = trendsByEpisodeType(rows);
  const trends = trendInsights(symptomTrends);
  const all = [...correlations, ...triggers, ...treatments, ...temporal, ...trends].sort(
    (a, b) => IMPACT_ORDER[a.impact] - IMPACT_ORDER[b.impact] || b.confidence - a.confidence,
  );

  const active = Object.keys(rows).filter((k) => rows[k].length > 0);
  let topTracker: string | null = null;
  for (const key of active) if (topTracker === null || rows[key].length > rows[topTracker].length) topTracker = key;
  const typed = symptomTrends.filter((t) => t.symptomId !== null);
  return {
    all,
    correlations,
    triggers,
    treatments,
    temporal,
    trends,
    symptomTrends,
    summary: {
      totalEntries: active.reduce((sum, k) => sum + rows[k].length, 0),
      activeTrackers: active.length,
      daysTracked: new Set(active.flatMap((k) => rows[k].map((r) => r.date))).size,
      topTracker: topTracker === null ? null : trackerLabel(topTracker),
      insightCount: all.length,
      improvingCount: typed.filter((t) => t.direction === "improving").length,
      worseningCount: typed.filter((t) => t.direction === "worsening").length,
    },
  };
}
