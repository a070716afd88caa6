// Medication reminders: the doses of all medications grouped by clock time,
// one notification per time.
import { isMobileDevice } from "@/lib/platform";
import { cancelOsNotification, scheduleRecurringOsNotification } from "./notify";
import { deleteReminder, scheduleReminder } from "./reminderRows";
import { localTimeIn, medicationSwitchesOn, parseReminderTime, fireDateOf, type ClockTime } from "./reminderTime";

export type ReminderMedication = {
  id: string;
  enableReminders?: boolean;
  active?: boolean;
  reminderTimes?: string[];
  reminderLabel?: string;
  dose?: string;
};

import { MED_ACTION } from "./actions";

export { MED_ACTION };
const ARMED_KEYS = "quorv-med-reminder-keys";
const WINDOW_DAYS = 3;

let lastSignature: string | undefined;
let lastCount = 0;

export function resetMedicationState(): void {
  lastSignature = undefined;
  lastCount = 0;
}

export const labelOf = (med: ReminderMedication) => med.reminderLabel?.trim() || "medication";

function singleDoseTexts(med: ReminderMedication): { title: string; body: string } {
  const dose = med.dose?.trim();
  return {
    title: `💊 Time for your ${labelOf(med)}`,
    body: `Take your dose${dose ? ` · ${dose}` : ""}. Open your medications to mark it taken.`,
  };
}

export function clockText({ hour, minute }: ClockTime): string {
  const shown = hour % 12 === 0 ? 12 : hour % 12;
  return `${shown}:${String(minute).padStart(2, "0")} ${hour < 12 ? "AM" : "PM"}`;
}

// A click opens the medication list, where the dose is marked: the texts say so.
export function groupTexts(time: ClockTime, meds: ReminderMedication[]): { title: string; body: string } {
  if (meds.length === 1) return singleDoseTexts(meds[0]);
  const labels = meds.map((med) => med.reminderLabel?.trim()).filter((label): label is string => !!label);
  const unlabelled = meds.length - labels.length;
  let body: string;
  if (labels.length === 0) body = `You have ${meds.length} doses to take`;
  else if (unlabelled === 0) body = `Take: ${labels.join(", ")}`;
  else body = `Take: ${labels.join(", ")} and ${unlabelled} more dose${unlabelled === 1 ? "" : "s"}`;
  return { title: `💊 Time for your ${clockText(time)} meds`, body: `${body}. Open your medications to mark them taken.` };
}

export type DoseGroup = { time: ClockTime; meds: ReminderMedication[] };

// The key of the doses at one clock time; a reminder row's id adds its date.
export const doseGroupKey = (time: ClockTime) => `med-reminder-bucket-${time.hour}-${time.minute}`;

// Medications that remind, each dose time parsed; unreadable times are skipped.
export function remindingDoses(meds: ReminderMedication[]): { med: ReminderMedication; time: ClockTime }[] {
  const doses: { med: ReminderMedication; time: ClockTime }[] = [];
  for (const med of meds) {
    if (!med.enableReminders || med.active === false) continue;
    for (const text of med.reminderTimes ?? []) {
      const time = parseReminderTime(text);
      if (time) doses.push({ med, time });
      else console.warn(`[med-reminder] could not parse a time of med ${med.id} — skipped`);
    }
  }
  return doses;
}

export function groupDoses(meds: ReminderMedication[]): DoseGroup[] {
  const groups = new Map<string, DoseGroup>();
  for (const { med, time } of remindingDoses(meds)) {
    const key = `${time.hour}-${time.minute}`;
    const group = groups.get(key) ?? { time, meds: [] };
    if (!group.meds.includes(med)) group.meds.push(med);
    groups.set(key, group);
  }
  return [...groups.values()];
}

function readArmedKeys(): string[] {
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(ARMED_KEYS) ?? "[]");
    return Array.isArray(parsed) ? parsed.filter((key): key is string => typeof key === "string") : [];
  } catch {
    return [];
  }
}

function storeArmedKeys(keys: string[]): void {
  try {
    localStorage.setItem(ARMED_KEYS, JSON.stringify(keys));
  } catch {
    // The keys are only needed to cancel; a later arming cancels by date anyway.
  }
}

export async function armMedicationReminders(meds: ReminderMedication[], force = false): Promise<number> {
  const switchesOn = medicationSwitchesOn();
  const mobile = isMobileDevice();
  const signature = JSON.stringify([
    switchesOn,
    mobile,
    meds.map((m) => [m.id, m.enableReminders, m.active, m.reminderTimes, m.reminderLabel, m.dose]),
  ]);
  if (!force && signature === lastSignature) return lastCount;

  for (const key of readArmedKeys()) {
    await cancelOsNotification(key);
    await deleteReminder(key);
  }
  storeArmedKeys([]);

  const armed: string[] = [];
  if (switchesOn) {
    const now = new Date();
    for (const { time, meds: group } of groupDoses(meds)) {
      const key = doseGroupKey(time);
      const texts = groupTexts(time, group);
      if (mobile) {
        if (await scheduleRecurringOsNotification({ key, match: time, actionTypeId: MED_ACTION, ...texts })) armed.push(key);
        continue;
      }
      for (let d = 0; d < WINDOW_DAYS; d++) {
        const at = localTimeIn(d, time, now);
        if (at.getTime() <= now.getTime()) continue;
        const id = `${key}-${fireDateOf(at)}`;
        await scheduleReminder({ id, ...texts, fireAt: at.toISOString(), source: "med-reminder" });
        armed.push(id);
      }
    }
    storeArmedKeys(armed);
  }
  lastSignature = signature;
  lastCount = armed.length;
  return armed.length;
}
