// The three work-and-disability forms as schemas (each one open section), and
// the steps between a form and its stored record.
import { numberBoxText } from "@/lib/quantities/locale";
import { typedNumberValue } from "@/lib/quantities/typedNumber";
import type { WorkKind, WorkRecord } from "../work-log";
import type { EntryFormSchema, FormField, FormState } from "./schema";

export const WORK_TYPES = [
  { value: "paid job", label: "Paid Job" },
  { value: "caregiving", label: "Caregiving" },
  { value: "chores", label: "Household" },
  { value: "school", label: "School" },
  { value: "volunteering", label: "Volunteering" },
];
export const IMPACT_LEVELS = [
  { value: "mild", label: "Mild — could do some things" },
  { value: "moderate", label: "Moderate — struggled significantly" },
  { value: "severe", label: "Severe — could barely function" },
];
export const APPLICATION_TYPES = ["SSDI", "SSI", "State Disability", "Private LTD", "VA Disability", "Voc Rehab", "Other"];
export const APPLICATION_STATUSES = ["Pending", "Approved", "Denied", "Appeal"];

const section = [{ id: "main", title: "Details", fixed: true }];
const field = (name: string, label: string, extra: Partial<FormField> = {}): FormField => ({ name, kind: "text", label, section: "main", ...extra });
const date = (name: string, label: string, extra: Partial<FormField> = {}) => field(name, label, { control: "date", ...extra });
const area = (name: string, label: string, placeholder: string) => field(name, label, { control: "textarea", rows: 3, placeholder });

export const MISSED_FORM: EntryFormSchema = {
  sections: section,
  fields: [
    date("date", "Date"),
    field("workType", "Type of work missed", { kind: "choice", control: "buttons", options: WORK_TYPES, initial: "paid job" }),
    field("reason", "Why did you miss work?", { placeholder: "Flare day, couldn't get out of bed, migraine, etc." }),
    field("impactLevel", "Impact level", { kind: "choice", control: "buttons", options: IMPACT_LEVELS, initial: "moderate" }),
    field("duration", "Duration", { kind: "choice", control: "buttons", options: [{ value: "full", label: "Full Day" }, { value: "partial", label: "Partial Day" }], initial: "full" }),
    field("hoursMissed", "Hours missed", { kind: "number", min: 0, max: 24, step: 0.5, placeholder: "e.g., 4", showWhen: { field: "duration", equals: "partial" } }),
    field("couldNotDoAnythingElse", "Could not do anything else this day", { kind: "boolean", hint: "Check if you were unable to perform any activities" }),
    area("notes", "Notes (optional)", "Additional details..."),
    field("tags", "Tags", { kind: "list", control: "tags", placeholder: "Add tags..." }),
  ],
};

export const EMPLOYMENT_FORM: EntryFormSchema = {
  sections: section,
  fields: [
    field("employer", "Employer", { placeholder: "Company name" }),
    field("jobTitle", "Job Title", { placeholder: "Your role" }),
    date("dateStarted", "Start Date"),
    date("dateEnded", "End Date", { hint: "Leave blank if current" }),
    field("hrContact", "HR Contact", { placeholder: "Name / phone" }),
    area("jobDuties", "Job Duties", "What did you do? (SSDI cares about physical/mental demands)"),
    area("symptomsExacerbated", "Symptoms exacerbated by this job", "Which symptoms got worse because of this work?"),
    date("requestedDate", "Accommodations Requested: When"),
    area("requestedDetails", "Accommodations Requested", "What did you ask for?"),
    date("receivedDate", "Accommodations Received: When"),
    area("receivedDetails", "Accommodations Received", "What did you actually get? (The gap matters)"),
    area("reflections", "Reflections", "Why did you leave? What made it impossible?"),
  ],
};

export const APPLICATION_FORM: EntryFormSchema = {
  sections: section,
  fields: [
    field("applicationType", "Application Type", { kind: "choice", control: "buttons", options: APPLICATION_TYPES, initial: "SSDI" }),
    field("status", "Status", { kind: "choice", control: "buttons", options: APPLICATION_STATUSES, initial: "Pending" }),
    date("dateSubmitted", "Date Submitted"),
    field("caseNumber", "Case Number", { placeholder: "If assigned" }),
    date("appealDeadline", "Appeal Deadline"),
    field("agency", "Agency", { placeholder: "e.g., Social Security Administration" }),
    field("contactPerson", "Contact Person", { placeholder: "Your case worker" }),
    field("contactPhone", "Contact Phone"),
    area("documents", "Documents Submitted", "List what you've sent them — keep an inventory"),
    area("nextSteps", "Next Steps", "What needs to happen next?"),
    date("nextAppointment", "Next Appointment"),
    area("notes", "Notes", "Anything else..."),
  ],
};

export const WORK_FORMS: Record<WorkKind, EntryFormSchema> = { missed: MISSED_FORM, employment: EMPLOYMENT_FORM, application: APPLICATION_FORM };

const str = (v: FormState[string]) => (typeof v === "string" ? v : "");
const nested = (v: unknown, key: "date" | "details") => (isObject(v) && typeof v[key] === "string" ? (v[key] as string) : "");
const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

/** The agency a new application form starts with once an application has been saved. */
export const AGENCY_AFTER_SAVE = "Social Security Administration";

/**
 * The form of a stored record, or of a new one (the defaults; a new missed day
 * is today; a new application after a saved one names the usual agency).
 */
export function formOfRecord(kind: WorkKind, record: WorkRecord | null, today: string, afterSave = false): FormState {
  const form: FormState = {};
  for (const f of WORK_FORMS[kind].fields) {
    const value = record?.[f.name];
    if (f.kind === "list") form[f.name] = Array.isArray(value) ? value.filter((t): t is string => typeof t === "string") : [];
    else if (f.kind === "boolean") form[f.name] = value === true;
    else if (f.kind === "number") form[f.name] = typeof value === "number" ? numberBoxText(value) : "";
    else form[f.name] = typeof value === "string" ? value : typeof f.initial === "string" ? f.initial : "";
  }
  if (kind === "missed" && !form.date) form.date = today;
  if (kind === "application" && !record && afterSave) form.agency = AGENCY_AFTER_SAVE;
  if (kind === "employment") {
    form.requestedDate = nested(record?.accommodationsRequested, "date");
    form.requestedDetails = nested(record?.accommodationsRequested, "details");
    form.receivedDate = nested(record?.accommodationsReceived, "date");
    form.receivedDetails = nested(record?.accommodationsReceived, "details");
  }
  return form;
}

/** The record a form describes, keeping the edited record's other fields. */
export function recordOfForm(kind: WorkKind, form: FormState, id: string, previous: WorkRecord | null): WorkRecord {
  const out: WorkRecord = { ...(previous ?? {}), id };
  for (const f of WORK_FORMS[kind].fields) {
    const value = form[f.name];
    out[f.name] = f.kind === "list" ? (Array.isArray(value) ? [...value] : []) : f.kind === "boolean" ? value === true : str(value);
  }
  if (kind === "missed") {
    const hours = typedNumberValue(str(form.hoursMissed)) ?? Number.NaN;
    delete out.hoursMissed;
    out.reason = str(form.reason).trim();
    if (form.duration === "partial" && Number.isFinite(hours) && hours > 0) out.hoursMissed = Math.min(24, hours);
  }
  if (kind === "employment") {
    for (const name of ["requestedDate", "requestedDetails", "receivedDate", "receivedDetails"]) delete out[name];
    out.employer = str(form.employer).trim();
    out.accommodationsRequested = { date: str(form.requestedDate), details: str(form.requestedDetails) };
    out.accommodationsReceived = { date: str(form.receivedDate), details: str(form.receivedDetails) };
    if (!previous) {
      out.active = true;
      out.tags = [];
    }
  }
  return out;
}

/** A form that can be saved: the missed day's reason and the employer are required. */
export function canSaveWork(kind: WorkKind, form: FormState): boolean {
  if (kind === "missed") return str(form.reason).trim() !== "";
  if (kind === "employment") return str(form.employer).trim() !== "";
  return true;
}
