// Local calendar dates ("YYYY-MM-DD"); a date-only value is read at local noon
// so that it never shifts a day.
import { formatLocalDate } from "@/lib/store";

export const DAY_MS = 86_400_000;

export function noonOf(date: string): Date {
  const [year, month, day] = date.split("-").map(Number);
  return new Date(year, month - 1, day, 12);
}

export function addDays(date: string, days: number): string {
  const noon = noonOf(date);
  noon.setDate(noon.getDate() + days);
  return formatLocalDate(noon);
}

export const todayLocal = (now = new Date()) => formatLocalDate(now);

// Whole days from today to the date, both read on the calendar.
export function daysUntil(date: string, now = new Date()): number {
  return Math.round((noonOf(date).getTime() - noonOf(todayLocal(now)).getTime()) / DAY_MS);
}

/**
 * Whether a medication was taken on some day from `start` to `end` (both
 * included), by its start and stop dates; a date not given bounds nothing.
 */
export const takenDuring = (med: { dateStarted?: string; dateStopped?: string }, start: string, end: string) =>
  (!med.dateStarted || med.dateStarted <= end) && (!med.dateStopped || start <= med.dateStopped);
