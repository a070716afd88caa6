// Calendar events of medications: the whole dose schedule, one medication's
// doses, and its next refill.
import { fileSlug, type CalendarEvent } from "@/lib/records/calendar";
import { parseReminderTime } from "@/lib/reminders";
import type { ClockTime } from "@/lib/reminders/reminderTime";
import { todayLocal } from "./dates";
import { medicationName, type Medication } from "./schema";

export const SCHEDULE_FILE = "quorvane-medication-schedule.ics";

const two = (n: number) => String(n).padStart(2, "0");
const localAt = (date: string, { hour, minute }: ClockTime) => `${date}T${two(hour)}:${two(minute)}:00`;

// The form's "HH:MM" as a 12-hour clock text: 08:00 → "8:00 AM", 12:30 → "12:30 PM".
export function clockTextOf(input: string): string | undefined {
  const match = /^(\d{1,2}):(\d{2})$/.exec(input.trim());
  if (!match) return undefined;
  const hour = Number(match[1]);
  if (hour > 23 || Number(match[2]) > 59) return undefined;
  const shown = hour % 12 === 0 ? 12 : hour % 12;
  return `${shown}:${match[2]} ${hour < 12 ? "AM" : "PM"}`;
}

export const displayName = (med: Medication) => medicationName(med) || "medication";
const isTaken = (med: Medication) => med.active !== false;

export type ScheduleSlot = { time: string; meds: Medication[] };

// Dose times of the medications still taken, grouped by their exact text.
export function scheduleSlots(meds: readonly Medication[]): ScheduleSlot[] {
  const slots = new Map<string, Medication[]>();
  for (const med of meds.filter(isTaken)) {
    for (const time of new Set(med.reminderTimes ?? [])) slots.set(time, [...(slots.get(time) ?? []), med]);
  }
  return [...slots].map(([time, group]) => ({ time, meds: group }));
}

function scheduleLine(med: Medication): string {
  const details = [med.dose, med.requiresFood ? "with food" : undefined].filter(Boolean).join(", ");
  return `• ${displayName(med)}${details ? ` — ${details}` : ""}`;
}

// One daily event per slot starting today; unreadable times are skipped.
export function scheduleEvents(meds: readonly Medication[], today = todayLocal()): CalendarEvent[] {
  return scheduleSlots(meds).flatMap(({ time, meds: group }) => {
    const clock = parseReminderTime(time);
    if (!clock) return [];
    return [
      {
        title: group.length === 1 ? `Take: ${displayName(group[0])}` : `Meds (${time})`,
        description: group.map(scheduleLine).join("\n"),
        start: localAt(today, clock),
        durationMinutes: 15,
        reminderMinutesBefore: 0,
        recurrenceRule: "FREQ=DAILY",
      },
    ];
  });
}

export function doseEvents(med: Medication, today = todayLocal()): CalendarEvent[] {
  const name = displayName(med);
  return (med.reminderTimes ?? []).flatMap((time) => {
    const clock = parseReminderTime(time);
    if (!clock) return [];
    return [
      {
        title: `Take: ${name}${med.dose ? ` (${med.dose})` : ""}`,
        description:
          `Daily dose at ${time}.` + (med.requiresFood ? " Take with food." : "") + (med.conditionTreating ? `\n\nFor: ${med.conditionTreating}` : ""),
        start: localAt(today, clock),
        durationMinutes: 15,
        reminderMinutesBefore: 0,
        recurrenceRule: "FREQ=DAILY",
      },
    ];
  });
}

export function refillEvent(med: Medication): CalendarEvent | undefined {
  if (!med.refillDate) return undefined;
  const name = displayName(med);
  const contacts = [
    med.pharmacy && `\n\nPharmacy: ${med.pharmacy}`,
    med.pharmacyPhone && `\nPhone: ${med.pharmacyPhone}`,
    med.pharmacyWebsite && `\nOnline refill: ${med.pharmacyWebsite}`,
  ].filter(Boolean);
  return {
    title: `Refill: ${name}`,
    description: `Time to refill ${name}${med.dose ? ` (${med.dose})` : ""}.` + contacts.join(""),
    start: localAt(med.refillDate, { hour: 9, minute: 0 }),
    durationMinutes: 30,
    reminderMinutesBefore: 2880,
  };
}

export const refillFileName = (med: Medication) => `refill-${fileSlug(displayName(med))}.ics`;
export const dosesFileName = (med: Medication) => `doses-${fileSlug(displayName(med))}.ics`;
