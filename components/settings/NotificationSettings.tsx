import { useEffect, useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { armDailyCheckin, ensureNotificationPermission } from "@/lib/reminders";
import { writeDeviceFlag, writeDevicePref } from "@/lib/settings/devicePrefs";
import {
  deviceClass,
  FREQUENCIES,
  NOTIFY_KEYS,
  notificationPermission,
  PERMISSION_BADGES,
  readNotificationSettings,
  sendTestNotification,
  setBackgroundMode,
  SETTINGS_CHANGED_EVENT,
  type NotificationSettings as Settings,
  type PermissionState,
} from "@/lib/settings/notifications";
import { BackupReminderSection } from "./BackupReminderSection";
import { PanelDialog } from "./PanelDialog";
import { PanelSection } from "./PanelSection";
import type { PanelProps } from "./panels";
import { SwitchRow } from "./SwitchRow";

const field = "rounded-md border border-input bg-background px-3 py-2 text-sm";
const announce = () => window.dispatchEvent(new Event(SETTINGS_CHANGED_EVENT));
const rearm = () => void armDailyCheckin();

// The feature switches, and whom each tells after storing.
const FEATURES: readonly { key: "medications" | "appointments" | "checkins"; label: string; description: string; badge?: string; after?: () => void }[] = [
  { key: "medications", label: "Medication Reminders", description: "Fires at the times you set for each medication (Manage → Medications)", after: announce },
  { key: "appointments", label: "Appointment Alerts", description: "Alerts for upcoming medical appointments", badge: "Coming Soon" },
  { key: "checkins", label: "Daily Check-ins", description: "Gentle reminders to log your daily health data", after: rearm },
];

export default function NotificationSettings({ open, onClose }: PanelProps) {
  const [settings, setSettings] = useState<Settings>(readNotificationSettings);
  const [permission, setPermission] = useState<PermissionState>("unknown");
  const [{ desktop, phone }] = useState(deviceClass);

  const recheck = () => void notificationPermission().then(setPermission);
  useEffect(() => {
    if (!open) return;
    setSettings(readNotificationSettings());
    recheck();
  }, [open]);

  const flag = (key: keyof typeof NOTIFY_KEYS, on: boolean) => {
    writeDeviceFlag(NOTIFY_KEYS[key], on);
    setSettings((was) => ({ ...was, [key]: on }));
  };
  const text = (key: "time" | "frequency", value: string) => {
    writeDevicePref(NOTIFY_KEYS[key], value);
    setSettings((was) => ({ ...was, [key]: value }));
    rearm();
  };

  const switchMaster = async (on: boolean) => {
    flag("enabled", on);
    if (on && !(await ensureNotificationPermission()) && typeof Notification !== "undefined" && Notification.permission === "default") {
      await Notification.requestPermission().catch(() => undefined);
    }
    rearm();
    announce();
    recheck();
  };

  const test = async () => {
    const refusal = await sendTestNotification();
    if (refusal) {
      window.alert(refusal);
      recheck();
    }
  };

  const master = settings.enabled;
  return (
    <PanelDialog open={open} onClose={onClose} title="Notification Settings" widthClass="max-w-xl">
      {desktop && (
        <p role="note" className="rounded-md border border-info bg-info/10 p-3 text-sm">
          💻 Reminders fire while the app is open. Minimizing is fine, but quitting stops them — unless you turn on
          “Remind me on this computer” below.
        </p>
      )}
      <SwitchRow id="notify-master" label="Enable Notifications" description="Master switch for all notification features" checked={master} onChange={(on) => void switchMaster(on)} />
      {master && (
        <button type="button" className={`${buttonStyles.outline} justify-self-start`} onClick={() => void test()}>
          Test Notification
        </button>
      )}
      <PanelSection title="Notification Types">
        {FEATURES.map((feature) => (
          <SwitchRow
            key={feature.key}
            id={`notify-${feature.key}`}
            label={feature.label}
            description={feature.description}
            badge={feature.badge}
            checked={settings[feature.key]}
            disabled={!master}
            onChange={(on) => (flag(feature.key, on), feature.after?.())}
          />
        ))}
      </PanelSection>
      {master && settings.checkins && (
        <PanelSection title="Daily Check-in Settings" className="grid gap-2 rounded-md border border-border p-3">
          <label className="grid gap-1 text-sm">
            Reminder Time
            <input type="time" className={field} value={settings.time} onChange={(event) => text("time", event.target.value)} />
          </label>
          <label className="grid gap-1 text-sm">
            Frequency
            <select className={field} value={settings.frequency} onChange={(event) => text("frequency", event.target.value)}>
              {FREQUENCIES.map((option) => (
                <option key={option.value} value={option.value}>
                  {option.label}
                </option>
              ))}
            </select>
          </label>
        </PanelSection>
      )}
      {desktop && (
        <SwitchRow
          id="notify-background"
          label="Remind me on this computer"
          description="On: reminders fire even with the window closed — the app keeps a small icon in the system tray and starts with your computer. Off: this computer doesn't remind you once the app is closed."
          checked={settings.background}
          onChange={(on) => {
            setSettings((was) => ({ ...was, background: on }));
            void setBackgroundMode(on);
          }}
        />
      )}
      <BackupReminderSection open={open} />
      {phone && <PhoneReminderTips />}
      <section className="grid gap-2 rounded-md border border-border p-3" aria-labelledby="notify-permission">
        <div className="flex flex-wrap items-center gap-2">
          <h3 id="notify-permission" className="text-sm font-semibold">
            Notification permission
          </h3>
          <span className="rounded bg-muted px-2 text-xs">{PERMISSION_BADGES[permission]}</span>
          <button type="button" className={`${buttonStyles.ghost} ml-auto`} onClick={recheck}>
            Re-check
          </button>
        </div>
        {permission === "denied" && (
          <p className="text-sm">Turn notifications on for Quorvane in your device's Settings → Apps → Notifications, then tap Re-check.</p>
        )}
      </section>
    </PanelDialog>
  );
}

function PhoneReminderTips() {
  return (
    <details className="rounded-md border border-border p-3 text-sm">
      <summary className="cursor-pointer font-semibold">Getting reminders when the app is closed</summary>
      <ul className="mt-2 list-disc space-y-1 pl-5">
        <li>Allow notifications for Quorvane.</li>
        <li>Turn off battery optimisation for Quorvane.</li>
        <li>Allow background activity.</li>
        <li>On some phone brands, also allow auto-start.</li>
      </ul>
      <p className="mt-2">Then try “Test Notification” to check.</p>
    </details>
  );
}
