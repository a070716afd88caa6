// Refill planning: the refill reminder row and the queries on refill dates.
import { addDays, DAY_MS, noonOf, todayLocal } from "./dates";
import { medicationName, type Medication } from "./schema";

export const REFILL_PREFIX = "refill-reminder-";
export const DEFAULT_REFILL_INTERVAL = 30;

export type RefillReminder = {
  id: string;
  medicationId: string;
  medicationName: string;
  reminderDate: string;
  refillDate: string;
  message: string;
  type: "medication-refill-reminder";
  source: "auto-generated";
};

// The reminder a medication keeps, or none when refill reminders are off,
// there is no refill date or no lead time.
export function refillReminderOf(med: Medication): RefillReminder | undefined {
  const days = med.refillReminderDays;
  if (!med.enableRefillReminders || !med.refillDate || !days) return undefined;
  const name = medicationName(med);
  return {
    id: REFILL_PREFIX + med.id,
    medicationId: med.id,
    medicationName: name,
    reminderDate: addDays(med.refillDate, -days),
    refillDate: med.refillDate,
    message: `Refill reminder: ${name} needs refilling in ${days} days`,
    type: "medication-refill-reminder",
    source: "auto-generated",
  };
}

// Refill due no later than `days` from now; overdue ones included.
export function needsRefillWithin(med: Medication, days: number, now = Date.now()): boolean {
  return !!med.refillDate && noonOf(med.refillDate).getTime() <= now + days * DAY_MS;
}

export function nextRefillAfterPickup(med: Medication, now = new Date()): string {
  return addDays(todayLocal(now), med.refillIntervalDays || DEFAULT_REFILL_INTERVAL);
}

export type RefillStatus = "overdue" | "soon" | undefined;

export function refillStatus(refillDate: string | undefined, now = new Date()): RefillStatus {
  if (!refillDate) return undefined;
  const today = todayLocal(now);
  if (refillDate < today) return "overdue";
  return refillDate <= addDays(today, 7) ? "soon" : undefined;
}
