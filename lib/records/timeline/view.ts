// What the timeline shows: the filtered events, and the year-and-month groups.
import { dayAtNoon } from "../print";
import type { MedicalEvent } from "./medicalEvent";

export type EventFilter = { search: string; type: string; providerId?: string };
export const ALL_TYPES = "all";

// The lower-cased text a search looks through, made once per event: an edit
// replaces the event object, so its text is made again. The fields are kept
// apart by a line break, which a typed search never holds.
const searchTexts = new WeakMap<MedicalEvent, string>();
function searchTextOf(event: MedicalEvent): string {
  let text = searchTexts.get(event);
  if (text === undefined) {
    text = [event.title, event.description, event.provider ?? ""].join("\n").toLowerCase();
    searchTexts.set(event, text);
  }
  return text;
}

export function filterEvents(events: readonly MedicalEvent[], { search, type, providerId }: EventFilter): MedicalEvent[] {
  const needle = search.trim().toLowerCase();
  return events.filter(
    (e) =>
      (type === ALL_TYPES || e.type === type) && (!providerId || e.providerId === providerId) && (!needle || searchTextOf(e).includes(needle)),
  );
}

export type MonthGroup = { month: string; events: MedicalEvent[] };
export type YearGroup = { year: string; months: MonthGroup[] };

// Formatters are made once: building one per call is what makes long lists slow.
const MONTH = new Intl.DateTimeFormat("en-US", { month: "long" });
const US_DATE = new Intl.DateTimeFormat("en-US", { month: "long", day: "numeric", year: "numeric" });
const monthName = (date: string) => MONTH.format(dayAtNoon(date));

/** Years newest first, months latest first, and events oldest first within a month. */
export function groupByYearMonth(events: readonly MedicalEvent[]): YearGroup[] {
  const years = new Map<string, Map<string, MedicalEvent[]>>();
  for (const event of events) {
    const year = event.date.slice(0, 4);
    const month = event.date.slice(0, 7);
    const months = years.get(year) ?? years.set(year, new Map()).get(year)!;
    (months.get(month) ?? months.set(month, []).get(month)!).push(event);
  }
  return [...years.entries()]
    .sort(([a], [b]) => b.localeCompare(a))
    .map(([year, months]) => ({
      year,
      months: [...months.entries()]
        .sort(([a], [b]) => b.localeCompare(a))
        .map(([, list]) => {
          const sorted = [...list].sort((a, b) => a.date.localeCompare(b.date));
          return { month: monthName(sorted[0].date), events: sorted };
        }),
    }));
}

/** The first whole months, newest first, that hold `limit` events or just over (at least one month). */
export function firstMonths(years: readonly YearGroup[], limit: number): YearGroup[] {
  const taken: YearGroup[] = [];
  let count = 0;
  for (const { year, months } of years) {
    if (count >= limit) break;
    const kept: MonthGroup[] = [];
    for (const month of months) {
      if (count >= limit) break;
      kept.push(month);
      count += month.events.length;
    }
    taken.push({ year, months: kept });
  }
  return taken;
}

/** "January 5, 2024", read at local noon. */
export const usDate = (date: string) => US_DATE.format(dayAtNoon(date));
