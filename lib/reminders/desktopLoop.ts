// While the app runs in the tray, this loop fires the daily check-in and the
// medication doses itself, once per key and local day. It fires them under the
// keys and with the texts of their reminder rows, so that a dose the ticker
// announced already is not announced again.
import { invoke } from "@/lib/host";
import { CHECKIN_BODY_DESKTOP, CHECKIN_KEY, CHECKIN_TITLE } from "./checkin";
import { doseGroupKey, groupDoses, groupTexts, type ReminderMedication } from "./medications";
import { CHECKIN_ACTION, MED_ACTION } from "./actions";
import { claimFiring } from "./firedMarks";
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

export async function desktopLoopTick(meds: ReminderMedication[], now = new Date()): Promise<void> {
  if (!backgroundOn()) return;
  const checkin = getCheckinSettings();
  if (checkin.enabled && checkinAllowedToday(checkin.frequency, now) && dueNow(checkin, now)) {
    if (claimFiring(CHECKIN_KEY, now)) await fireNotification(CHECKIN_TITLE, CHECKIN_BODY_DESKTOP, CHECKIN_ACTION);
  }
  if (!medicationSwitchesOn()) return;
  for (const { time, meds: group } of groupDoses(meds)) {
    if (!dueNow(time, now) || !claimFiring(doseGroupKey(time), now)) continue;
    const { title, body } = groupTexts(time, group);
    await fireNotification(title, body, MED_ACTION);
  }
}
