// The day's adherence record and the summary over many days.
import { z } from "zod";
import { parseReminderTime } from "@/lib/reminders/reminderTime";
import { formatLocalDate } from "@/lib/store/constants";
import { slotName, type DoseSlot } from "./slots";

/** Slot key → when the dose was taken (ISO; "" when the time is not known). */
export type TakenMap = Record<string, string>;

/**
 * One dose ticked, an entry of the day's adherence record. Its id is the slot
 * key, so a dose is ticked once a day whichever device ticks it; `takenAt` is
 * when it was taken ("" when not known: ticked on a later day), `updatedAt`
 * when it was ticked, which a merge of two devices' copies compares.
 */
export type DoseTick = { id: string; takenAt: string; updatedAt: string };

const tickSchema = z.object({
  id: z.string(),
  takenAt: z.string().catch(""),
  updatedAt: z.string().catch(""),
});

const expectedSchema = z.object({
  id: z.string(),
  name: z.string().catch("Medication"),
  dose: z.string().optional().catch(undefined),
  time: z.string().optional().catch(undefined),
});

const adherenceDaySchema = z.object({
  date: z.string(),
  expected: z.array(z.unknown()).transform((items) =>
    items.flatMap((item) => {
      const parsed = expectedSchema.safeParse(item);
      return parsed.success ? [parsed.data] : [];
    }),
  ),
  taken: z.record(z.string(), z.unknown()).transform((map) =>
    Object.fromEntries(Object.entries(map).map(([key, at]) => [key, typeof at === "string" ? at : ""])),
  ),
  entries: z
    .array(z.unknown())
    .optional()
    .transform((items) =>
      items?.flatMap((item) => {
        const parsed = tickSchema.safeParse(item);
        return parsed.success ? [parsed.data] : [];
      }),
    ),
});

/**
 * A day's adherence record: what was on the list, and the doses ticked.
 * `entries` are the ticks; `taken` is the same as a map, written for readers
 * of the older form. Rows written before ticks were entries hold `taken` alone.
 */
export type AdherenceDay = { date: string; expected: z.infer<typeof expectedSchema>[]; taken: TakenMap; entries: DoseTick[] };

/** The ticks of an older record, which kept only the map. */
const ticksOfMap = (taken: TakenMap): DoseTick[] => Object.entries(taken).map(([id, takenAt]) => ({ id, takenAt, updatedAt: takenAt }));

export const takenMapOf = (ticks: readonly DoseTick[]): TakenMap => Object.fromEntries(ticks.map((tick) => [tick.id, tick.takenAt]));

export function parseAdherenceDay(content: unknown): AdherenceDay | undefined {
  let value = content;
  if (typeof value === "string") {
    try {
      value = JSON.parse(value);
    } catch {
      return undefined;
    }
  }
  if (Array.isArray((value as { taken?: unknown } | null)?.taken)) return undefined;
  const parsed = adherenceDaySchema.safeParse(value);
  if (!parsed.success) return undefined;
  // The entries are the ticks wherever they exist: after two devices' copies
  // were merged, the map may hold only one side's.
  const { entries, ...day } = parsed.data;
  return entries ? { ...day, entries, taken: takenMapOf(entries) } : { ...day, entries: ticksOfMap(day.taken) };
}

/** The day's record with `expected` = the slots as the checklist lists them and the ticks (or an older taken map). */
export function adherenceDayOf(date: string, slots: readonly DoseSlot[], ticks: readonly DoseTick[] | TakenMap): AdherenceDay {
  const entries = Array.isArray(ticks) ? [...ticks] : ticksOfMap(ticks as TakenMap);
  return {
    date,
    expected: slots.map((slot) => ({ id: slot.key, name: slotName(slot), dose: slot.med.dose, time: slot.time })),
    taken: takenMapOf(entries),
    entries,
  };
}

/** The ticks with the dose taken (ticked at `takenAt`, now, unless it already is) or not taken. */
export function withDose(ticks: readonly DoseTick[], slot: string, taken: boolean, takenAt: string, now = new Date()): DoseTick[] {
  if (!taken) return ticks.filter((tick) => tick.id !== slot);
  return ticks.some((tick) => tick.id === slot) ? [...ticks] : [...ticks, { id: slot, takenAt, updatedAt: now.toISOString() }];
}

/** The ticks after every slot of a group not yet ticked is ticked at `takenAt`. */
export function allTicked(ticks: readonly DoseTick[], slots: readonly string[], takenAt: string, now = new Date()): DoseTick[] {
  const ticked = new Set(ticks.map((tick) => tick.id));
  return [...ticks, ...slots.filter((slot) => !ticked.has(slot)).map((id) => ({ id, takenAt, updatedAt: now.toISOString() }))];
}

export type SlotAdherence = { id: string; name: string; expectedDays: number; takenDays: number; missedDates: string[]; rate: number };
export type AdherenceSummary = { perMed: SlotAdherence[]; overallRate: number; loggedDays: number };

/** The dose time of a slot ("08:00"): slot keys of dose times end in "@" and the time; "" for a medication without one. */
export const slotTimeOf = (slot: Pick<SlotAdherence, "id">) => (slot.id.includes("@") ? slot.id.slice(slot.id.indexOf("@") + 1) : "");

/** Whether a dose of today's list is still to come at `now`: not taken, with a dose time later today. */
function stillDue(day: Pick<AdherenceDay, "date" | "taken">, item: { id: string; time?: string }, now: Date): boolean {
  if (day.date !== formatLocalDate(now) || item.id in day.taken) return false;
  const at = parseReminderTime(item.time ?? "");
  return at !== undefined && at.hour * 60 + at.minute > now.getHours() * 60 + now.getMinutes();
}

/** Each slot's rate over the days; a dose of today that is not due yet is neither expected nor missed. */
export function summarizeAdherence(days: readonly Pick<AdherenceDay, "date" | "expected" | "taken">[], now = new Date()): AdherenceSummary {
  const perSlot = new Map<string, SlotAdherence & { seen: string }>();
  let expected = 0;
  let taken = 0;
  for (const day of days) {
    for (const item of day.expected) {
      if (stillDue(day, item, now)) continue;
      const slot = perSlot.get(item.id) ?? { id: item.id, name: item.name, expectedDays: 0, takenDays: 0, missedDates: [], rate: 0, seen: "" };
      // The name of the latest day seen.
      if (day.date >= slot.seen) {
        slot.name = item.name;
        slot.seen = day.date;
      }
      slot.expectedDays++;
      expected++;
      if (item.id in day.taken) {
        slot.takenDays++;
        taken++;
      } else slot.missedDates.push(day.date);
      perSlot.set(item.id, slot);
    }
  }
  const perMed = [...perSlot.values()]
    .map(({ seen: _seen, ...slot }) => ({ ...slot, rate: slot.expectedDays ? slot.takenDays / slot.expectedDays : 0 }))
    .sort((a, b) => a.rate - b.rate);
  return { perMed, overallRate: expected ? taken / expected : 0, loggedDays: new Set(days.map((d) => d.date)).size };
}

/**
 * The time a tick stores as the dose's: now on today's list; on a past day
 * nothing ("") — the dose was taken that day at a time the tick cannot know,
 * and a made-up time would read as a fact.
 */
export function tickStamp(day: string, today: string, now = new Date()): string {
  return day === today ? now.toISOString() : "";
}

/** A stored tick as hour and minutes ("9:05 AM"), local or older UTC texts alike; "" for an empty or unreadable one. */
export function tickClock(at: string): string {
  const when = new Date(at);
  return at && Number.isFinite(when.getTime()) ? when.toLocaleTimeString("en-US", { hour: "numeric", minute: "2-digit" }) : "";
}

export function takenSummary(taken: number, total: number, isToday: boolean): string {
  const when = isToday ? "today" : "this day";
  return taken === total ? `All ${total} taken ${when} — nice.` : `${taken} of ${total} taken ${when}`;
}
