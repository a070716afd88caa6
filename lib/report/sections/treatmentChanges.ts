// "Symptom Change Around Treatment Changes": severity before and after the
// dates treatments started. A timeline, never an attribution.
import { medicationChangeEffects, type MedicationEffect, type MedicationRecord } from "@/lib/trackers/pattern-trends";
import { Blocks } from "../blocks";
import type { ReportContext, ReportSection } from "../context";
import { fixed1 } from "../fields";

function effects(context: ReportContext): MedicationEffect[] {
  try {
    return medicationChangeEffects(context.grouped, context.options.medications as MedicationRecord[]);
  } catch (error) {
    console.warn("Report: treatment-change computation failed:", error);
    return [];
  }
}

const arm = (average: number, count: number) => `${fixed1(average)} (n=${count})`;

export const treatmentChanges: ReportSection = (context) => {
  const found = effects(context);
  if (!found.length) return undefined;
  const rows = found.slice(0, 20).map((effect) => {
    const change = effect.sinceAvg - effect.beforeAvg;
    return [
      effect.medications.join(", "),
      effect.windowEnd && effect.windowEnd !== effect.startedOn ? `${effect.startedOn}–${effect.windowEnd}` : effect.startedOn,
      `${effect.symptomLabel} (${effect.trackerLabel})`,
      arm(effect.beforeAvg, effect.beforeN),
      arm(effect.sinceAvg, effect.sinceN),
      `${change > 0 ? "+" : ""}${fixed1(change)} pts`,
    ];
  });
  const out = new Blocks()
    .sectionHeader("Symptom Change Around Treatment Changes")
    .note(
      "A TIMELINE, NOT AN ATTRIBUTION. Symptom severity before vs after the date treatments were started, compared with a Wilcoxon rank-sum test. Treatments begun within 30 days of each other are grouped, because this data cannot separate them. Nothing here identifies WHICH treatment produced a change, and onset times differ widely — a drug that takes weeks to act cannot explain a change that happened in days. Disease activity also varies on its own. Clinical judgement required.",
    )
    .table(["Treatments started", "From", "Symptom", "Before", "After", "Change"], rows, [96, 62, 92, 52, 52, 46], "painHeader");
  const clear = found.filter((effect) => effect.pValue < 0.05);
  if (clear.length) {
    out.subSection("Changes least likely to be chance");
    for (const effect of clear.slice(0, 6)) out.body(effect.summary);
  }
  if (found.length > 20) out.note(`(${found.length - 20} further symptom/window comparisons omitted for length.)`);
  return out.list;
};
