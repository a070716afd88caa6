// While the app runs in the tray, this loop fires the daily check-in and the
// medication doses itself, once per key and local day.
import { invoke } from "@/lib/host";
import { CHECKIN_BODY_DESKTOP, CHECKIN_TITLE } from "./checkin";
import { remindingDoses, singleDoseTexts, type ReminderMedication } from "./medications";
import { CHECKIN_ACTION, MED_ACTION } from "./actions";
import { fireNotification } from "./notify";
import { getCheckinSettings, localTimeIn, medicationSwitchesOn, weekdayOf, type ClockTime } from "./reminderTime";

const DUE_WINDOW_MS = 300_000;
const BACKGROUND_KEY = "quorv-desktop-background";

const backgroundOn = () => localStorage.getItem(BACKGROUND_KEY) === "true";

export function sendBackgroundMode(): Promise<void> {
  return invoke("set_background_mode", { enabled: backgroundOn() }).then(
    () => {},
    () => {},
  );
}

function firedKey(key: string, now: Date): string {
  return `quorv-desktop-fired-${key}-${now.getFullYear()}-${now.getMonth() + 1}-${now.getDate()}`;
}

function dueNow(time: ClockTime, now: Date): boolean {
  const since = now.getTime() - localTimeIn(0, time, now).getTime();
  return since >= 0 && since < DUE_WINDOW_MS;
}

function checkinAllowedToday(frequency: string, now: Date): boolean {
  const weekday = weekdayOf(now);
  if (frequency === "daily" || frequency === "custom") return true;
  if (frequency === "weekdays") return weekday >= 2 && weekday <= 6;
  if (frequency === "weekends") return weekday === 1 || weekday === 7;
  return false;
}

async function fireOncePerDay(key: string, now: Date, title: string, body: string, action: string): Promise<void> {
  const stamp = firedKey(key, now);
  if (localStorage.getItem(stamp) === "1") return;
  await fireNotification(title, body, action);
  localStorage.setItem(stamp, "1");
}

export async function desktopLoopTick(meds: ReminderMedication[], now = new Date()): Promise<void> {
  if (!backgroundOn()) return;
  const checkin = getCheckinSettings();
  if (checkin.enabled && checkinAllowedToday(checkin.frequency, now) && dueNow(checkin, now)) {
    await fireOncePerDay("checkin", now, CHECKIN_TITLE, CHECKIN_BODY_DESKTOP, CHECKIN_ACTION);
  }
  if (!medicationSwitchesOn()) return;
  for (const { med, time } of remindingDoses(meds)) {
    if (!dueNow(time, now)) continue;
    const { title, body } = singleDoseTexts(med);
    await fireOncePerDay(`med-${med.id}-${time.hour}-${time.minute}`, now, title, body, MED_ACTION);
  }
}
