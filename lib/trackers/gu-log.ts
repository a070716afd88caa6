// What the genito-urinary page says about its entries: badges, border, detail
// lines, the History counters and the Analytics cards and safety tiles.
import { triageUrinaryInfection } from "./definitions/gu";
import * as def from "./definitions/gu";
import type { FormValues } from "./definitions/shape";
import { countWhere, countTrue } from "./entry-log";
import { averageSeverity, joined, numberText, severityText, type DetailLine, type TemplateRules } from "./template-log";

export { triageUrinaryInfection };

const infection = (e: FormValues) => e.infectionSuspected === true || e.episodeType === "infection";
const retention = (e: FormValues) => e.retentionSuspected === true;
const hematuria = (e: FormValues) => e.bloodVisible === true;

function details(e: FormValues): DetailLine[] {
  const painSeverity = numberText(e.painSeverity);
  const locations = joined(e.painLocations);
  const volume = numberText(e.estimatedRetentionMl);
  const drained = numberText(e.cathedVolumeOut);
  const output = numberText(e.outputMl);
  const antibiotic = typeof e.antibioticName === "string" && e.antibioticName ? e.antibioticName : e.antibioticStarted === true ? "started" : "";
  return [
    { label: "Voiding:", value: joined(e.voidingSymptoms) },
    { label: "Pain locations:", value: locations && (painSeverity ? `${locations} (${painSeverity}/10)` : locations) },
    { label: "Antibiotic:", value: antibiotic },
    {
      label: "Estimated retention:",
      value: retention(e) && volume ? `${volume} mL${e.cathedRequired === true ? " — cath required" : ""}${drained ? ` (drained ${drained} mL)` : ""}` : "",
    },
    { label: "Output:", value: output && `${output} mL${typeof e.color === "string" && e.color ? ` • ${e.color}` : ""}` },
  ];
}

export const GU_RULES: TemplateRules = {
  typeField: "episodeType",
  types: def.EPISODE_TYPES,
  fallback: { icon: "🫧", name: "GU event" },
  border: (e) => (retention(e) || hematuria(e) ? "destructive" : e.infectionSuspected === true ? "warning" : "primary"),
  historyFlags: [
    { label: "⚠ Retention", when: retention, tone: "destructive" },
    { label: "🩸 Hematuria", when: hematuria, tone: "destructive" },
    { label: "🦠 Infection", when: infection, tone: "warning" },
    { label: "ER", when: (e) => e.erVisit === true, tone: "destructive" },
    { label: "Fever", when: (e) => e.feverPresent === true },
    { label: "Flank pain", when: (e) => e.flankPain === true },
  ],
  todayFlags: [
    { label: "⚠ Retention", when: retention, tone: "destructive" },
    { label: "🩸 Hematuria", when: hematuria, tone: "destructive" },
    { label: "🦠 Infection", when: infection, tone: "warning" },
  ],
  details,
  historyCounters: [
    { label: "Episodes", count: (list) => list.length },
    { label: "Retention", count: (list) => countWhere(list, retention) },
    { label: "Infections", count: (list) => countWhere(list, infection) },
    { label: "Hematuria", count: (list) => countWhere(list, hematuria) },
    { label: "Avg severity", count: (list) => severityText(averageSeverity(list)) },
  ],
  analyticsCards: [
    { label: "Total Events", count: (list) => list.length },
    { label: "Avg Severity", count: (list) => severityText(averageSeverity(list)) },
    { label: "Infections", count: (list) => countWhere(list, infection) },
    { label: "ER Visits", count: (list) => countTrue(list, "erVisit") },
  ],
  safety: {
    title: "Safety-Critical Events",
    tiles: [
      { label: "Retention events", hint: "Flag for urology if recurring", count: (list) => countWhere(list, retention) },
      { label: "Hematuria events", hint: "Visible blood — warrants evaluation", count: (list) => countWhere(list, hematuria) },
      { label: "Flank pain + fever", hint: "Possible pyelonephritis", count: (list) => countWhere(list, (e) => e.flankPain === true && e.feverPresent === true) },
    ],
  },
};
