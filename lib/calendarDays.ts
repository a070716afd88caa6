// Counting on the local calendar. A day that a clock change made 23 or 25
// hours long is still one day, so windows and ages go by dates, never by
// steps of 24 hours from the present moment (which, in the week after a
// change, reach an hour into the day before the window or stop an hour short
// of its first day).
import { formatLocalDate } from "@/lib/store/constants";

const DAY_MS = 86_400_000;
const DATE = /^(\d{4})-(\d{2})-(\d{2})$/;

// The day's number on one uniform count (days since 1970-01-01), so that
// subtracting two of them counts calendar days.
const dayNumberOf = (year: number, month: number, day: number) => Date.UTC(year, month - 1, day) / DAY_MS;
const localDayNumber = (time: Date) => dayNumberOf(time.getFullYear(), time.getMonth() + 1, time.getDate());

/** Calendar days from one moment's local date to another's. */
export function calendarDaysBetween(from: Date, to: Date): number {
  return localDayNumber(to) - localDayNumber(from);
}

/** Calendar days from a "YYYY-MM-DD" date to the local date of `now` (0 today, 1 yesterday, −1 tomorrow); null when it is no date. */
export function calendarDaysAgo(date: unknown, now: Date = new Date()): number | null {
  const parts = typeof date === "string" ? DATE.exec(date) : null;
  if (!parts) return null;
  const [year, month, day] = parts.slice(1).map(Number);
  return localDayNumber(now) - dayNumberOf(year, month, day);
}

/** The local date `days` calendar days before the date of `now` ("YYYY-MM-DD"). */
export function dateDaysBefore(days: number, now: Date = new Date()): string {
  return formatLocalDate(new Date(now.getFullYear(), now.getMonth(), now.getDate() - days, 12));
}
