// Building and merging medication records from form values.
import { MEDICATION_TEXT_FIELDS, NAME_REQUIRED, medicationValidators, type Medication, type MedicationForm } from "./schema";

export type MedicationValues = Partial<MedicationForm> & Partial<Medication>;

function trimmedTexts(values: MedicationValues): Partial<Medication> {
  const out: Record<string, string | undefined> = {};
  for (const field of MEDICATION_TEXT_FIELDS) {
    if (!(field in values)) continue;
    const value = values[field];
    out[field] = typeof value === "string" && value.trim() ? value.trim() : undefined;
  }
  return out;
}

// Drops the fields set to undefined, so that stored records carry no empty keys.
function compact<T extends object>(record: T): T {
  return Object.fromEntries(Object.entries(record).filter(([, value]) => value !== undefined)) as T;
}

export function buildMedication(values: MedicationValues, id: string, now: string): Medication {
  if (!medicationValidators.requiresName(values)) throw new Error(NAME_REQUIRED);
  return compact({
    id,
    ...trimmedTexts(values),
    kind: values.kind ?? "prescription",
    showOnTimeline: values.showOnTimeline !== false,
    requiresFood: values.requiresFood,
    active: values.active,
    dailyMaintain: values.dailyMaintain,
    enableReminders: values.enableReminders,
    enableRefillReminders: values.enableRefillReminders,
    tags: values.tags ?? [],
    reminderTimes: values.reminderTimes ?? [],
    refillReminderDays: values.refillReminderDays ?? 3,
    refillIntervalDays: values.refillIntervalDays,
    createdAt: now,
    updatedAt: now,
  });
}

// The old record, then every given value (texts trimmed, empty ones removed).
export function mergeMedication(old: Medication, values: MedicationValues, now: string): Medication {
  const merged = compact({ ...old, ...values, ...trimmedTexts(values), id: old.id, updatedAt: now });
  if (!medicationValidators.requiresName(merged)) throw new Error(NAME_REQUIRED);
  return merged;
}
