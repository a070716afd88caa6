// "Tracker Overview": every tracker with enough entries, with the same
// figures the app shows on its pages.
import { collectTrackerEntries, computeTrackerAnalytics, normalizeTrackerKey, type TrendResult } from "@/lib/trackers/analytics";
import { getTrackerProfile } from "@/lib/trackers/analytics-profiles";
import { Blocks } from "../blocks";
import type { ReportSection } from "../context";
import { TRACKER_LABELS } from "../labels";

const TREND_WORDS: Record<string, string> = { improving: "Improving", worsening: "Worsening", stable: "Steady" };
const FREQUENCY_WORDS: Record<string, string> = { worsening: "More often", improving: "Less often", stable: "Same" };

const withUnit = (value: number | null, unit?: string) => (value === null ? "—" : `${value.toFixed(1)}${unit ? ` ${unit}` : ""}`);
const word = (trend: TrendResult, words: Record<string, string>) => (trend.direction ? (words[trend.direction] ?? "—") : "—");

export const trackerOverview: ReportSection = (context) => {
  const rows = context.options.trackerData;
  const keys = [...new Set(rows.map((row) => normalizeTrackerKey(row.subcategory)).filter(Boolean))].sort();
  const table: string[][] = [];
  for (const key of keys) {
    const entries = collectTrackerEntries(rows, key);
    if (entries.length < 3) continue;
    const summary = computeTrackerAnalytics(entries, getTrackerProfile(key));
    if (summary.severityMean === null && !summary.trend.direction && !summary.frequencyTrend.direction) continue;
    table.push([
      TRACKER_LABELS[key] ?? key,
      String(summary.entries),
      summary.ratePerWeek === null ? "—" : `${summary.ratePerWeek.toFixed(1)}/wk`,
      withUnit(summary.severityMean, summary.unit),
      withUnit(summary.severityPeak, summary.unit),
      word(summary.trend, TREND_WORDS),
      word(summary.frequencyTrend, FREQUENCY_WORDS),
    ]);
  }
  if (!table.length) return undefined;
  return new Blocks()
    .sectionHeader("Tracker Overview")
    .body(
      "Every tracker with enough entries to say something, over the reporting period. Direction compares the earlier half of the period against the later half. Where a tracker had too few entries to support a direction, a dash is shown rather than an estimate. These figures are the same ones displayed in the app.",
    )
    .table(["Tracker", "Entries", "Rate", "Average", "Peak", "Trend", "Frequency"], table, [120, 50, 55, 55, 50, 65, 60])
    .body(
      "Frequency counts logged entries. A change in how often something is recorded can reflect a change in tracking habits as well as a change in the condition.",
    ).list;
};
