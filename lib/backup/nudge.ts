// The backup reminder: when the profile has grown enough, or enough time has
// passed, since the last backup, the home dashboard suggests making one.
import { getPref, getPrefInt, setPref } from "@/lib/prefs";
import { db } from "@/lib/store";

export type BackupCadence = "entries" | "weekly" | "monthly" | "never";
export type BackupReminderSettings = { enabled: boolean; cadence: BackupCadence; entryThreshold: number };

const ENABLED = "quorv-backup-reminder-enabled";
const CADENCE = "quorv-backup-reminder-cadence";
const THRESHOLD = "quorv-backup-reminder-threshold";
const LAST_AT = "quorv-backup-last-at";
const LAST_COUNT = "quorv-backup-last-count";
const DISMISSED_AT = "quorv-backup-nudge-dismissed-at";

const DAY_MS = 86_400_000;
const DISMISS_QUIET_MS = 3 * DAY_MS;
const WEEK_MS = 7 * DAY_MS;
const MONTH_MS = 30 * DAY_MS;
const CADENCES: readonly BackupCadence[] = ["entries", "weekly", "monthly", "never"];

export function getBackupReminderSettings(): BackupReminderSettings {
  const cadence = getPref(CADENCE, "entries") as BackupCadence;
  return {
    enabled: getPref(ENABLED) === "true",
    cadence: CADENCES.includes(cadence) ? cadence : "entries",
    entryThreshold: getPrefInt(THRESHOLD, 20),
  };
}

export function setBackupReminderSettings(settings: Partial<BackupReminderSettings>): void {
  if (settings.enabled !== undefined) setPref(ENABLED, String(settings.enabled));
  if (settings.cadence !== undefined) setPref(CADENCE, settings.cadence);
  if (settings.entryThreshold !== undefined) setPref(THRESHOLD, String(settings.entryThreshold));
}

export async function markBackupDone(): Promise<void> {
  try {
    const count = await db.daily_data.count();
    setPref(LAST_AT, String(Date.now()));
    setPref(LAST_COUNT, String(count));
    setPref(DISMISSED_AT, "");
  } catch {
    // A missed mark only brings the reminder back sooner.
  }
}

export function dismissBackupNudge(): void {
  setPref(DISMISSED_AT, String(Date.now()));
}

const things = (n: number) => (n === 1 ? "thing" : "things");

export async function checkBackupNudge(): Promise<{ show: boolean; message: string; entriesSince: number }> {
  const hidden = { show: false, message: "", entriesSince: 0 };
  const settings = getBackupReminderSettings();
  if (!settings.enabled || settings.cadence === "never") return hidden;
  let count: number;
  try {
    count = await db.daily_data.count();
  } catch {
    return hidden;
  }
  if (count === 0) return hidden;
  const now = Date.now();
  const dismissedAt = getPrefInt(DISMISSED_AT, 0);
  if (dismissedAt > 0 && now - dismissedAt < DISMISS_QUIET_MS) return hidden;
  const lastAt = getPrefInt(LAST_AT, 0);
  const since = Math.max(0, count - getPrefInt(LAST_COUNT, 0));
  if (!lastAt) {
    return {
      show: true,
      entriesSince: count,
      message: `You've logged ${count} ${things(count)} and haven't backed up yet. Want to save a copy somewhere safe? 🐧`,
    };
  }
  const elapsed = now - lastAt;
  if (settings.cadence === "entries" && since >= settings.entryThreshold) {
    return {
      show: true,
      entriesSince: since,
      message: `You've logged ${since} new ${things(since)} since your last backup. Want to export them somewhere safe? 🐧`,
    };
  }
  if ((settings.cadence === "weekly" && elapsed >= WEEK_MS) || (settings.cadence === "monthly" && elapsed >= MONTH_MS)) {
    return {
      show: true,
      entriesSince: since,
      message: "It's been a while since your last backup. Want to export a fresh copy somewhere safe? 🐧",
    };
  }
  return hidden;
}
