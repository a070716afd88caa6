// The medication record: its stored shape, the form's defaults and the field checks.
import { z } from "zod";
import { dateProblem } from "@/lib/dateRules";

export const MEDICATION_KIND_KEYS = ["prescription", "otc", "supplement"] as const;
export type MedicationKind = (typeof MEDICATION_KIND_KEYS)[number];

export const medicationKinds = {
  prescription: { label: "Prescription", short: "Rx", icon: "℞" },
  otc: { label: "Over-the-counter", short: "OTC", icon: "🛒" },
  supplement: { label: "Supplement", short: "Supplement", icon: "🌿" },
} as const satisfies Record<MedicationKind, { label: string; short: string; icon: string }>;

// A stored field that does not have its type is dropped, never fatal: old and
// merged records must always load.
const text = z.string().optional().catch(undefined);
const flag = z.boolean().optional().catch(undefined);
const count = z.number().finite().optional().catch(undefined);
const texts = z.array(z.string()).optional().catch(undefined);

export const medicationSchema = z.looseObject({
  id: z.string().min(1),
  brandName: text,
  genericName: text,
  kind: z.enum(MEDICATION_KIND_KEYS).optional().catch(undefined),
  dose: text,
  time: text,
  requiresFood: flag,
  prescribingDoctor: text,
  doctorPhone: text,
  pharmacy: text,
  pharmacyPhone: text,
  pharmacyWebsite: text,
  dateStarted: text,
  dateStopped: text,
  discontinuedReason: text,
  showOnTimeline: flag,
  lastFillDate: text,
  refillDate: text,
  refillIntervalDays: count,
  conditionTreating: text,
  sideEffectsOnStarting: text,
  persistentSideEffects: text,
  notes: text,
  tags: texts,
  active: flag,
  dailyMaintain: flag,
  enableReminders: flag,
  reminderTimes: texts,
  reminderLabel: text,
  enableRefillReminders: flag,
  refillReminderDays: count,
  createdAt: text,
  updatedAt: text,
  lastRefillRequestSent: text,
  lastMedsAcquired: text,
});

export type Medication = z.infer<typeof medicationSchema>;

// The text fields a form may carry; trimmed, and left out when empty.
export const MEDICATION_TEXT_FIELDS = [
  "brandName",
  "genericName",
  "dose",
  "time",
  "prescribingDoctor",
  "doctorPhone",
  "pharmacy",
  "pharmacyPhone",
  "pharmacyWebsite",
  "dateStarted",
  "dateStopped",
  "discontinuedReason",
  "lastFillDate",
  "refillDate",
  "conditionTreating",
  "sideEffectsOnStarting",
  "persistentSideEffects",
  "notes",
  "reminderLabel",
] as const satisfies readonly (keyof Medication)[];

export type MedicationTextField = (typeof MEDICATION_TEXT_FIELDS)[number];

export type MedicationForm = Record<MedicationTextField, string> & {
  kind: MedicationKind;
  requiresFood: boolean;
  showOnTimeline: boolean;
  tags: string[];
  active: boolean;
  dailyMaintain: boolean;
  enableReminders: boolean;
  reminderTimes: string[];
  enableRefillReminders: boolean;
  refillReminderDays: number;
  refillIntervalDays: number;
};

const EMPTY_TEXTS = Object.fromEntries(MEDICATION_TEXT_FIELDS.map((field) => [field, ""])) as Record<MedicationTextField, string>;

export const medicationFormDefaults: MedicationForm = {
  ...EMPTY_TEXTS,
  kind: "prescription",
  requiresFood: false,
  showOnTimeline: true,
  tags: [],
  active: true,
  dailyMaintain: false,
  enableReminders: false,
  reminderTimes: [],
  enableRefillReminders: false,
  refillReminderDays: 3,
  refillIntervalDays: 30,
};

const PHONE = /^\(?\d{3}\)?[-. ]?\d{3}[-. ]?\d{4}$/;

export const medicationValidators = {
  requiresName: (values: { brandName?: string; genericName?: string }) =>
    !!(values.brandName?.trim() || values.genericName?.trim()),
  isValidPhone: (phone: string) => phone === "" || PHONE.test(phone),
  isValidDate: (date: string) => dateProblem("Date", date) === undefined,
};

export const NAME_REQUIRED = "Either brand name or generic name is required";

export function medicationName(med: Pick<Medication, "brandName" | "genericName">): string {
  return med.brandName || med.genericName || "";
}
