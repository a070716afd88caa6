// Desktop notifications through the shell's notification plugin, or the web
// notification service in a plain browser. Failures are logged, never thrown.
import { isDesktopApp } from "@/lib/host";
import { notification as notificationPlugin } from "@/lib/desktop";
import { isMobileDevice } from "@/lib/platform";
import { currentNamespace } from "@/lib/session/crypto";
import { ownedAction } from "./actions";
import { notificationIdOf } from "./notificationId";

export const CHANNEL_ID = "quorv-reminders";

let permissionGranted = false;
let channelTried = false;
let channelReady = false;

// Forgets what this page life learned; for tests.
export function resetNotificationState(): void {
  permissionGranted = false;
  channelTried = false;
  channelReady = false;
}

export async function ensureNotificationPermission(): Promise<boolean> {
  if (permissionGranted) return true;
  try {
    if (isDesktopApp()) {
      let granted = (await notificationPlugin.isPermissionGranted()) === true;
      if (!granted) granted = (await notificationPlugin.requestPermission()) === "granted";
      permissionGranted = granted;
    } else if (typeof Notification !== "undefined") {
      let state = Notification.permission;
      if (state !== "granted") state = await Notification.requestPermission();
      permissionGranted = state === "granted";
    }
  } catch (error) {
    console.warn("[notification] permission check failed:", error);
    permissionGranted = false;
  }
  return permissionGranted;
}

async function ensureChannel(): Promise<void> {
  if (channelTried || !isDesktopApp()) return;
  channelTried = true;
  try {
    await notificationPlugin.createChannel({
      id: CHANNEL_ID,
      name: "Reminders",
      description: "Medication reminders and daily check-ins",
      importance: 4,
      visibility: 0,
      sound: "default",
      vibration: true,
      lights: true,
    });
    channelReady = true;
  } catch (error) {
    console.warn("[notification] channel unavailable, sending without one:", error);
  }
}

const channelField = () => (channelReady ? { channelId: CHANNEL_ID } : {});

// On the desktop `actionTypeId` makes the notification clickable: a click opens
// its page, when the profile it was fired for is the one open then.
export async function fireNotification(title: string, body: string, actionTypeId?: string): Promise<void> {
  if (!(await ensureNotificationPermission())) {
    console.warn("[notification] permission not granted, a notification was not shown");
    return;
  }
  try {
    await ensureChannel();
    if (isDesktopApp())
      await notificationPlugin.notify({
        title,
        body,
        ...channelField(),
        ...(actionTypeId ? { actionTypeId: ownedAction(actionTypeId, currentNamespace()) } : {}),
      });
    else new Notification(title, { body });
  } catch (error) {
    console.error("Failed to fire notification:", error);
  }
}

export type OsNotification = { key: string; title: string; body: string };

// The operating system schedules these itself; only on phones and tablets.
async function scheduleWithOs(request: OsNotification, schedule: unknown, actionTypeId?: string): Promise<boolean> {
  if (!isMobileDevice() || !(await ensureNotificationPermission())) return false;
  try {
    await ensureChannel();
    const id = notificationIdOf(request.key);
    await notificationPlugin.cancel([id]).catch(() => {});
    await notificationPlugin.notify({
      id,
      title: request.title,
      body: request.body,
      ...channelField(),
      schedule,
      ...(actionTypeId ? { actionTypeId } : {}),
    });
    return true;
  } catch (error) {
    console.warn("[notification] could not schedule", request.key, error);
    return false;
  }
}

export async function scheduleOsNotification(request: OsNotification & { fireAt: Date }): Promise<boolean> {
  const at = request.fireAt.getTime();
  if (!Number.isFinite(at) || at <= Date.now()) return false;
  return scheduleWithOs(request, { at: request.fireAt.toISOString(), repeating: false, allowWhileIdle: true });
}

export type ClockMatch = { hour: number; minute: number; weekday?: number };

export async function scheduleRecurringOsNotification(
  request: OsNotification & { match: ClockMatch; actionTypeId: string },
): Promise<boolean> {
  return scheduleWithOs(request, { every: request.match, allowWhileIdle: true }, request.actionTypeId);
}

export async function cancelOsNotification(key: string): Promise<void> {
  if (!isDesktopApp()) return;
  await notificationPlugin.cancel([notificationIdOf(key)]).catch(() => {});
}
