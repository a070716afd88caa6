// "Executive Summary" and "Direction of Change": every symptom series and
// which way it moved over the period.
import { trendsByEpisodeType } from "@/lib/trackers/pattern-trends";
import { Blocks } from "../blocks";
import type { ReportContext, ReportSection } from "../context";
import { fixed1, numberOf, recordsOf, signed1, textOf } from "../fields";
import type { StoredRecord } from "../options";
import { pluralize, trackerKeyFor, trackerLabelFor } from "../text";
import { patternData } from "./patternData";

type Trends = { improving: StoredRecord[]; worsening: StoredRecord[]; unclear: StoredRecord[] };

const bySize = (a: StoredRecord, b: StoredRecord) => Math.abs(numberOf(b.percentChange) ?? 0) - Math.abs(numberOf(a.percentChange) ?? 0);

export function symptomTrends(context: ReportContext): Trends {
  return context.memo("trends", () => {
    const fromRun = recordsOf(patternData(context)?.v1?.symptomTrends);
    let list = fromRun;
    if (!list.length) {
      try {
        list = trendsByEpisodeType(context.grouped) as unknown as StoredRecord[];
      } catch (error) {
        console.warn("Report: trend computation failed:", error);
        list = [];
      }
    }
    const used = list.filter((trend) => textOf(trend.symptomId));
    const of = (direction: string) => used.filter((trend) => trend.direction === direction);
    return { improving: of("improving").sort(bySize), worsening: of("worsening").sort(bySize), unclear: of("no-clear-direction") };
  });
}

const avg = (value: unknown) => fixed1(numberOf(value) ?? 0);
const symptoms = (count: number) => `${count} ${count === 1 ? "symptom" : "symptoms"}`;
const largest = (trends: StoredRecord[]) =>
  trends
    .slice(0, 3)
    .map((trend) => `${textOf(trend.symptomLabel).toLowerCase()} (${avg(trend.earlyAvg)} to ${avg(trend.lateAvg)})`)
    .join("; ");

export const executiveSummary: ReportSection = (context) => {
  const { improving, worsening, unclear } = symptomTrends(context);
  const rows = context.options.trackerData;
  let text = "";
  if (improving.length || worsening.length) {
    const parts = [
      improving.length ? `${symptoms(improving.length)} improving` : "",
      worsening.length ? `${symptoms(worsening.length)} worsening` : "",
      unclear.length ? `${unclear.length} with no clear direction` : "",
    ].filter(Boolean);
    text += `Direction of change over the reporting period: ${parts.join(", ")}. `;
  }
  if (improving.length) text += `Largest improvements: ${largest(improving)}. `;
  if (worsening.length) text += `Largest deteriorations: ${largest(worsening)}. `;
  const days = new Set(rows.map((row) => row.date)).size;
  // One category per tracker, as "Tracked Symptoms" lists them: Food Choice and
  // Food Reactions are two, a night's own row is still Sleep.
  const categories = new Set(rows.filter((row) => row.subcategory).map((row) => trackerLabelFor(trackerKeyFor(row.subcategory)))).size;
  text += days
    ? `Based on ${pluralize(days, "day")} of tracked health data across ${pluralize(categories, "symptom category", "symptom categories")}. `
    : "No tracked health data in this period. ";
  if (context.options.labResults.length) text += `${context.options.labResults.length} laboratory result set(s) included. `;
  return new Blocks().sectionHeader("Executive Summary").body(text.trim()).list;
};

const TREND_HEADERS = ["System", "Symptom", "Early to recent", "Change", "Over", "n", "Support"];
const TREND_WIDTHS = [66, 104, 62, 40, 96, 24, 48];

const trendRow = (trend: StoredRecord) => [
  textOf(trend.trackerLabel),
  textOf(trend.symptomLabel),
  `${avg(trend.earlyAvg)} to ${avg(trend.lateAvg)}`,
  signed1(numberOf(trend.absoluteChange) ?? 0),
  `${textOf(trend.firstDate)} to ${textOf(trend.lastDate)}`,
  textOf(trend.n),
  trend.preliminary ? "preliminary" : textOf(trend.strength),
];

export const directionOfChange: ReportSection = (context) => {
  const { improving, worsening, unclear } = symptomTrends(context);
  if (!improving.length && !worsening.length && !unclear.length) return undefined;
  const out = new Blocks()
    .sectionHeader("Direction of Change")
    .note(
      "Each symptom is tracked as its own series. Early-period average vs recent-period average, with a Mann-Kendall rank test for consistency. Series with few entries are marked preliminary and should be read as provisional, not dismissed.",
    );
  for (const [label, trends] of [
    ["Improving", improving],
    ["Worsening", worsening],
  ] as const) {
    if (!trends.length) continue;
    out.subSection(`${label} (${trends.length})`).table(TREND_HEADERS, trends.map(trendRow), TREND_WIDTHS);
  }
  if (unclear.length) {
    const listed = unclear.map((trend) => `${textOf(trend.symptomLabel)} (${textOf(trend.trackerLabel)}, n=${textOf(trend.n)})`).join("; ");
    out
      .subSection(`No clear direction (${unclear.length})`)
      .body(
        `These were analysed and showed no consistent movement in either direction. They are listed so that stability is recorded as a finding rather than as an absence: ${listed}.`,
      );
  }
  return out.list;
};
