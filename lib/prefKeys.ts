// Every local-storage key the pages keep, with its scope and how a backup
// (and a sync snapshot) treats it. The backup's key families are read from
// this table, so a setting is added here once, with its rule, or it does not
// travel — a conscious choice, not an accident.
//
// Naming of a key in storage, with p the profile's namespace:
//   "global"  the key itself (device-wide, or a value from before profiles)
//   "suffix"  key + p                 e.g. "schedule-" + p
//   "perDay"  key + p + "-" + day     e.g. "gear-check-" + p + "-2024-05-01"
//   "pref"    "quorv-pref:" + p + ":" + key, through lib/prefs
//
// Backup rules (lib/backup/localStorageKeys.ts applies them to an incoming value):
//   count            the larger base-10 integer wins
//   lastChecked      a later date wins and brings its "survivalChecked_" flag along
//   checkedFlag      only travels with its "lastCheckedDate_"
//   dailyTasks       lists merged by id; otherwise the longer text
//   longerText       the incoming text when it is at least as long
//   itemsById        lists merged by id
//   textUnion        the union of two text lists
//   replaceWhenNewer a sync replaces it only with a later value; a restore always
//   none             never exported or merged

export type PrefScope = "device" | "profile";
export type PrefNaming = "global" | "suffix" | "perDay" | "pref";
export type BackupRule =
  | "count"
  | "lastChecked"
  | "checkedFlag"
  | "dailyTasks"
  | "longerText"
  | "itemsById"
  | "textUnion"
  | "replaceWhenNewer"
  | "none";

/** `sealed`: the value holds words a member typed, kept sealed with the profile's key (lib/session/sealedValues). */
export type PrefKey = { key: string; scope: PrefScope; naming: PrefNaming; backup: BackupRule; sealed?: true };

const travelling = (key: string, naming: "suffix" | "perDay", backup: BackupRule): PrefKey => ({
  key,
  scope: "profile",
  naming,
  backup,
});
const profilePref = (key: string): PrefKey => ({ key, scope: "profile", naming: "pref", backup: "none" });
const typedPref = (key: string): PrefKey => ({ ...profilePref(key), sealed: true });
const deviceKey = (key: string): PrefKey => ({ key, scope: "device", naming: "global", backup: "none" });

export const PREF_KEYS: readonly PrefKey[] = [
  // Home dashboard, survival streak, routines: travel with the profile.
  travelling("selfcare-items-", "suffix", "itemsById"),
  travelling("gear-items-", "suffix", "itemsById"),
  travelling("schedule-", "suffix", "replaceWhenNewer"),
  travelling("survivalCount_", "suffix", "count"),
  travelling("lastCheckedDate_", "suffix", "lastChecked"),
  travelling("survivalChecked_", "suffix", "checkedFlag"),
  travelling("quorv-custom-trackers-hidden-", "suffix", "textUnion"),
  travelling("quorv-celebration-disabled-", "suffix", "replaceWhenNewer"),
  travelling("quorv-routines-", "suffix", "itemsById"),
  travelling("gear-item-removals-", "suffix", "textUnion"),
  travelling("selfcare-item-removals-", "suffix", "textUnion"),
  travelling("quorv-routine-removals-", "suffix", "textUnion"),
  travelling("selfcare-state-", "perDay", "longerText"),
  travelling("gear-check-", "perDay", "longerText"),
  travelling("daily-tasks-", "perDay", "dailyTasks"),
  travelling("daily-task-removals-", "perDay", "textUnion"),

  // Per-profile preferences that stay on this device.
  ...[
    "quorv-theme",
    "quorv-font",
    "quorv-size",
    "quorv-text-scale",
    "quorv-animations",
    "quorv-bounce-intensity",
    "quorv-custom-colors",
    "quorv-familiar-set",
    "quorv-celebration-emoji",
    "quorv-celebration-style",
    "quorv-confetti-level",
    "quorv-goblin-mode",
    "quorv-auto-lock-background",
    "quorv-mcp-profile-allowed",
    "quorv-medical-disclaimer-ack",
    "quorv-pwa-security-ack",
    "quorv-ios-install-hint-dismissed",
    "quorv-sidebar-hidden",
    "quorv-body-collapsed-groups",
    "quorv-touchbase-dismissed",
    "quorv-hide-fertility-features",
    "quorv-backup-reminder-enabled",
    "quorv-backup-reminder-cadence",
    "quorv-backup-reminder-threshold",
    "quorv-backup-last-at",
    "quorv-backup-last-count",
    "quorv-backup-nudge-dismissed-at",
    "quorv-personalization-pronouns-exports",
    "quorv-personalization-repro",
    // Doses ticked on a day's medication checklist: "med-taken-" + date; the
    // day's adherence row in the store is what travels.
    "med-taken-",
  ].map(profilePref),
  // Words a member typed or chose about themselves: sealed at rest.
  ...[
    // The last pharmacy typed into the medication form.
    "lastUsedPharmacy",
    // The foods and drinks last typed into the food-choice and hydration dialogs.
    "recentFoods",
    "recentDrinks",
    // About You: name, pronouns (a choice or their own words), gender identity, words for parent and feeding.
    "quorv-personalization-name",
    "quorv-personalization-pronouns",
    "quorv-personalization-pronouns-custom",
    "quorv-personalization-gender",
    "quorv-personalization-parent-term",
    "quorv-personalization-feeding-term",
  ].map(typedPref),
  { key: "quorv-onboarding-complete-", scope: "profile", naming: "suffix", backup: "none" },
  { key: "quorv-personalization-prompted-", scope: "profile", naming: "suffix", backup: "none" },
  { key: "quorv-celebration-defaults-applied-", scope: "profile", naming: "suffix", backup: "none" },
  // A routine's run on this device: "quorv-routine-run-" + p + "-" + routine id, and the
  // day's skipped and cleared trackers (+ "-" + routine id + "-" + day). The day's
  // nothing-to-report rows in the store are what travels.
  { key: "quorv-routine-run-", scope: "profile", naming: "suffix", backup: "none" },
  { key: "quorv-routine-skipped-", scope: "profile", naming: "suffix", backup: "none" },
  { key: "quorv-routine-cleared-", scope: "profile", naming: "suffix", backup: "none" },
  // Lists the coping page kept here before they moved into the store: read once, then removed.
  { key: "coping-sessions", scope: "profile", naming: "global", backup: "none" },
  { key: "custom-techniques", scope: "profile", naming: "global", backup: "none" },
  // Deletions this device made: they travel as the snapshot's own member.
  { key: "quorv-tombstones-", scope: "profile", naming: "suffix", backup: "none" },
  // The latest edit stamp this device made or saw, and its name in edit counts.
  { key: "quorv-edit-clock-", scope: "profile", naming: "suffix", backup: "none" },
  // The rows written here since rows last left or came in (lib/store/unsharedRows.ts).
  { key: "quorv-unshared-rows-", scope: "profile", naming: "suffix", backup: "none" },
  // Pictures deleted for good (lib/backup/pictureTombstones.ts); they travel in a member of their own.
  { key: "quorv-picture-tombstones-", scope: "profile", naming: "suffix", backup: "none" },
  // Which pictures each paired device was last seen to hold.
  { key: "quorv-picture-holds-", scope: "profile", naming: "suffix", backup: "none" },

  // Shared by every profile of this computer.
  ...[
    "quorv-auto-sync",
    "quorv-auto-sync-last-run",
    "quorv-device-name",
    "quorv-peer-synced-at",
    "quorv-notifications-enabled",
    "quorv-daily-checkins",
    "quorv-medication-reminders",
    "quorv-desktop-background",
    "quorv-reminder-time",
    "quorv-reminder-frequency",
    "quorv-med-reminder-keys",
    "quorv-desktop-fired-",
    "quorv-time-format",
    "quorv-schedule-shading",
    "quorv-appointment-alerts",
    "quorv-unit-system",
    "quorv-temperature-unit",
    "quorv-date-format",
    "quorv-sunday-start",
    "quorv-auto-update-check",
    "quorv-auto-update-last-check",
    "quorv-backup-stamp:",
    "quorv-last-save-error",
    "quorv-demo-fixture-version",
    "quorv-test-pins",
    "sidebar-visible",
  ].map(deviceKey),
];

// Keys that older versions kept device-wide and that now belong to each
// profile. Login discards the old value rather than let the first profile to
// open adopt it (it holds every family member's foods and drinks).
export const DISCARDED_DEVICE_KEYS = ["recentFoods", "recentDrinks"] as const;

// The keys that travel in a backup, in the order the export writes them.
export const BACKUP_KEYS = PREF_KEYS.filter(
  (k): k is PrefKey & { naming: "suffix" | "perDay" } => k.backup !== "none" && (k.naming === "suffix" || k.naming === "perDay"),
);

/** Preferences ("pref" naming) whose values are sealed at rest. */
export const SEALED_PREF_KEYS = PREF_KEYS.filter((k) => k.sealed && k.naming === "pref").map((k) => k.key);
