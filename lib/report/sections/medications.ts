// "Medications & Supplements": current prescriptions, supplements, reminders,
// side effects and (doctor style) what was stopped and why.
import { Blocks } from "../blocks";
import type { ReportSection } from "../context";
import { listOf, textOf } from "../fields";
import type { StoredRecord } from "../options";
import { formatDoseSchedule } from "../text";

const isStopped = (med: StoredRecord) => med.active === false || !!textOf(med.dateStopped);
const isSupplement = (med: StoredRecord) => med.kind === "supplement" || med.kind === "otc";

export function medicationName(med: StoredRecord): string {
  const brand = textOf(med.brandName);
  const generic = textOf(med.genericName);
  if (brand && generic) return `${brand} (${generic})`;
  return brand || generic || "Unnamed";
}

const scheduleRow = (name: string, med: StoredRecord) => [name, textOf(med.dose), formatDoseSchedule(textOf(med.time)), textOf(med.conditionTreating)];

export const medications: ReportSection = (context) => {
  const all = context.options.medications;
  if (!all.length) return undefined;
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
  return out.list;
};
