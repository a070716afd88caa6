// Reminders and notifications: the public names.
export { notificationIdOf } from "./notificationId";
export {
  ensureNotificationPermission,
  fireNotification,
  scheduleOsNotification,
  scheduleRecurringOsNotification,
  cancelOsNotification,
} from "./notify";
export {
  scheduleReminder,
  deleteReminder,
  sweepDueReminders,
  startReminderTicker,
  stopReminderTicker,
  setReminderRowStore,
  type ReminderRecord,
  type ReminderRowStore,
} from "./reminderRows";
export { getCheckinSettings, parseReminderTime } from "./reminderTime";
export { armDailyCheckin, CHECKIN_ACTION } from "./checkin";
export { armMedicationReminders, MED_ACTION, type ReminderMedication } from "./medications";
export { desktopLoopTick, sendBackgroundMode } from "./desktopLoop";
export { watchLocalDate } from "./dayWatch";
