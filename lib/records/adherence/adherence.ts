// The day's adherence record and the summary over many days.
import { z } from "zod";
import { slotName, type DoseSlot } from "./slots";

export type TakenMap = Record<string, string>;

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
});

export type AdherenceDay = z.infer<typeof adherenceDaySchema>;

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
  return parsed.success ? parsed.data : undefined;
}

export function adherenceDayOf(date: string, slots: readonly DoseSlot[], taken: TakenMap): AdherenceDay {
  return {
    date,
    expected: slots.map((slot) => ({ id: slot.key, name: slotName(slot), dose: slot.med.dose, time: slot.time })),
    taken,
  };
}

export type SlotAdherence = { id: string; name: string; expectedDays: number; takenDays: number; missedDates: string[]; rate: number };
export type AdherenceSummary = { perMed: SlotAdherence[]; overallRate: number; loggedDays: number };

/** The dose time of a slot ("08:00"): slot keys of dose times end in "@" and the time; "" for a medication without one. */
export const slotTimeOf = (slot: Pick<SlotAdherence, "id">) => (slot.id.includes("@") ? slot.id.slice(slot.id.indexOf("@") + 1) : "");

export function summarizeAdherence(days: readonly AdherenceDay[]): AdherenceSummary {
  const perSlot = new Map<string, SlotAdherence & { seen: string }>();
  let expected = 0;
  let taken = 0;
  for (const day of days) {
    for (const item of day.expected) {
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
 * The time a tick stores: now on today's list; on a past day that day's noon
 * in local time, written without a zone ("2026-12-15T12:00:00") so that it
 * names the same calendar day wherever the clock is set.
 */
export function tickStamp(day: string, today: string, now = new Date()): string {
  return day === today ? now.toISOString() : `${day}T12:00:00`;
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
