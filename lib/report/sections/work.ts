// "Functional Impact & Work Capacity": missed work, employment and
// disability applications, as the work page records them.
import { Blocks } from "../blocks";
import type { ReportContext, ReportSection } from "../context";
import { firstText, recordOf, textOf } from "../fields";
import type { StoredRecord, WorkData } from "../options";

function missedWork(out: Blocks, records: StoredRecord[], doctor: boolean) {
  const total = records.length;
  const severe = records.filter((record) => record.impactLevel === "severe" || record.couldNotDoAnythingElse).length;
  const full = records.filter((record) => record.duration === "full").length;
  out.subSection(doctor ? "Occupational Impact Assessment" : "Missed Work Days");
  if (doctor) {
    const share = total > 0 ? `Days with severe functional limitation: ${severe} (${((severe / total) * 100).toFixed(0)}% of missed days).` : "";
    out.body(`Total documented missed work days: ${total}. Full days missed: ${full}. ${share}`);
  } else out.body(`Missed ${total} work days total (${full} full days), ${severe} of which were severe.`);
  const rows = records.slice(0, 30).map((record) => {
    const reason = textOf(record.reason);
    const notes = textOf(record.notes);
    const hours = textOf(record.hoursMissed);
    return [
      textOf(record.date),
      firstText(record, "impactLevel", "severity") + (record.couldNotDoAnythingElse ? " (completely unable)" : ""),
      firstText(record, "workType", "type"),
      textOf(record.duration) + (hours ? ` (${hours}h)` : ""),
      reason ? reason + (notes && notes !== reason ? ` — ${notes}` : "") : notes,
    ];
  });
  out.table(["Date", "Impact", "Type", "Duration", "Reason / Notes"], rows, [55, 70, 55, 55, 185], "workHeader");
}

function accommodation(label: string, value: unknown): string {
  const record = recordOf(value);
  const date = textOf(record.date);
  return `  ${label}${date ? ` (${date})` : ""}: ${textOf(record.details)}`;
}

const hasDetails = (value: unknown) => !!textOf(recordOf(value).details) || !!textOf(recordOf(value).date);

function employment(out: Blocks, jobs: StoredRecord[]) {
  out.subSection("Employment History");
  for (const job of jobs) {
    const end = job.active ? "Present" : firstText(job, "dateEnded", "endDate");
    out.body(`${firstText(job, "employer", "company")} — ${firstText(job, "jobTitle", "title", "position")} (${firstText(job, "dateStarted", "startDate")} to ${end})`);
    if (textOf(job.jobDuties)) out.body(`  Job duties: ${textOf(job.jobDuties)}`);
    const requested = hasDetails(job.accommodationsRequested);
    if (requested) out.body(accommodation("Accommodations requested", job.accommodationsRequested));
    if (hasDetails(job.accommodationsReceived)) out.body(accommodation("Accommodations received", job.accommodationsReceived));
    else if (requested) out.finding("  Accommodations received: None documented");
    if (textOf(job.symptomsExacerbated)) out.finding(`  Symptoms exacerbated by role: ${textOf(job.symptomsExacerbated)}`);
    if (textOf(job.reflections)) out.body(`  Notes: ${textOf(job.reflections)}`);
    out.spacer(3);
  }
}

function applications(out: Blocks, records: StoredRecord[], doctor: boolean) {
  out.subSection(doctor ? "Disability Application History" : "Disability Applications");
  for (const application of records) {
    const agency = textOf(application.agency);
    const filed = firstText(application, "dateSubmitted", "dateFiled");
    const caseNumber = textOf(application.caseNumber);
    out.body(
      `${firstText(application, "applicationType", "type")}${agency ? ` (${agency})` : ""}: ${textOf(application.status)}` +
        `${filed ? ` — filed ${filed}` : ""}${caseNumber ? ` — Case #${caseNumber}` : ""}`,
    );
    if (textOf(application.notes)) out.body(`  Notes: ${textOf(application.notes)}`);
    if (textOf(application.nextSteps)) out.body(`  Next steps: ${textOf(application.nextSteps)}`);
    if (textOf(application.appealDeadline)) out.finding(`  Appeal deadline: ${textOf(application.appealDeadline)}`);
  }
}

// Nothing recorded prints no section, not a heading with nothing under it.
function workBlocks(work: WorkData, doctor: boolean) {
  if (!work.missedWork.length && !work.employment.length && !work.applications.length) return undefined;
  const out = new Blocks().sectionHeader(doctor ? "Functional Impact & Work Capacity" : "Work & Disability");
  if (work.missedWork.length) missedWork(out, work.missedWork, doctor);
  if (work.employment.length) employment(out, work.employment);
  if (work.applications.length) applications(out, work.applications, doctor);
  return out.spacer(6).list;
}

const workSection = (context: ReportContext) => (context.options.workData ? workBlocks(context.options.workData, context.style === "doctor") : undefined);

// An attorney reads it right after the analysis; everyone else at the end.
export const workForAttorney: ReportSection = (context) => (context.options.audience === "attorney" ? workSection(context) : undefined);
export const workAtEnd: ReportSection = (context) => (context.options.audience !== "attorney" ? workSection(context) : undefined);
