// The two reminders of a timer: a day before expiry and at expiry.
import { isMobileDevice } from "@/lib/platform";
import { cancelOsNotification, deleteReminder, scheduleOsNotification, scheduleReminder } from "@/lib/reminders";
import { deviceDisplayName, deviceTypeInfo } from "./catalogue";
import type { DeviceTimer } from "./timer";

export type TimerReminder = { key: string; title: string; body: string; fireAt: Date };

// The same local clock time on the calendar day before: across a clock
// change that day is 23 or 25 hours long, so "24 hours before" is an hour off.
function dayBefore(moment: number): Date {
  const before = new Date(moment);
  before.setDate(before.getDate() - 1);
  return before;
}

export function timerReminders(timer: DeviceTimer): TimerReminder[] {
  const { icon } = deviceTypeInfo(timer.type, timer.customName);
  const typeName = deviceDisplayName(timer);
  const expiry = Date.parse(timer.expires_at);
  return [
    {
      key: `device-timer-${timer.id}-lead`,
      title: `${icon} ${timer.name} expires tomorrow`,
      body: `Your ${typeName} is due for a change soon — grab supplies.`,
      fireAt: dayBefore(expiry),
    },
    { key: `device-timer-${timer.id}`, title: `${icon} Time to change ${timer.name}`, body: `Your ${typeName} is due now.`, fireAt: new Date(expiry) },
  ];
}

export async function cancelTimerReminders(timer: Pick<DeviceTimer, "id">): Promise<void> {
  for (const key of [`device-timer-${timer.id}-lead`, `device-timer-${timer.id}`]) {
    await cancelOsNotification(key);
    await deleteReminder(key);
  }
}

// Phones and tablets let the system schedule them; elsewhere they are
// reminder rows, only for times still ahead.
export async function scheduleTimerReminders(timer: DeviceTimer, now = Date.now()): Promise<void> {
  await cancelTimerReminders(timer);
  for (const reminder of timerReminders(timer)) {
    if (isMobileDevice()) {
      await scheduleOsNotification({ key: reminder.key, title: reminder.title, body: reminder.body, fireAt: reminder.fireAt });
    } else if (reminder.fireAt.getTime() > now) {
      await scheduleReminder({ id: reminder.key, title: reminder.title, body: reminder.body, fireAt: reminder.fireAt.toISOString(), source: "device-timer" });
    }
  }
}
