// Records typed in by hand on the quick add page: one medical event, or one
// lab result filed as a report of its own.
import { formatLocalDate } from "@/lib/store";
import { stampedId } from "./recordRows";
import { MANUAL_FILENAME, referenceText, typedResultNumber, typedResultProblem, withAutoFlag, type LabReport } from "./labs/labReport";
import type { MedicalEvent } from "./timeline/medicalEvent";

export type QuickEventForm = {
  type: string;
  date: string;
  title: string;
  provider: string;
  location: string;
  status: string;
  severity: string;
  description: string;
  notes: string;
};

export type QuickLabForm = { testName: string; date: string; value: string; unit: string; low: string; high: string; flag: string };

const optional = (text: string) => (text.trim() ? text.trim() : undefined);

export function quickEvent(form: QuickEventForm, now = new Date()): MedicalEvent {
  return {
    id: stampedId("medical-", now.getTime()),
    type: form.type,
    title: form.title.trim(),
    date: form.date,
    provider: optional(form.provider),
    location: optional(form.location),
    notes: optional(form.notes),
    description: form.description.trim(),
    status: form.status,
    severity: form.severity || undefined,
    tags: ["manual-entry"],
    createdAt: now.toISOString(),
    updatedAt: now.toISOString(),
  };
}

/** Why the typed lab result cannot be saved as it stands: a box that holds no number, or a range upside down; nothing when it can. */
export const quickLabProblem = (form: QuickLabForm): string | undefined => typedResultProblem(form, { value: "Value", low: "Ref low", high: "Ref high" });

export function quickLabReport(form: QuickLabForm, now = new Date()): LabReport {
  const value = typedResultNumber(form.value);
  const low = typedResultNumber(form.low);
  const high = typedResultNumber(form.high);
  const unit = form.unit.trim();
  const result = withAutoFlag(
    {
      test_name: form.testName.trim(),
      value,
      value_text: value === null ? "" : form.value.trim(),
      unit,
      reference_low: low,
      reference_high: high,
      reference_text: referenceText(low, high, unit),
      context: "Manual entry",
      confidence: 1,
      date: form.date,
    },
    form.flag,
  );
  return { id: stampedId("lab-", now.getTime()), date: form.date, filename: MANUAL_FILENAME, results: [result], addedDate: formatLocalDate(now) };
}
