// Per-field figures of a custom tracker's entries: response rate, numeric
// summaries with a trend, most common choices, tag counts, text lengths.
import { possibleNumbers } from "./bounds";
import { NUMERIC_TYPES, type CustomField } from "./definitions";
import { isAnswered, numericValue } from "./values";

export type DatedValues = { date: string; values: Record<string, unknown> };
export type Trend = "increasing" | "decreasing" | "stable";

const mean = (values: readonly number[]) => values.reduce((a, b) => a + b, 0) / values.length;

export const responseRate = (answers: number, entries: number) => (entries > 0 ? Math.round((answers / entries) * 100) : 0);

/**
 * Mean of the five most recent values against the earliest ones (up to five,
 * never overlapping): more than 10 % up is increasing, down decreasing. An
 * early mean of 0 is increasing when the recent mean is above 0.
 */
export function fieldTrend(valuesOldestFirst: readonly number[]): Trend {
  const n = valuesOldestFirst.length;
  if (n <= 5) return "stable";
  const recent = mean(valuesOldestFirst.slice(-5));
  const early = mean(valuesOldestFirst.slice(0, Math.min(5, n - 5)));
  if (early === 0) return recent > 0 ? "increasing" : "stable";
  const change = ((recent - early) / Math.abs(early)) * 100;
  return change > 10 ? "increasing" : change < -10 ? "decreasing" : "stable";
}

/** Badge colour of a trend; on severity fields a rise is bad news. */
export function trendTone(trend: Trend, fieldType: string): "good" | "bad" | "neutral" {
  if (trend === "stable") return "neutral";
  const up = trend === "increasing";
  return up !== (fieldType === "severity") ? "good" : "bad";
}

export type Counted = { value: string; count: number; percent: number };

function topCounted(values: readonly string[], limit: number, total: number): Counted[] {
  const counts = new Map<string, number>();
  for (const v of values) counts.set(v, (counts.get(v) ?? 0) + 1);
  return [...counts.entries()]
    .sort((a, b) => b[1] - a[1])
    .slice(0, limit)
    .map(([value, count]) => ({ value, count, percent: total > 0 ? Math.round((count / total) * 100) : 0 }));
}

export type FieldSummary =
  | { kind: "numeric"; answers: number; rate: number; average: number; highest: number; lowest: number; trend: Trend; leftOut: number }
  | { kind: "choice"; answers: number; rate: number; top: Counted[] }
  | { kind: "tags"; answers: number; rate: number; top: Counted[]; distinct: number }
  | { kind: "text"; answers: number; rate: number; averageLength: number; longest: number }
  | { kind: "other"; answers: number; rate: number };

const tagsOf = (value: unknown): string[] =>
  Array.isArray(value)
    ? value.map(String)
    : String(value)
        .split(",")
        .map((t) => t.trim())
        .filter(Boolean);

/** The summary of one field over entries given oldest first; undefined when nobody answered it. */
export function summarizeField(field: CustomField, entries: readonly DatedValues[]): FieldSummary | undefined {
  const answered = entries.map((e) => e.values[field.id]).filter(isAnswered);
  if (answered.length === 0) return undefined;
  const base = { answers: answered.length, rate: responseRate(answered.length, entries.length) };
  if (NUMERIC_TYPES.has(field.type)) {
    const typed = answered.map(numericValue).filter((n): n is number => n !== undefined);
    const { kept: numbers, leftOut } = possibleNumbers(field, typed);
    if (numbers.length === 0) return { kind: "other", ...base };
    return {
      kind: "numeric",
      ...base,
      average: Math.round(mean(numbers) * 10) / 10,
      highest: Math.max(...numbers),
      lowest: Math.min(...numbers),
      trend: fieldTrend(numbers),
      leftOut,
    };
  }
  if (field.type === "dropdown" || field.type === "checkbox") {
    const labels = answered.map((v) => (typeof v === "boolean" ? (v ? "Yes" : "No") : String(v)));
    return { kind: "choice", ...base, top: topCounted(labels, 5, labels.length) };
  }
  if (field.type === "multiselect" || field.type === "tags") {
    const tags = answered.flatMap(tagsOf);
    return { kind: "tags", ...base, top: topCounted(tags, 10, tags.length), distinct: new Set(tags).size };
  }
  if (field.type === "text") {
    const lengths = answered.map((v) => String(v).length);
    return { kind: "text", ...base, averageLength: Math.round(mean(lengths)), longest: Math.max(...lengths) };
  }
  return { kind: "other", ...base };
}

export type ChartPoint = { date: string } & Record<string, number | string>;

/** One point per dated entry (ascending, "MM-DD") with each numeric field's value. */
export function trendChartPoints(fields: readonly CustomField[], entries: readonly DatedValues[]): ChartPoint[] {
  const numeric = fields.filter((f) => NUMERIC_TYPES.has(f.type));
  return [...entries]
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0))
    .map((entry) => {
      const point: ChartPoint = { date: entry.date.slice(5) };
      for (const field of numeric) {
        const n = numericValue(entry.values[field.id]);
        if (n !== undefined && possibleNumbers(field, [n]).leftOut === 0) point[field.id] = n;
      }
      return point;
    });
}
