// Records typed in by hand on the quick add page: one medical event, or one
// lab result filed as a report of its own.
import { typedNumberProblem, typedNumberValue } from "@/lib/quantities/typedNumber";
import { formatLocalDate } from "@/lib/store";
import { stampedId } from "./recordRows";
import { MANUAL_FILENAME, referenceRangeProblem, referenceText, withAutoFlag, type LabReport } from "./labs/labReport";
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

/** The typed number (see `readTypedNumber`), or null when the field is empty or refused. */
const decimal = (text: string): number | null => typedNumberValue(text) ?? null;

const NUMBER_FIELDS = [
  ["value", "Value"],
  ["low", "Ref low"],
  ["high", "Ref high"],
] as const;

/** Why the typed lab result cannot be saved as it stands: a box that holds no number, or a range upside down; nothing when it can. */
export function quickLabProblem(form: QuickLabForm): string | undefined {
  for (const [field, name] of NUMBER_FIELDS) {
    const problem = typedNumberProblem(name, form[field]);
    if (problem) return problem;
  }
  return referenceRangeProblem(decimal(form.low), decimal(form.high));
}

export function quickLabReport(form: QuickLabForm, now = new Date()): LabReport {
  const value = decimal(form.value);
  const low = decimal(form.low);
  const high = decimal(form.high);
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
