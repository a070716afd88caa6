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

// A notification fired on the desktop names, in its action, the profile it was
// fired for (its namespace, which never leaves this computer's process: the
// notification service is told only that there is a default action).
const OWNER_MARK = "@";

export function ownedAction(actionTypeId: string, owner: string | undefined): string {
  return owner ? `${actionTypeId}${OWNER_MARK}${owner}` : actionTypeId;
}

export type ActionTarget = { kind: "open"; route: string } | { kind: "otherProfile" } | { kind: "none" };

// What a click on a notification does for the profile open now: open its
// page, or say that it belongs to a profile that is not the one logged in.
export function targetOfAction(actionTypeId: string | undefined, open: string | undefined): ActionTarget {
  const [type, owner] = (actionTypeId ?? "").split(OWNER_MARK);
  const route = ACTION_ROUTES[type as ReminderAction];
  if (!route) return { kind: "none" };
  if (owner !== undefined && owner !== open) return { kind: "otherProfile" };
  return { kind: "open", route };
}
