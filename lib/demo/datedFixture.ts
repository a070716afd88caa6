// Moves the fixture's dates forward so that its newest row falls on today.
import { calendarDaysAgo } from "@/lib/calendarDays";
import type { FixtureRow } from "./fixture";

const DATE_START = /^\d{4}-\d{2}-\d{2}/;

// A date stays a date; a longer time keeps its local clock time.
export function shiftText(text: string, days: number): string {
  if (!DATE_START.test(text) || Number.isNaN(Date.parse(text))) return text;
  if (text.length === 10) {
    const date = new Date(text + "T00:00:00.000Z");
    date.setUTCDate(date.getUTCDate() + days);
    return date.toISOString().slice(0, 10);
  }
  const time = new Date(text);
  time.setDate(time.getDate() + days);
  return time.toISOString();
}

function shiftContent(value: unknown, days: number): unknown {
  if (typeof value === "string") return shiftText(value, days);
  if (Array.isArray(value)) return value.map((item) => shiftContent(item, days));
  if (value && typeof value === "object") {
    return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, shiftContent(item, days)]));
  }
  return value;
}

export function datedFixture(rows: readonly FixtureRow[], now: Date = new Date()): FixtureRow[] {
  const newest = rows.reduce<string | undefined>((max, row) => (row.date && (!max || row.date > max) ? row.date : max), undefined);
  if (!newest) return [...rows];
  // Counted to the local date: the UTC date is already tomorrow on an evening west of UTC (after 19:00 in New York), and on a morning east of +12.
  const days = calendarDaysAgo(newest, now) ?? 0;
  return rows.map((row) => ({ ...row, date: shiftText(row.date, days), content: shiftContent(row.content, days) }));
}
