// Dates and times of the "When did this happen?" field.
import { format } from "date-fns";

export const todayDate = (now: Date = new Date()) => format(now, "yyyy-MM-dd");
export const nowTime = (now: Date = new Date()) => format(now, "HH:mm");

/** The UTC ISO text of the local moment date + time (noon when no time is given). */
export function toTimestamp(date: string, time: string): string {
  const [y, m, d] = date.split("-").map(Number);
  const [hh, mm] = (time || "12:00").split(":").map(Number);
  return new Date(y, m - 1, d, hh, mm).toISOString();
}

/** The local date and time of an ISO text; the entry's own date wins when it has one. */
export function splitTimestamp(iso: string | undefined, fallbackDate?: string): { date: string; time: string } {
  const time = iso ? new Date(iso) : null;
  if (!time || Number.isNaN(time.getTime())) return { date: fallbackDate ?? todayDate(), time: "" };
  return { date: fallbackDate ?? todayDate(time), time: nowTime(time) };
}

/** A "YYYY-MM-DD" date as "Monday, March 4, 2024"; the text itself when it is no date. */
export function longDate(date: string): string {
  const day = new Date(`${date}T12:00:00`);
  return Number.isNaN(day.getTime()) ? date : format(day, "EEEE, MMMM d, yyyy");
}
