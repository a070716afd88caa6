// Rows that belong to this device only: the reminder rows of the daily
// check-in and of the medication doses, armed from this device's own
// settings. They never travel in a snapshot and leave no tombstone, so one
// device's settings never delete or add another's reminders. Reminders that
// follow synced records (appointments, device timers) travel with them.
const DEVICE_LOCAL_REMINDERS = ["reminder-daily-checkin", "reminder-med-reminder-"];

export function isDeviceLocalRow(row: { category: string; subcategory: string }): boolean {
  return row.category === "reminders" && DEVICE_LOCAL_REMINDERS.some((prefix) => row.subcategory.startsWith(prefix));
}
