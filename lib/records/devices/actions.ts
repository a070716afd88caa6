// Starting, correcting, restarting and stopping a timer: each keeps the day
// lists, the calendar entry, the reminders and the history in step.
import { putCalendarEntry, putTimer, removeCalendarEntry, removeTimer, logDeviceEvent } from "./storage";
import { cancelTimerReminders, scheduleTimerReminders } from "./reminders";
import { timerEvent, timerFromForm, type DeviceTimer, type TimerForm } from "./timer";

// "edit" corrects a running timer and logs nothing; "restart" replaces the
// device and logs how long the old one lasted.
export type SaveMode = { kind: "start" } | { kind: "edit"; timer: DeviceTimer } | { kind: "restart"; timer: DeviceTimer };

export async function saveTimer(form: TimerForm, mode: SaveMode, now = Date.now()): Promise<DeviceTimer> {
  const previous = mode.kind === "start" ? undefined : mode.timer;
  const timer = timerFromForm(form, previous?.id ?? `timer-${now}`);
  await putTimer(timer, previous);
  if (previous) await removeCalendarEntry(previous);
  await putCalendarEntry(timer);
  await scheduleTimerReminders(timer, now);
  if (mode.kind === "start") await logDeviceEvent(timerEvent(timer, "started", now));
  if (mode.kind === "restart") await logDeviceEvent(timerEvent(timer, "restarted", now, mode.timer));
  return timer;
}

export async function stopTimer(timer: DeviceTimer, now = Date.now()): Promise<void> {
  await removeTimer(timer.id);
  await removeCalendarEntry(timer);
  await cancelTimerReminders(timer);
  await logDeviceEvent(timerEvent(timer, "stopped", now));
}
