// The rules every calendar date and clock time a page stores is held to: the
// text names a day (or a minute) that exists, the day is not before 1900, and
// it keeps to the limits its form sets (not in the future, at most a year
// ahead, not before a start date). A failed rule answers with a sentence that
// names the field, so forms, prompts and writers refuse with the same words.
import { formatLocalDate } from "@/lib/store/constants";

export const EARLIEST_DATE = "1900-01-01";

const DATE_FORM = /^(\d{4})-(\d{2})-(\d{2})$/;
const TIME_FORM = /^([01]\d|2[0-3]):([0-5]\d)$/;

/** The local noon of the day a "YYYY-MM-DD" text names; undefined for "2026-02-31", "9999-99-99" or any other form. */
export function calendarDay(text: string): Date | undefined {
  const parts = DATE_FORM.exec(text);
  if (!parts) return undefined;
  const [year, month, day] = parts.slice(1).map(Number);
  const noon = new Date(year, month - 1, day, 12);
  // setFullYear keeps years below 100 from being read as 19xx.
  noon.setFullYear(year);
  return noon.getFullYear() === year && noon.getMonth() === month - 1 && noon.getDate() === day ? noon : undefined;
}

/** "HH:mm" on the 24-hour clock, 00:00 to 23:59. */
export const isClockTime = (text: string) => TIME_FORM.test(text);

/** A bound a date keeps to, and the end of the sentence that refuses it ("cannot be in the future"). */
export type DateLimit = { earliest?: string; latest?: string; says: string };

function yearsFrom(now: Date, years: number): string {
  const later = new Date(now);
  later.setFullYear(later.getFullYear() + years);
  return formatLocalDate(later);
}

export const dateLimits = {
  notFuture: (now = new Date()): DateLimit => ({ latest: formatLocalDate(now), says: "cannot be in the future" }),
  withinAYear: (now = new Date()): DateLimit => ({ latest: yearsFrom(now, 1), says: "cannot be more than a year ahead" }),
  notBeforeBirth: (birth: string): DateLimit => ({ earliest: birth, says: `cannot be before your date of birth (${birth})` }),
  /** `start` is the other field's value; a start that is empty or no date sets no limit. */
  notBefore: (start: string | undefined, startName: string): DateLimit | undefined =>
    start && calendarDay(start) ? { earliest: start, says: `cannot be before the ${startName}` } : undefined,
};

type DateRule = { required?: boolean; limits?: readonly (DateLimit | undefined)[] };

/**
 * Why `text` cannot be stored as the date called `name`, as a sentence, or
 * undefined when it can. An empty text passes unless the date is required.
 */
export function dateProblem(name: string, text: string | undefined, { required = false, limits = [] }: DateRule = {}): string | undefined {
  const value = text?.trim() ?? "";
  if (!value) return required ? `${name} is required.` : undefined;
  if (!DATE_FORM.test(value)) return `${name} "${value}" could not be read: write it as YYYY-MM-DD (year, month, day).`;
  if (!calendarDay(value)) return `${name} ${value} is not a day on the calendar.`;
  if (value < EARLIEST_DATE) return `${name} cannot be before 1900.`;
  const broken = limits.find((limit) => limit && ((limit.earliest && value < limit.earliest) || (limit.latest && value > limit.latest)));
  return broken ? `${name} ${broken.says}.` : undefined;
}

/**
 * Why a tracker entry cannot be dated `date`: it names no day, lies before
 * 1900 or the user's birth date, or more than a year ahead. An entry dated
 * outside these would sit in no History or Analytics window.
 */
export function entryDateProblem(date: string, birthDate?: string, now = new Date()): string | undefined {
  const limits = [dateLimits.withinAYear(now), birthDate ? dateLimits.notBeforeBirth(birthDate) : undefined];
  return dateProblem("Date", date, { required: true, limits });
}

/** Why `text` cannot be stored as the clock time called `name`, or undefined when it can (an empty time passes unless required). */
export function timeProblem(name: string, text: string | undefined, { required = false }: { required?: boolean } = {}): string | undefined {
  const value = text?.trim() ?? "";
  if (!value) return required ? `${name} is required.` : undefined;
  return isClockTime(value) ? undefined : `${name} "${value}" could not be read: write it as HH:mm on the 24-hour clock.`;
}
