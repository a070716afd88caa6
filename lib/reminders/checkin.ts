// The daily check-in: reminder rows for the next four days on the desktop, a
// recurring OS notification on phones and tablets.
import { isMobileDevice } from "@/lib/platform";
import { cancelOsNotification, scheduleRecurringOsNotification } from "./notify";
import { deleteRemindersWithPrefix, scheduleReminder } from "./reminderRows";
import { allowedWeekdays, getCheckinSettings, localTimeIn, fireDateOf, weekdayOf } from "./reminderTime";

export const CHECKIN_KEY = "daily-checkin";
import { CHECKIN_ACTION } from "./actions";

export { CHECKIN_ACTION };
export const CHECKIN_TITLE = "Daily check-in 💜";
export const CHECKIN_BODY_SCHEDULED =
  "Want to track today, or are you skipping? Either is real data. Tap to open your routines.";
export const CHECKIN_BODY_DESKTOP =
  "Want to track today, or are you skipping? Either is real data. Open your routines when you’re ready.";

const WINDOW_DAYS = 4;
let lastSignature: string | undefined;
let lastCount = 0;

export function resetCheckinState(): void {
  lastSignature = undefined;
  lastCount = 0;
}

export async function armDailyCheckin(force = false): Promise<number> {
  const settings = getCheckinSettings();
  const mobile = isMobileDevice();
  const signature = JSON.stringify([settings.enabled, settings.hour, settings.minute, settings.frequency, mobile]);
  if (!force && signature === lastSignature) return lastCount;

  await cancelOsNotification(CHECKIN_KEY);
  for (let weekday = 1; weekday <= 7; weekday++) await cancelOsNotification(`${CHECKIN_KEY}-wd-${weekday}`);
  // Every check-in row goes, whatever its date: the rows of an old time may
  // fall on a UTC date beyond the window west of UTC, and off means off.
  await deleteRemindersWithPrefix(`${CHECKIN_KEY}-`);
  const now = new Date();

  if (!settings.enabled) {
    lastSignature = signature;
    lastCount = 0;
    return 0;
  }

  const allowed = allowedWeekdays(settings.frequency);
  if (!mobile) {
    let count = 0;
    for (let d = 0; d < WINDOW_DAYS; d++) {
      const at = localTimeIn(d, settings, now);
      if (at.getTime() <= now.getTime() || !allowed.includes(weekdayOf(at))) continue;
      await scheduleReminder({
        id: `${CHECKIN_KEY}-${fireDateOf(at)}`,
        title: CHECKIN_TITLE,
        body: CHECKIN_BODY_SCHEDULED,
        fireAt: at.toISOString(),
        source: CHECKIN_KEY,
      });
      count++;
    }
    return count;
  }

  const common = { title: CHECKIN_TITLE, body: CHECKIN_BODY_SCHEDULED, actionTypeId: CHECKIN_ACTION };
  const time = { hour: settings.hour, minute: settings.minute };
  let count = 0;
  if (allowed.length === 7) {
    if (await scheduleRecurringOsNotification({ key: CHECKIN_KEY, match: time, ...common })) count++;
  } else {
    for (const weekday of allowed) {
      const key = `${CHECKIN_KEY}-wd-${weekday}`;
      if (await scheduleRecurringOsNotification({ key, match: { ...time, weekday }, ...common })) count++;
    }
  }
  lastSignature = signature;
  lastCount = count;
  return count;
}
