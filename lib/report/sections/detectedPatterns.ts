// "Detected Medical Patterns": the high- and medium-impact findings of the
// pattern engines, with where they came from.
import { Blocks } from "../blocks";
import type { ReportSection } from "../context";
import { numberOf, recordsOf, textOf } from "../fields";
import { patternData } from "./patternData";

const SHOWN = 24;

export const detectedPatterns: ReportSection = (context) => {
  if (context.options.audience === "attorney") return undefined;
  const patterns = patternData(context);
  if (!patterns) return undefined;
  const insights = [...recordsOf(patterns.v2?.insights), ...recordsOf(patterns.v1?.all).filter((insight) => insight.type !== "correlation")];
  const high = insights.filter((insight) => insight.impact === "high");
  const medium = insights.filter((insight) => insight.impact === "medium");
  const rest = insights.length - high.length - medium.length;
  if (!high.length && !medium.length) return undefined;

  const doctor = context.style === "doctor";
  const noun = high.length + medium.length === 1 ? "pattern" : "patterns";
  const out = new Blocks()
    .sectionHeader(doctor ? "Detected Medical Patterns" : "Detected Patterns")
    .note(patterns.provenance)
    .body(`Pattern engine detected ${high.length} high-impact and ${medium.length} medium-impact ${noun} in tracked data:`);
  const listed = [...high, ...medium];
  for (const insight of listed.slice(0, SHOWN)) {
    const impact = textOf(insight.impact);
    const confidence = numberOf(insight.confidence);
    const tail = confidence === undefined ? ` (${impact} impact)` : ` (${impact} impact, confidence ${confidence}%)`;
    out.subSection(textOf(insight.title)).body(`${textOf(insight.description)}${tail}`);
  }
  if (listed.length > SHOWN) out.note(`(${listed.length - SHOWN} additional patterns shown in the app's Patterns tab)`);
  if (rest > 0) out.note(`(${rest} low-impact/preliminary pattern${rest === 1 ? "" : "s"} omitted — visible in the app's Patterns tab)`);
  return out.list;
};
