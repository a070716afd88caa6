// What the adrenal page says about its entries: badges, border, detail lines,
// counters, cards and safety tiles.
import * as def from "./definitions/adrenal";
import { isAdrenalCrisis, isStressDose } from "./definitions/adrenal";
import type { FormValues } from "./definitions/shape";
import { AVERAGE_SEVERITY, COUNT_ENTRIES, COUNT_WHERE, joined, numberText, type DetailLine, type TemplateRules } from "./template-log";

const er = (e: FormValues) => e.erVisit === true;
const injection = (e: FormValues) => e.emergencyInjectionUsed === true || e.routeInjection === true;
const textOf = (value: unknown) => (typeof value === "string" ? value : "");

const CRISIS_SIGNS: readonly (readonly [string, string])[] = [
  ["vomiting", "vomiting"],
  ["unableToKeepMedsDown", "can't keep meds down"],
  ["severeWeakness", "severe weakness"],
  ["confusion", "confusion"],
  ["emergencyInjectionUsed", "emergency injection"],
];

function stressDoseLine(e: FormValues): string {
  if (!isStressDose(e)) return "";
  const mg = numberText(e.stressDoseMg);
  const reason = textOf(e.stressDoseReason);
  return `${textOf(e.stressDoseMed) || "steroid"}${mg ? ` ${mg} mg` : ""}${e.routeInjection === true ? " (IM injection)" : ""}${reason ? ` — ${reason}` : ""}`;
}

function labsLine(e: FormValues): string {
  const parts: [string, unknown][] = [["cortisol ", e.cortisol], ["ACTH ", e.acth], ["Na ", e.sodium], ["K ", e.potassium]];
  return parts.flatMap(([name, value]) => (numberText(value) ? [`${name}${numberText(value)}`] : [])).join(", ");
}

function details(e: FormValues): DetailLine[] {
  const signs = CRISIS_SIGNS.filter(([field]) => e[field] === true).map(([, name]) => name);
  return [
    { label: "Direction:", value: textOf(e.direction) },
    { label: "Insufficiency:", value: joined(e.insufficiencySymptoms) },
    { label: "Excess:", value: joined(e.excessSymptoms) },
    { label: "Stress dose:", value: stressDoseLine(e) },
    { label: "Crisis signs:", value: isAdrenalCrisis(e) ? signs.join(", ") || "present" : "" },
    { label: "Labs:", value: labsLine(e) },
  ];
}

export const ADRENAL_RULES: TemplateRules = {
  typeField: "episodeType",
  types: def.EPISODE_TYPES,
  fallback: { icon: "🔥", name: "Adrenal event" },
  border: (e) => (isAdrenalCrisis(e) ? "destructive" : isStressDose(e) ? "warning" : "primary"),
  historyFlags: [
    { label: "🚨 Crisis warning", when: isAdrenalCrisis, tone: "destructive" },
    { label: "💉 Stress dose", when: isStressDose, tone: "warning" },
    { label: "Injection used", when: (e) => e.emergencyInjectionUsed === true },
    { label: "ER", when: er, tone: "destructive" },
  ],
  todayFlags: [
    { label: "🚨 Crisis warning", when: isAdrenalCrisis, tone: "destructive" },
    { label: "💉 Stress dose", when: (e) => e.stressDoseGiven === true, tone: "warning" },
  ],
  details,
  historyCounters: [COUNT_ENTRIES("Episodes"), COUNT_WHERE("Crisis warnings", isAdrenalCrisis), COUNT_WHERE("Stress doses", isStressDose), COUNT_WHERE("ER visits", er), AVERAGE_SEVERITY("Avg severity")],
  analyticsCards: [COUNT_ENTRIES("Total Events"), AVERAGE_SEVERITY("Avg Severity"), COUNT_WHERE("Stress Doses", isStressDose), COUNT_WHERE("Crisis Warnings", isAdrenalCrisis)],
  safety: {
    title: "Safety-Critical Events",
    tiles: [
      { label: "Crisis warnings", hint: "Adrenal crisis moves fast — injection + ER", count: (list) => list.filter(isAdrenalCrisis).length },
      { label: "Emergency injections", hint: "IM hydrocortisone (Solu-Cortef) given", count: (list) => list.filter(injection).length },
      { label: "ER visits", hint: "Escalations to emergency care", count: (list) => list.filter(er).length },
    ],
  },
};
