// The changes a page makes to medications: each writes the rows, keeps the
// refill reminder in step, announces the change and returns the new record.
import { dateProblem } from "@/lib/dateRules";
import { nowIso } from "@/lib/store";
import { buildMedication, mergeMedication, type MedicationValues } from "./build";
import { nextRefillAfterPickup } from "./refill";
import type { Medication } from "./schema";
import {
  announceMedicationsChanged,
  createRefillReminder,
  removeRefillReminder,
  saveNewMedication,
  softDeleteMedication,
  syncRefillReminder,
  writeMedication,
} from "./store";

const TAG = "💊";
export const NOT_FOUND = "Medication not found";

function find(meds: readonly Medication[], id: string): Medication {
  const med = meds.find((m) => m.id === id);
  if (!med) throw new Error(NOT_FOUND);
  return med;
}

export async function addMedication(values: MedicationValues): Promise<Medication> {
  const med = buildMedication(values, crypto.randomUUID(), nowIso());
  await saveNewMedication(med);
  if (med.enableRefillReminders) await createRefillReminder(med);
  announceMedicationsChanged();
  console.log(TAG, `Added medication ${med.id}`);
  return med;
}

export async function updateMedication(meds: readonly Medication[], id: string, values: MedicationValues): Promise<Medication> {
  const loaded = find(meds, id);
  const med = await writeMedication(mergeMedication(loaded, values, nowIso()), loaded);
  await syncRefillReminder(med);
  announceMedicationsChanged();
  console.log(TAG, `Updated medication ${med.id}`);
  return med;
}

export async function deleteMedication(meds: readonly Medication[], id: string): Promise<void> {
  find(meds, id);
  await removeRefillReminder(id);
  await softDeleteMedication(id);
  announceMedicationsChanged();
  console.log(TAG, `Deleted medication ${id}`);
}

// The refill actions, each an update with its own log line and failure text.
async function refillAction(
  failure: string,
  work: () => Promise<Medication>,
  done: string,
): Promise<Medication> {
  try {
    const med = await work();
    console.log(TAG, done);
    return med;
  } catch (error) {
    console.error(failure, error);
    throw error;
  }
}

export const markRefillRequestSent = (meds: readonly Medication[], id: string) =>
  refillAction(
    "Failed to mark refill request sent:",
    () => updateMedication(meds, id, { lastRefillRequestSent: nowIso() }),
    `Marked refill request sent for medication ${id}`,
  );

export const markMedsAcquired = (meds: readonly Medication[], id: string) =>
  refillAction(
    "Failed to mark meds acquired:",
    async () => {
      const refillDate = nextRefillAfterPickup(find(meds, id));
      await removeRefillReminder(id);
      return updateMedication(meds, id, { lastMedsAcquired: nowIso(), refillDate });
    },
    `Marked meds acquired and reset refill timer for medication ${id}`,
  );

/** Why `date` cannot be a refill date, as a sentence; undefined when it can. */
export const refillDateProblem = (date: string) => dateProblem("Refill date", date, { required: true });

export const resetRefillTimer = (meds: readonly Medication[], id: string, date: string) =>
  refillAction(
    "Failed to reset refill timer:",
    async () => {
      find(meds, id);
      const problem = refillDateProblem(date);
      if (problem) throw new Error(problem);
      await removeRefillReminder(id);
      return updateMedication(meds, id, { refillDate: date });
    },
    `Reset refill timer for medication ${id} to ${date}`,
  );

export const updateReminders = (meds: readonly Medication[], id: string, enabled: boolean, times?: string[]) =>
  refillAction(
    "Failed to update reminders:",
    () => updateMedication(meds, id, { enableReminders: enabled, ...(enabled && times ? { reminderTimes: times } : {}) }),
    `Updated reminders for medication ${id}`,
  );
