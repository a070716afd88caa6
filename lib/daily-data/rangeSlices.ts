// Where a long date range is cut into slices that are read together: the
// rows of one slice are decrypted while IndexedDB still fetches the next,
// where a single read of the range decrypts only after every row arrived.
import { addDays, differenceInCalendarDays } from "date-fns";
import { calendarDay } from "@/lib/dateRules";
import { formatLocalDate } from "@/lib/store/constants";

// Rows a slice should hold: enough to keep the per-read cost small, few
// enough that decryption starts early.
export const ROWS_PER_SLICE = 500;
const MOST_SLICES = 64;

/**
 * The days that start the second and later slices of a range holding `rows`
 * rows from `first` to `last` (its first and last stored dates), evenly spread
 * by day, each after `first`, at most `last`, in increasing order. None when
 * the rows fit one slice or a date is not a calendar day.
 */
export function sliceStarts(first: string, last: string, rows: number): string[] {
  const [from, to] = [calendarDay(first), calendarDay(last)];
  if (!from || !to) return [];
  const slices = Math.min(MOST_SLICES, Math.ceil(rows / ROWS_PER_SLICE));
  const days = differenceInCalendarDays(to, from) + 1;
  const starts: string[] = [];
  for (let slice = 1; slice < slices; slice++) {
    const day = formatLocalDate(addDays(from, Math.round((days * slice) / slices)));
    if (day > (starts.at(-1) ?? first) && day <= last) starts.push(day);
  }
  return starts;
}
