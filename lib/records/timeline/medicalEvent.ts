// A medical event on the user's timeline, as stored, and its labels.
import { z } from "zod";
import { dateLimits, dateProblem } from "@/lib/dateRules";

export const EVENT_PREFIX = "medical-events-";

export const EVENT_TYPES = ["diagnosis", "surgery", "hospitalization", "treatment", "test", "medication", "dismissed_findings"] as const;
export type EventType = (typeof EVENT_TYPES)[number];
export const EVENT_STATUSES = ["active", "resolved", "ongoing", "scheduled", "needs_review"] as const;
export const SEVERITIES = ["mild", "moderate", "severe", "critical"] as const;

const optionalText = z.string().optional().catch(undefined);

export const medicalEventSchema = z.looseObject({
  id: z.string().min(1),
  // Other writers add their own kinds ("appointment", "lab"); they are kept.
  type: z.string().min(1).catch("diagnosis"),
  title: z.string().min(1),
  date: z.string().regex(/^\d{4}-\d{2}-\d{2}$/),
  endDate: optionalText,
  provider: optionalText,
  providerId: optionalText,
  location: optionalText,
  description: z.string().catch(""),
  status: z.string().catch("active"),
  severity: optionalText,
  tags: z.array(z.string()).catch([]),
  notes: optionalText,
  createdAt: z.string().catch(""),
  updatedAt: z.string().catch(""),
});

export type MedicalEvent = z.infer<typeof medicalEventSchema>;

type Labels = { form: string; filter: string; print: string; color: string };

export const TYPE_LABELS = {
  diagnosis: { form: "Diagnosis", filter: "Diagnoses", print: "Diagnosis", color: "red" },
  surgery: { form: "Surgery", filter: "Surgeries", print: "Surgery", color: "purple" },
  hospitalization: { form: "Hospitalization", filter: "Hospitalizations", print: "Hospitalization", color: "amber" },
  treatment: { form: "Treatment", filter: "Treatments", print: "Treatment", color: "blue" },
  test: { form: "Test/Lab Work", filter: "Tests", print: "Test/Lab", color: "green" },
  medication: { form: "Medication Change", filter: "Medications", print: "Medication", color: "amber" },
  dismissed_findings: { form: "Dismissed Finding", filter: "Dismissed Findings", print: "Dismissed Finding", color: "slate" },
} as const satisfies Record<EventType, Labels>;

const OTHER: Labels = { form: "Other", filter: "Other", print: "Other", color: "grey" };

export const labelsOf = (type: string): Labels => (TYPE_LABELS as Record<string, Labels>)[type] ?? { ...OTHER, form: type, print: type };

export const STATUS_LABELS: Record<string, string> = { active: "Active", resolved: "Resolved", ongoing: "Ongoing", scheduled: "Scheduled", needs_review: "Needs Review" };
export const STATUS_COLORS: Record<string, string> = { active: "red", resolved: "green", ongoing: "blue", scheduled: "yellow", needs_review: "amber" };

/** A status as badges show it: the value with "_" as a blank. */
export const statusBadge = (status: string) => status.replace(/_/g, " ");

/** Why the event's dates cannot be stored, as a sentence; undefined when they can. */
export function eventDateProblem(event: Pick<MedicalEvent, "date" | "endDate">): string | undefined {
  return (
    dateProblem("Date", event.date, { required: true }) ??
    dateProblem("End date", event.endDate, { limits: [dateLimits.notBefore(event.date, "start date")] })
  );
}

export function eventSubcategory(id: string): string {
  return EVENT_PREFIX + id;
}
