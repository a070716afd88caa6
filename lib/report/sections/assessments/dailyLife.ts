// "Upper Digestive Assessment", "Energy & Pacing Assessment", "Substance Use
// Log" and "Movement & Activity Tolerance" (doctor style only).
import { EPISODE_TYPES as SUBSTANCE_TYPES } from "@/lib/trackers/definitions/substance";
import { symptomName } from "@/lib/trackers/definitions/upper-digestive";
import { pemRisk } from "@/lib/trackers/energy-log";
import { episodeTypeLabel } from "@/lib/trackers/pattern-labels";
import { severityNumber } from "@/lib/trackers/upper-digestive-log";
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { fixed1, numberOf, textOf } from "../../fields";
import type { StoredRecord } from "../../options";
import { mean, meanOrDash, pluralize, provisionalNote, topCounts } from "../../text";
import { collectRowEntries, countTable, countWhere, doctorOnly, highest, onScale, numbersOf, Tally } from "./entries";

const onlyKey = (key: string) => (subcategory: string) => subcategory === key;
const keyOrFamily = (key: string) => (subcategory: string) => subcategory === key || subcategory.startsWith(`${key}-`);

function topLines(out: Blocks, lines: [label: string, tally: Tally][]) {
  for (const [label, tally] of lines) if (tally.size) out.body(label + topCounts(tally.counts));
}

export const upperDigestive: ReportSection = doctorOnly((context) => {
  const entries = collectRowEntries(context.options.trackerData, onlyKey("upper-digestive"));
  if (!entries.length) return undefined;
  const tallies = { types: new Tally(), symptoms: new Tally(), triggers: new Tally(), treatments: new Tally() };
  for (const entry of entries) {
    // Types and symptoms read as the tracker page names them, not as stored.
    const type = textOf(entry.episodeType);
    if (type) tallies.types.add(episodeTypeLabel("upper-digestive", type));
    const symptoms = Array.isArray(entry.symptoms) ? entry.symptoms : [entry.symptoms];
    tallies.symptoms.addEach(symptoms.map((symptom) => symptomName(textOf(symptom))));
    tallies.triggers.addEach(entry.triggers);
    tallies.treatments.addEach(entry.treatments);
  }
  // The page stores the level's word ("moderate"); older entries a number.
  const severities = entries.map((entry) => severityNumber(entry.severity)).filter((value) => value > 0);
  const severity = severities.length ? ` Mean severity ${fixed1(mean(severities))}/10 (peak ${onScale(highest(severities))}/10).` : "";

  const out = new Blocks().sectionHeader("Upper Digestive Assessment");
  out.body(`${pluralize(entries.length, "upper-GI episode")}.${severity}${provisionalNote(entries.length)}`);
  topLines(out, [
    ["Top symptoms: ", tallies.symptoms],
    ["Top triggers: ", tallies.triggers],
    ["Treatments tried: ", tallies.treatments],
  ]);
  countTable(out, "Episode type distribution", ["Type", "Count"], tallies.types, [240, 80]);
  return out.list;
});

// A day without a morning budget is neither over budget nor at risk: the
// energy page leaves such days out of its own figures too.
function pacingRisk(day: StoredRecord): { over: boolean; high: boolean } {
  const budget = numberOf(day.morningSpoons);
  const spent = numberOf(day.totalSpent);
  const stored = textOf(day.pemRisk);
  const budgeted = budget !== undefined && budget > 0 && spent !== undefined;
  const risk = stored || (budgeted ? pemRisk(spent, budget) : "");
  return { over: budgeted && spent > budget, high: risk === "high" || risk === "danger" };
}

export const energy: ReportSection = doctorOnly((context) => {
  const days = collectRowEntries(context.options.trackerData, onlyKey("energy"));
  if (!days.length) return undefined;
  const [stored, spent, restored, endOfDay] = ["morningSpoons", "totalSpent", "totalRestored", "endOfDayEnergy"].map((field) => numbersOf(days, field));
  // The page keeps 0 spoons for a day whose budget was never set: no start to average.
  const budgets = stored.filter((spoons) => spoons > 0);
  const risks = days.map(pacingRisk);
  const over = risks.filter((risk) => risk.over).length;
  const high = risks.filter((risk) => risk.high).length;

  const out = new Blocks().sectionHeader("Energy & Pacing Assessment");
  out.body(
    `${pluralize(days.length, "day")} tracked (spoon-theory pacing). Mean starting energy ${meanOrDash(budgets)} spoons; mean spent ${meanOrDash(spent)}, mean restored ${meanOrDash(restored)}.`,
  );
  if (endOfDay.length) out.body(`Mean end-of-day energy: ${fixed1(mean(endOfDay))}/5.`);
  if (over > 0) {
    out.finding(`Energy over-budget (spent > available) on ${over}/${days.length} days — post-exertional crash risk; supports activity-limitation in functional assessments.`);
  }
  if (high > 0) out.finding(`High/danger post-exertional-malaise risk flagged on ${pluralize(high, "day")} — hallmark of ME/CFS.`);
  return out.list;
});

export const substance: ReportSection = doctorOnly((context) => {
  const entries = collectRowEntries(context.options.trackerData, onlyKey("substance"));
  if (!entries.length) return undefined;
  const types = new Tally((id) => SUBSTANCE_TYPES.find((type) => type.id === id)?.name ?? id);
  const names = new Tally();
  const reasons = new Tally();
  for (const entry of entries) {
    types.add(entry.substanceType);
    names.add(textOf(entry.substanceName).toLowerCase());
    reasons.addEach(entry.contextWhy);
  }
  const out = new Blocks().sectionHeader("Substance Use Log");
  out.body(`${pluralize(entries.length, "entry", "entries")} logged (patient-recorded; not a diagnosis of a use disorder).`);
  topLines(out, [
    ["By type: ", types],
    ["Reported context: ", reasons],
    ["Most logged: ", names],
  ]);
  return out.list;
});

export const movement: ReportSection = doctorOnly((context) => {
  const sessions = collectRowEntries(context.options.trackerData, keyOrFamily("movement"));
  if (!sessions.length) return undefined;
  const types = new Tally();
  const feel = new Tally();
  for (const entry of sessions) {
    types.add(entry.type);
    feel.addEach(entry.bodyFeel);
  }
  const dropped = countWhere(sessions, (entry) => {
    const before = numberOf(entry.energyBefore);
    const after = numberOf(entry.energyAfter);
    return before !== undefined && after !== undefined && after < before;
  });
  const signal = dropped > 0 ? " — exertion-intolerance signal relevant to functional capacity" : "";

  const out = new Blocks().sectionHeader("Movement & Activity Tolerance");
  out.body(
    `${pluralize(sessions.length, "movement session")}. Mean energy before ${meanOrDash(numbersOf(sessions, "energyBefore"))}/10, ` +
      `after ${meanOrDash(numbersOf(sessions, "energyAfter"))}/10. Energy dropped after activity on ${dropped}/${sessions.length} sessions${signal}.`,
  );
  topLines(out, [
    ["Activity types: ", types],
    ["Body response: ", feel],
  ]);
  return out.list;
});
