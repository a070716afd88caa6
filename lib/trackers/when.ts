// Dates and times of the "When did this happen?" field.
import { format } from "date-fns";

export const todayDate = (now: Date = new Date()) => format(now, "yyyy-MM-dd");
export const nowTime = (now: Date = new Date()) => format(now, "HH:mm");

const MINUTE_MS = 60_000;

/** The UTC offset, in minutes east, that the clock here showed at a moment (-420 in Los Angeles in June). */
export const utcOffsetAt = (iso: string) => 0 - new Date(iso).getTimezoneOffset(); // 0 in UTC, not −0

// A moment as the clock at `offset` showed it, read through the UTC fields of a shifted date.
const clockAt = (time: Date, offset: number) => new Date(time.getTime() + offset * MINUTE_MS);
const two = (n: number) => String(n).padStart(2, "0");

/**
 * The UTC ISO text of the moment date + time (noon when no time is given),
 * on this computer's clock, or on the clock of `offset` (minutes east of UTC)
 * where the entry was lived.
 */
export function toTimestamp(date: string, time: string, offset?: number): string {
  const [y, m, d] = date.split("-").map(Number);
  const [hh, mm] = (time || "12:00").split(":").map(Number);
  if (offset === undefined) return new Date(y, m - 1, d, hh, mm).toISOString();
  return new Date(Date.UTC(y, m - 1, d, hh, mm) - offset * MINUTE_MS).toISOString();
}

/**
 * The date and time of an ISO text: as the clock where the entry was lived
 * showed it when its `offset` is known, else as this computer's clock shows
 * it; the entry's own date wins when it has one.
 */
export function splitTimestamp(iso: string | undefined, fallbackDate?: string, offset?: number): { date: string; time: string } {
  const time = iso ? new Date(iso) : null;
  if (!time || Number.isNaN(time.getTime())) return { date: fallbackDate ?? todayDate(), time: "" };
  if (offset === undefined) return { date: fallbackDate ?? todayDate(time), time: nowTime(time) };
  const lived = clockAt(time, offset);
  const date = `${lived.getUTCFullYear()}-${two(lived.getUTCMonth() + 1)}-${two(lived.getUTCDate())}`;
  return { date: fallbackDate ?? date, time: `${two(lived.getUTCHours())}:${two(lived.getUTCMinutes())}` };
}

/** An entry's lived offset, when it keeps one. */
export function livedOffsetOf(entry: object): number | undefined {
  const offset = (entry as { utcOffset?: unknown }).utcOffset;
  return typeof offset === "number" && Number.isInteger(offset) && Math.abs(offset) <= 18 * 60 ? offset : undefined;
}

/**
 * The moment of an edited entry's new date and time: on the clock it was
 * lived on, unless that was this computer's clock and it shows another offset
 * on the new date (a clock change lies between), where the local clock places
 * it. 10:00 moved from a winter day to a summer one stays 10:00 here, and
 * 11:40 PM lived in Los Angeles stays 11:40 PM there.
 */
export function editedMoment(entry: { timestamp?: unknown; utcOffset?: unknown }, date: string, time: string): { timestamp: string; offset?: number } {
  const offset = livedOffsetOf(entry);
  const onLived = toTimestamp(date, time, offset);
  const livedHere = offset !== undefined && typeof entry.timestamp === "string" && offset === utcOffsetAt(entry.timestamp);
  if (!livedHere || utcOffsetAt(onLived) === offset) return { timestamp: onLived, offset };
  const local = toTimestamp(date, time);
  return { timestamp: local, offset: utcOffsetAt(local) };
}

/**
 * The entry with the UTC offset of the clock it was lived on: `offset` when
 * given, else the one it keeps, else this computer's at its moment. Every
 * writer of entries stamps them through here; an entry without a readable
 * timestamp has no moment to keep a clock for and is answered as it is.
 */
export function withLivedOffset<T extends object>(entry: T, offset?: number): T {
  const stamp = (entry as { timestamp?: unknown }).timestamp;
  if (typeof stamp !== "string" || Number.isNaN(Date.parse(stamp))) return entry;
  const lived = offset ?? livedOffsetOf(entry) ?? utcOffsetAt(stamp);
  return (entry as { utcOffset?: unknown }).utcOffset === lived ? entry : { ...entry, utcOffset: lived };
}

/** The time of day an entry was lived, "h:mm AM"; "" when its timestamp cannot be read. */
export function livedClock(entry: { timestamp?: unknown; utcOffset?: unknown }): string {
  if (typeof entry.timestamp !== "string") return "";
  const { time } = splitTimestamp(entry.timestamp, undefined, livedOffsetOf(entry));
  if (!time) return "";
  const [hour, minute] = time.split(":").map(Number);
  return `${hour % 12 || 12}:${two(minute)} ${hour < 12 ? "AM" : "PM"}`;
}

/** A "YYYY-MM-DD" date as "Monday, March 4, 2024"; the text itself when it is no date. */
export function longDate(date: string): string {
  const day = new Date(`${date}T12:00:00`);
  return Number.isNaN(day.getTime()) ? date : format(day, "EEEE, MMMM d, yyyy");
}
