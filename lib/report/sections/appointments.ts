// "Appointment Attendance": visits attended and reviewed, and what is coming.
import { formatLocalDate } from "@/lib/store";
import { Blocks } from "../blocks";
import type { ReportSection } from "../context";
import { textOf } from "../fields";
import type { StoredRecord } from "../options";
import { pluralize } from "../text";

const dateOf = (record: StoredRecord) => textOf(record.appointmentDate);

// The visits of the report's period, and the ones still to come while the
// period reaches today. A record without a date cannot be placed and stays.
function withinReport(all: readonly StoredRecord[], today: string, range?: { start: string; end: string }): StoredRecord[] {
  if (!range) return [...all];
  const showsUpcoming = range.end >= today;
  return all.filter((record) => {
    const date = dateOf(record);
    if (!date) return true;
    if (date > today) return showsUpcoming && record._kind === "plan";
    return date >= range.start && date <= range.end;
  });
}

export const appointments: ReportSection = (context) => {
  // Appointment dates are local calendar days: so is today.
  const today = formatLocalDate(context.now);
  const all = withinReport(context.options.appointments, today, context.options.dateRange);
  if (!all.length) return undefined;
  const reviews = all.filter((record) => record._kind === "review");
  const plans = all.filter((record) => record._kind === "plan");
  const pastPlans = plans.filter((record) => !dateOf(record) || dateOf(record) <= today);
  const upcoming = plans.filter((record) => dateOf(record) > today);

  const closing =
    reviews.length >= 3
      ? " Documents consistent engagement with medical care."
      : " Appointment records in this period are incomplete; attendance detail was not logged for every visit.";
  const out = new Blocks()
    .sectionHeader("Appointment Attendance")
    .body(
      `${pluralize(reviews.length, "appointment")} attended and reviewed; ${pluralize(pastPlans.length, "additional past appointment")} on record; ${upcoming.length} upcoming.${closing}`,
    );
  if (reviews.length) {
    const newestFirst = [...reviews].sort((a, b) => dateOf(b).localeCompare(dateOf(a))).slice(0, 30);
    out
      .subSection("Attended visits")
      .table(
        ["Date", "Provider", "Follow-up", "Outcome"],
        newestFirst.map((record) => [dateOf(record), textOf(record.providerName), record.followUpNeeded ? "follow-up" : "", record.diagnosisMedChanges ? "dx/med change" : ""]),
        [70, 160, 70, 100],
      );
  }
  if (upcoming.length) {
    out.subSection("Upcoming");
    for (const record of [...upcoming].sort((a, b) => dateOf(a).localeCompare(dateOf(b))).slice(0, 15)) {
      const time = textOf(record.appointmentTime);
      out.body(`${dateOf(record)}${time ? ` ${time}` : ""} — ${textOf(record.providerName)}`);
    }
  }
  return out.list;
};
