// What the thyroid page says about its entries: badges, border, detail lines,
// counters, cards, safety tiles and the TSH points.
import { format } from "date-fns";
import * as def from "./definitions/thyroid";
import { hasGravesEye, isHyper, isHypo, isMyxedemaCrisis, isThyroidStorm } from "./definitions/thyroid";
import type { FormValues } from "./definitions/shape";
import { oldestFirst } from "./entry-log";
import type { TrackerEntry } from "./storage";
import { AVERAGE_SEVERITY, COUNT_ENTRIES, COUNT_WHERE, joined, numberText, type DetailLine, type TemplateRules } from "./template-log";

const er = (e: FormValues) => e.erVisit === true;
const textOf = (value: unknown) => (typeof value === "string" ? value : "");

function details(e: FormValues): DetailLine[] {
  const labs: [string, unknown][] = [["TSH ", e.tsh], ["FT4 ", e.freeT4], ["FT3 ", e.freeT3], ["TPO ", e.tpoAntibodies], ["TRAb ", e.trab]];
  const dose = numberText(e.medDoseMcg);
  const med = [textOf(e.medName), dose && `${dose} mcg`].filter(Boolean).join(" ");
  return [
    { label: "Direction:", value: textOf(e.direction) },
    { label: "Hypo:", value: joined(e.hypoSymptoms) },
    { label: "Hyper:", value: joined(e.hyperSymptoms) },
    { label: "Labs:", value: labs.flatMap(([name, v]) => (numberText(v) ? [`${name}${numberText(v)}`] : [])).join(", ") },
    { label: "Med:", value: med && `${med}${e.takenFasting === true ? " (fasting)" : ""}` },
  ];
}

/** One point per entry with a TSH value, in time order. */
export function tshPoints(entries: readonly TrackerEntry[]) {
  return oldestFirst(entries.filter((e) => typeof e.tsh === "number")).map((e) => ({
    label: format(new Date(`${e.date}T12:00:00`), "MMM d"),
    value: e.tsh as number,
  }));
}

export const THYROID_RULES: TemplateRules = {
  typeField: "episodeType",
  types: def.EPISODE_TYPES,
  fallback: { icon: "🦋", name: "Thyroid event" },
  border: (e) => (isThyroidStorm(e) || isMyxedemaCrisis(e) ? "destructive" : hasGravesEye(e) ? "warning" : "primary"),
  historyFlags: [
    { label: "⚠ Thyroid storm", when: isThyroidStorm, tone: "destructive" },
    { label: "⚠ Myxedema", when: isMyxedemaCrisis, tone: "destructive" },
    { label: "👁 Graves' eye", when: hasGravesEye, tone: "warning" },
    { label: "Dose change", when: (e) => e.recentDoseChange === true },
    { label: "ER", when: er, tone: "destructive" },
  ],
  todayFlags: [
    { label: "⚠ Thyroid storm", when: isThyroidStorm, tone: "destructive" },
    { label: "⚠ Myxedema", when: isMyxedemaCrisis, tone: "destructive" },
    { label: "👁 Graves' eye", when: hasGravesEye, tone: "warning" },
  ],
  details,
  historyCounters: [COUNT_ENTRIES("Events"), COUNT_WHERE("Hyper", isHyper), COUNT_WHERE("Hypo", isHypo), COUNT_WHERE("Storm flag", isThyroidStorm), AVERAGE_SEVERITY("Avg severity")],
  analyticsCards: [COUNT_ENTRIES("Total Events"), AVERAGE_SEVERITY("Avg Severity"), COUNT_WHERE("Hyper Events", isHyper), COUNT_WHERE("ER Visits", er)],
  safety: {
    title: "Safety-Critical Events",
    tiles: [
      { label: "Thyroid storm flags", hint: "Fever + confusion — emergency pattern", count: (list) => list.filter(isThyroidStorm).length },
      { label: "Myxedema flags", hint: "Extreme cold + drowsiness — emergency", count: (list) => list.filter(isMyxedemaCrisis).length },
      { label: "Graves' eye signs", hint: "Warrants ophthalmology referral", count: (list) => list.filter(hasGravesEye).length },
    ],
  },
};
