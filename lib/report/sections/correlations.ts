// The correlation section: measured correlations with Fisher intervals,
// early signals, and co-occurrences the engine described.
import { Blocks } from "../blocks";
import type { ReportSection } from "../context";
import { numberOf, recordOf, recordsOf, textOf } from "../fields";
import type { StoredRecord } from "../options";
import { fisherCI } from "./fisher";
import { patternData } from "./patternData";

type Measured = { a: string; b: string; r: number; n: number };

const keyLabel = (key: string) => key.replace(/-/g, " ").replace(/\b([a-z])/g, (letter) => letter.toUpperCase());

function measuredOf(insight: StoredRecord): Measured | undefined {
  const data = recordOf(insight.data);
  const r = numberOf(data.correlation);
  const n = numberOf(data.sampleSize);
  if (r === undefined || n === undefined) return undefined;
  return { a: keyLabel(textOf(data.trackerA)), b: keyLabel(textOf(data.trackerB)), r, n };
}

const strengthWords = (r: number) => `${Math.abs(r) >= 0.7 ? "strong" : "moderate"}${r > 0 ? " positive" : " inverse"}`;

export const correlations: ReportSection = (context) => {
  const patterns = patternData(context);
  if (!context.options.includePatterns || !context.options.trackerData.length || !patterns) return undefined;
  const all = recordsOf(patterns.v1?.correlations);
  const measured = all.map(measuredOf).filter((entry): entry is Measured => !!entry);
  const cooccurring = all.filter((insight) => numberOf(recordOf(insight.data).correlation) === undefined);
  if (!measured.length && !cooccurring.length) return undefined;

  const confident = measured.filter((entry) => entry.n >= 5);
  const preliminary = measured.filter((entry) => entry.n < 5);
  const doctor = context.style === "doctor";
  const out = new Blocks().sectionHeader(doctor ? "Symptom Correlations" : "Patterns Found").note(patterns.provenance);

  if (confident.length && doctor) {
    out
      .note(
        "Pearson correlations between daily symptom severity scores (|r| ≥ 0.3), with 95% confidence intervals (Fisher z). A CI that crosses 0 is not statistically distinguishable from no correlation at this sample size — wide intervals reflect few overlapping days, so keep tracking to narrow them.",
      )
      .table(
        ["Symptom A", "Symptom B", "r", "95% CI", "Days"],
        confident.slice(0, 10).map(({ a, b, r, n }) => {
          const [low, high] = fisherCI(r, n);
          return [a, b, r.toFixed(2), `${low.toFixed(2)} to ${high.toFixed(2)}`, String(n)];
        }),
        [105, 105, 45, 110, 45],
        "correlationHeader",
      );
  } else if (confident.length) {
    out.table(
      ["Symptom A", "Symptom B", "Correlation", "Days"],
      confident.slice(0, 10).map(({ a, b, r, n }) => [a, b, strengthWords(r), String(n)]),
      [120, 120, 100, 50],
      "correlationHeader",
    );
  }
  if (preliminary.length && doctor) {
    const listed = preliminary
      .slice(0, 6)
      .map(({ a, b, r, n }) => `${a} / ${b} (r=${r.toFixed(2)}, n=${n})`)
      .join("; ");
    out.note(`Preliminary signals (fewer than 5 overlapping days — interpret with caution): ${listed}.`);
  }
  for (const insight of cooccurring.filter((entry) => textOf(entry.description)).slice(0, 5)) out.finding(textOf(insight.description));
  return out.note("Correlations reflect co-occurrence patterns in patient-reported data and do not imply causation.").spacer(6).list;
};
