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
export { ACTION_ROUTES, CHECKIN_ACTION, MED_ACTION, targetOfAction, type ReminderAction } from "./actions";
export { armDailyCheckin } from "./checkin";
export { armMedicationReminders, type ReminderMedication } from "./medications";
export { desktopLoopTick, sendBackgroundMode } from "./desktopLoop";
export { watchLocalDate } from "./dayWatch";
