// Reading reminder times and the check-in settings from local storage.
import { formatLocalDate } from "@/lib/store/constants";

export type ClockTime = { hour: number; minute: number };

export function parseReminderTime(text: string): ClockTime | undefined {
  const value = text.trim().toLowerCase();
  const withMinutes = /^(\d{1,2}):(\d{2})(?:\s*(am|pm))?$/.exec(value);
  const hourOnly = /^(\d{1,2})\s*(am|pm)$/.exec(value);
  const [hourText, minuteText, half] = withMinutes
    ? [withMinutes[1], withMinutes[2], withMinutes[3]]
    : hourOnly
      ? [hourOnly[1], "00", hourOnly[2]]
      : [];
  if (hourText === undefined) return undefined;
  let hour = Number(hourText);
  const minute = Number(minuteText);
  if (half) hour = (hour % 12) + (half === "pm" ? 12 : 0);
  if (hour > 23 || minute > 59) return undefined;
  return { hour, minute };
}

export type CheckinSettings = ClockTime & { enabled: boolean; frequency: string };

const read = (key: string) => {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
};

const clamp = (value: number, fallback: number, max: number) =>
  Number.isNaN(value) ? fallback : Math.min(max, Math.max(0, value));

export function getCheckinSettings(): CheckinSettings {
  const [hourText, minuteText] = (read("quorv-reminder-time") ?? "20:00").split(":");
  return {
    enabled: read("quorv-notifications-enabled") === "true" && read("quorv-daily-checkins") === "true",
    hour: clamp(parseInt(hourText, 10), 20, 23),
    minute: clamp(parseInt(minuteText ?? "", 10), 0, 59),
    frequency: read("quorv-reminder-frequency") ?? "daily",
  };
}

export function medicationSwitchesOn(): boolean {
  return read("quorv-notifications-enabled") === "true" && read("quorv-medication-reminders") === "true";
}

// Weekdays numbered 1 = Sunday to 7 = Saturday.
export function weekdayOf(date: Date): number {
  return date.getDay() + 1;
}

export function allowedWeekdays(frequency: string): number[] {
  if (frequency === "weekdays") return [2, 3, 4, 5, 6];
  if (frequency === "weekends") return [1, 7];
  return [1, 2, 3, 4, 5, 6, 7];
}

// The local time today + days at hour:minute.
export function localTimeIn(days: number, time: ClockTime, from = new Date()): Date {
  return new Date(from.getFullYear(), from.getMonth(), from.getDate() + days, time.hour, time.minute, 0, 0);
}

// The day a one-off reminder's id names: the local date of its fire time. Its
// UTC date would not do: across a clock change two fire times 23 hours apart
// can share one (19:30 on either side of New York's spring change), and the
// later reminder would take the earlier one's place.
export const fireDateOf = (time: Date) => formatLocalDate(time);
