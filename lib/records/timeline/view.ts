// What the timeline shows: the filtered events, and the year-and-month groups.
import { dayAtNoon } from "../print";
import type { MedicalEvent } from "./medicalEvent";

export type EventFilter = { search: string; type: string; providerId?: string };
export const ALL_TYPES = "all";

export function filterEvents(events: readonly MedicalEvent[], { search, type, providerId }: EventFilter): MedicalEvent[] {
  const needle = search.trim().toLowerCase();
  return events.filter(
    (e) =>
      (type === ALL_TYPES || e.type === type) &&
      (!providerId || e.providerId === providerId) &&
      (!needle || [e.title, e.description, e.provider ?? ""].some((text) => text.toLowerCase().includes(needle))),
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

/** "January 5, 2024", read at local noon. */
export const usDate = (date: string) => US_DATE.format(dayAtNoon(date));
