// "Medications & Supplements": current prescriptions, supplements, reminders,
// the doses taken, side effects and (doctor style) what was stopped and why.
import { slotTimeOf, type AdherenceSummary } from "@/lib/records/adherence";
import { Blocks } from "../blocks";
import type { ReportSection } from "../context";
import { listOf, textOf } from "../fields";
import type { StoredRecord } from "../options";
import { formatDoseSchedule, pluralize } from "../text";

const isStopped = (med: StoredRecord) => med.active === false || !!textOf(med.dateStopped);
const isSupplement = (med: StoredRecord) => med.kind === "supplement" || med.kind === "otc";

export function medicationName(med: StoredRecord): string {
  const brand = textOf(med.brandName);
  const generic = textOf(med.genericName);
  if (brand && generic) return `${brand} (${generic})`;
  return brand || generic || "Unnamed";
}

// The dose times set in the medication's daily schedule, then its "when to take" note.
function scheduleOf(med: StoredRecord): string {
  const times = [...new Set(listOf(med.reminderTimes).map(textOf).filter(Boolean))].join(", ");
  const note = formatDoseSchedule(textOf(med.time));
  return times && note ? `${times}; ${note}` : times || note;
}

const scheduleRow = (name: string, med: StoredRecord) => [name, textOf(med.dose), scheduleOf(med), textOf(med.conditionTreating)];

const percent = (rate: number) => `${Math.round(rate * 100)}%`;

// The doses ticked on Today's Medications, with the figures of the app's adherence history.
function adherenceBlocks(out: Blocks, summary: AdherenceSummary | undefined) {
  if (!summary?.loggedDays) return;
  const doseOf = (name: string, time: string) => (time ? `${name} ${time}` : name);
  out
    .subSection("Adherence")
    .body(`${percent(summary.overallRate)} of scheduled doses were marked taken, over ${pluralize(summary.loggedDays, "logged day")} in this period.`)
    .table(
      ["Dose", "Taken", "Rate"],
      summary.perMed.map((slot) => [doseOf(slot.name, slotTimeOf(slot)), `${slot.takenDays} of ${pluralize(slot.expectedDays, "day")}`, percent(slot.rate)]),
      [230, 100, 60],
    );
}

export const medications: ReportSection = (context) => {
  const all = context.options.medications;
  const adherence = context.options.adherence;
  if (!all.length && !adherence?.loggedDays) return undefined;
  const current = all.filter((med) => !isStopped(med));
  const prescriptions = current.filter((med) => !isSupplement(med));
  const supplements = current.filter(isSupplement);
  const out = new Blocks().sectionHeader("Medications & Supplements");

  if (prescriptions.length)
    out
      .subSection(`Current medications (${prescriptions.length})`)
      .table(["Medication", "Dose", "Schedule", "Treating"], prescriptions.map((med) => scheduleRow(medicationName(med), med)), [180, 70, 75, 115]);
  if (supplements.length)
    out
      .subSection(`Supplements & OTC (${supplements.length})`)
      .table(
        ["Supplement / OTC", "Dose", "Schedule", "For"],
        supplements.map((med) => scheduleRow(medicationName(med) + (med.kind === "otc" ? " [OTC]" : ""), med)),
        [180, 70, 75, 115],
      )
      .body(
        "Supplements & over-the-counter products are listed for completeness — they can interact with prescriptions. Please review the full list with a pharmacist or prescriber.",
      );
  const reminded = current.filter((med) => med.enableReminders && listOf(med.reminderTimes).length > 0).length;
  if (reminded) out.body(`${reminded} of ${current.length} current items have scheduled reminders set — adherence support in place.`);
  adherenceBlocks(out, adherence);

  if (context.style === "doctor") {
    const sideEffects = current.filter((med) => textOf(med.persistentSideEffects));
    if (sideEffects.length) {
      out.subSection("Persistent side effects reported");
      for (const med of sideEffects) out.finding(`${medicationName(med)}: ${textOf(med.persistentSideEffects)}`);
    }
    const stopped = all.filter(isStopped);
    if (stopped.length) {
      out.subSection(`Discontinued (${stopped.length})`);
      for (const med of stopped.slice(0, 20)) {
        const dose = textOf(med.dose);
        const when = textOf(med.dateStopped);
        const why = textOf(med.discontinuedReason);
        out.body(`${medicationName(med)}${dose ? ` — ${dose}` : ""}${when ? ` (${when})` : ""}${why ? ` — stopped: ${why}` : ""}`);
      }
    }
  }
  // Only stopped medications, in a report that does not list them: no heading alone.
  return out.list.length > 1 ? out.list : undefined;
};
