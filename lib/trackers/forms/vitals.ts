// The vitals reading, filled on the page: blood pressure, heart rate, SpO₂,
// temperature and weight with their units, respiratory rate, and notes.
import { NOTES_FIELD } from "./common";
import type { EntryFormSchema, FormField } from "./schema";

const reading = (name: string, label: string, extra: Partial<FormField> = {}): FormField => ({ name, kind: "number", label, section: "reading", placeholder: "—", ...extra });

export const TEMP_UNITS = [
  { value: "F", label: "°F" },
  { value: "C", label: "°C" },
] as const;
export const WEIGHT_UNITS = [
  { value: "lb", label: "lb" },
  { value: "kg", label: "kg" },
] as const;

export const VITALS_FORM: EntryFormSchema = {
  sections: [
    { id: "reading", title: "", plain: true, columns: 3 },
    { id: "notes", title: "", plain: true },
  ],
  fields: [
    reading("systolic", "Systolic", { placeholder: "sys", measures: "bloodPressure" }),
    reading("diastolic", "Diastolic", { placeholder: "dia", measures: "bloodPressure" }),
    reading("heartRate", "Heart rate (bpm)", { measures: "heartRate" }),
    reading("spo2", "SpO₂ (%)", { measures: "spo2" }),
    reading("temperature", "Temperature", { measures: { quantity: "temperature", unitFrom: "tempUnit" } }),
    { name: "tempUnit", kind: "choice", control: "buttons", label: "Temperature unit", section: "reading", options: TEMP_UNITS, initial: "F" },
    reading("respRate", "Resp rate (/min)", { measures: "respiratoryRate" }),
    reading("weight", "Weight", { measures: { quantity: "weight", unitFrom: "weightUnit" } }),
    { name: "weightUnit", kind: "choice", control: "buttons", label: "Weight unit", section: "reading", options: WEIGHT_UNITS, initial: "lb" },
    { ...NOTES_FIELD, label: "Notes (optional)", rows: 2, placeholder: "e.g. seated, after walking, post-meds…" },
  ],
};
