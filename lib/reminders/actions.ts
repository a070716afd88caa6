// The action types of reminder notifications: a click on one (or, on phones,
// its arrival while the page is visible) opens the page for it.
export const CHECKIN_ACTION = "quorv-daily-checkin";
export const MED_ACTION = "quorv-med-reminder";

export type ReminderAction = typeof CHECKIN_ACTION | typeof MED_ACTION;

export const ACTION_ROUTES: Record<ReminderAction, string> = {
  [CHECKIN_ACTION]: "/routines",
  [MED_ACTION]: "/maintain/medications",
};

// The action type of a reminder row by the source that checkin.ts or
// medications.ts gave it.
export function actionOfSource(source: string): ReminderAction | undefined {
  if (source === "daily-checkin") return CHECKIN_ACTION;
  if (source === "med-reminder") return MED_ACTION;
  return undefined;
}
