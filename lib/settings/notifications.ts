// The notification and reminder settings: device keys with their defaults,
// the permission the system gives, and the background (tray) mode.
import { isDesktopApp } from "@/lib/host";
import { typedNumberValue } from "@/lib/quantities/typedNumber";
import { autostart, notification } from "@/lib/desktop";
import { ensureNotificationPermission, fireNotification, sendBackgroundMode } from "@/lib/reminders";
import { readDeviceFlag, readDevicePref, writeDeviceFlag } from "./devicePrefs";

export const NOTIFY_KEYS = {
  enabled: "quorv-notifications-enabled",
  medications: "quorv-medication-reminders",
  appointments: "quorv-appointment-alerts",
  checkins: "quorv-daily-checkins",
  time: "quorv-reminder-time",
  frequency: "quorv-reminder-frequency",
  background: "quorv-desktop-background",
} as const;

export const SETTINGS_CHANGED_EVENT = "quorv-notif-settings-changed";

export const FREQUENCIES = [
  { value: "daily", label: "Daily" },
  { value: "weekdays", label: "Weekdays Only" },
  { value: "weekends", label: "Weekends Only" },
  { value: "custom", label: "Custom Schedule" },
] as const;

export type NotificationSettings = {
  enabled: boolean;
  medications: boolean;
  appointments: boolean;
  checkins: boolean;
  background: boolean;
  time: string;
  frequency: string;
};

export function readNotificationSettings(): NotificationSettings {
  return {
    enabled: readDeviceFlag(NOTIFY_KEYS.enabled),
    medications: readDeviceFlag(NOTIFY_KEYS.medications),
    appointments: readDeviceFlag(NOTIFY_KEYS.appointments),
    checkins: readDeviceFlag(NOTIFY_KEYS.checkins),
    background: readDeviceFlag(NOTIFY_KEYS.background),
    time: readDevicePref(NOTIFY_KEYS.time, "20:00"),
    frequency: readDevicePref(NOTIFY_KEYS.frequency, "daily"),
  };
}

/** Why a typed number cannot be the backup nudge's entry count, which is a whole number of at least 1; nothing when it can (or is no number, which the box refuses itself). */
export function backupThresholdProblem(label: string, text: string): string | undefined {
  const value = typedNumberValue(text);
  if (value === undefined && text.trim() !== "") return undefined;
  return value !== undefined && Number.isInteger(value) && value >= 1 ? undefined : `${label} must be a whole number of at least 1.`;
}

// The backup nudge's entry count: at least 1; a text that is no number gives 20.
export function backupThresholdOf(text: string): number {
  const value = typedNumberValue(text);
  return value === undefined ? 20 : Math.max(1, Math.trunc(value));
}

export type PermissionState = "granted" | "denied" | "prompt" | "unknown";

export const PERMISSION_BADGES: Record<PermissionState, string> = {
  granted: "Allowed",
  denied: "Blocked",
  prompt: "Not asked yet",
  unknown: "Unknown",
};

// Never throws: anything that fails reads as "unknown".
export async function notificationPermission(): Promise<PermissionState> {
  if (!isDesktopApp()) {
    if (typeof Notification === "undefined") return "unknown";
    return Notification.permission === "default" ? "prompt" : Notification.permission;
  }
  try {
    const granted: boolean | null = await notification.isPermissionGranted();
    return granted === true ? "granted" : granted === false ? "denied" : "prompt";
  } catch {
    return "unknown";
  }
}

const MOBILE_AGENT = /android|iphone|ipad|ipod/i;

// Inside the host: a desktop computer or a phone. The plain web build is neither.
export function deviceClass(): { desktop: boolean; phone: boolean } {
  const inHost = isDesktopApp();
  const mobile = typeof navigator !== "undefined" && MOBILE_AGENT.test(navigator.userAgent);
  return { desktop: inHost && !mobile, phone: inHost && mobile };
}

// Keeps the app in the tray and starting at login, or neither. Best effort:
// the stored choice stands whatever the host answers.
export async function setBackgroundMode(on: boolean): Promise<void> {
  writeDeviceFlag(NOTIFY_KEYS.background, on);
  await sendBackgroundMode();
  try {
    const enabled = await autostart.isEnabled();
    if (on && !enabled) await autostart.enable();
    if (!on && enabled) await autostart.disable();
  } catch {
    // Launch at login is a convenience; reminders still fire while the app runs.
  }
}

export const TEST_TITLE = "Quorvane Test";
export const TEST_BODY = "Your notifications are working! 🎉";
export const HOST_BLOCKED =
  "Notifications are turned off for Quorvane. Enable them in your device's Settings → Apps → Quorvane → Notifications, then try again.";
export const BROWSER_BLOCKED = "Notifications are not supported or blocked in your browser";

// Shows a test notification; answers the text to tell the user when it can't.
export async function sendTestNotification(): Promise<string | undefined> {
  if (isDesktopApp()) {
    if (!(await ensureNotificationPermission())) return HOST_BLOCKED;
    await fireNotification(TEST_TITLE, TEST_BODY);
    return undefined;
  }
  if (typeof Notification === "undefined") return BROWSER_BLOCKED;
  let state = Notification.permission;
  if (state === "default") state = await Notification.requestPermission();
  if (state !== "granted") return BROWSER_BLOCKED;
  new Notification(TEST_TITLE, { body: TEST_BODY, icon: "/favicon.ico" });
  return undefined;
}
