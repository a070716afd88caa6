// Devices and timers.
export * from "./catalogue";
export * from "./timer";
export * from "./actions";
export * from "./photo";
export { timerReminders } from "./reminders";
export { loadTimers, loadDeviceEvents, readTimers, readDeviceEvents } from "./storage";
export { deviceGroups, earlyFailures, type DeviceGroup } from "./history";
