// The medication form's rules: its starting values, its checks, the website
// scheme and the remembered pharmacy.
import { dateLimits, dateProblem } from "@/lib/dateRules";
import { getPref, setPref } from "@/lib/prefs";
import { addDays } from "./dates";
import { MEDICATION_TEXT_FIELDS, medicationFormDefaults, medicationValidators, type Medication, type MedicationForm } from "./schema";

export function formFrom(med?: Medication): MedicationForm {
  if (!med) return { ...medicationFormDefaults, tags: [], reminderTimes: [] };
  const texts = Object.fromEntries(MEDICATION_TEXT_FIELDS.map((field) => [field, med[field] ?? ""]));
  const defaults = medicationFormDefaults;
  return {
    ...defaults,
    ...texts,
    kind: med.kind ?? defaults.kind,
    requiresFood: med.requiresFood ?? defaults.requiresFood,
    showOnTimeline: med.showOnTimeline ?? defaults.showOnTimeline,
    tags: [...(med.tags ?? [])],
    active: med.active ?? defaults.active,
    dailyMaintain: med.dailyMaintain ?? defaults.dailyMaintain,
    enableReminders: med.enableReminders ?? defaults.enableReminders,
    reminderTimes: [...(med.reminderTimes ?? [])],
    enableRefillReminders: med.enableRefillReminders ?? defaults.enableRefillReminders,
    refillReminderDays: med.refillReminderDays ?? defaults.refillReminderDays,
    refillIntervalDays: med.refillIntervalDays ?? defaults.refillIntervalDays,
  };
}

export type FormErrors = Partial<Record<"name" | "doctorPhone" | "pharmacyPhone" | "dateStarted" | "lastFillDate" | "dateStopped" | "refillDate", string>>;

export const NAME_HINT = "Please enter either a brand name or generic name (or both)";
const PHONE_ERROR = "Please enter a valid phone number";
const DATE_ERROR = "Please enter a valid date (YYYY-MM-DD)";

export function validateForm(values: MedicationForm): FormErrors {
  const errors: FormErrors = {};
  if (!medicationValidators.requiresName(values)) errors.name = NAME_HINT;
  for (const field of ["doctorPhone", "pharmacyPhone"] as const)
    if (!medicationValidators.isValidPhone(values[field].trim())) errors[field] = PHONE_ERROR;
  for (const field of ["dateStarted", "lastFillDate", "dateStopped", "refillDate"] as const)
    if (!medicationValidators.isValidDate(values[field].trim())) errors[field] = DATE_ERROR;
  errors.dateStopped ??= dateProblem("Date stopped", values.dateStopped, { limits: [dateLimits.notBefore(values.dateStarted.trim(), "date started")] });
  return errors;
}

// A website without a scheme is taken as https; one typed with a scheme is kept.
export function withScheme(website: string): string {
  const text = website.trim();
  return !text || /^https?:\/\//i.test(text) ? text : `https://${text}`;
}

export function refillFromLastFill(values: Pick<MedicationForm, "lastFillDate" | "refillIntervalDays">): string | undefined {
  if (!values.lastFillDate || !(values.refillIntervalDays > 0) || !medicationValidators.isValidDate(values.lastFillDate)) return undefined;
  return addDays(values.lastFillDate, values.refillIntervalDays);
}

export type Pharmacy = { name: string; phone: string };
const LAST_PHARMACY = "lastUsedPharmacy";

// The last pharmacy typed into the form, kept per profile.
export function lastUsedPharmacy(): Pharmacy | undefined {
  const text = getPref(LAST_PHARMACY);
  if (!text) return undefined;
  try {
    const value = JSON.parse(text) as Partial<Pharmacy>;
    if (typeof value?.name !== "string" || !value.name) return undefined;
    return { name: value.name, phone: typeof value.phone === "string" ? value.phone : "" };
  } catch {
    // The parser's message would quote the pharmacy.
    console.error("Failed to parse last pharmacy");
    return undefined;
  }
}

export function rememberPharmacy(name: string, phone: string): void {
  if (name.trim()) setPref(LAST_PHARMACY, JSON.stringify({ name: name.trim(), phone: phone.trim() }));
}
