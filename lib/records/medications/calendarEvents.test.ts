import ICAL from "ical.js";
import { describe, expect, it } from "vitest";
import { buildIcsCalendar } from "@/lib/records/calendar";
import { clockTextOf, doseEvents, refillEvent, scheduleEvents } from "./calendarEvents";
import type { Medication } from "./schema";

describe("dose times", () => {
  it.each([
    ["08:00", "8:00 AM"],
    ["00:15", "12:15 AM"],
    ["12:30", "12:30 PM"],
    ["21:00", "9:00 PM"],
    ["24:00", undefined],
    ["", undefined],
  ])("%s is written %s", (input, text) => expect(clockTextOf(input)).toBe(text));
});

describe("medication calendar events", () => {
  const meds: Medication[] = [
    { id: "a", brandName: "Keppra", dose: "500mg", requiresFood: true, reminderTimes: ["8:00 AM", "9:00 PM"] },
    { id: "b", genericName: "levothyroxine", reminderTimes: ["8:00 AM"] },
    { id: "c", brandName: "Stopped", reminderTimes: ["8:00 AM"], active: false },
  ];

  it("puts two medications at 8:00 AM into one daily event, readable by a calendar program", () => {
    const events = scheduleEvents(meds, "2026-03-01");
    expect(events.map((e) => e.title)).toEqual(["Meds (8:00 AM)", "Take: Keppra"]);
    const text = buildIcsCalendar(events);
    expect(text).toContain("RRULE:FREQ=DAILY\r\n");
    const parsed = new ICAL.Component(ICAL.parse(text)).getAllSubcomponents("vevent").map((e) => new ICAL.Event(e));
    expect(parsed[0].description).toBe("• Keppra — 500mg, with food\n• levothyroxine");
    expect([parsed[0].startDate.hour, parsed[0].startDate.minute]).toEqual([8, 0]);
    expect([parsed[1].startDate.hour, parsed[1].startDate.minute]).toEqual([21, 0]);
    expect(parsed[0].duration.toSeconds()).toBe(15 * 60);
    expect(String(parsed[0].component.getFirstPropertyValue("rrule"))).toBe("FREQ=DAILY");
  });

  it("gives one event per dose time of a medication, and skips unreadable times", () => {
    const events = doseEvents({ ...meds[0], reminderTimes: ["8:00 AM", "after lunch"], conditionTreating: "Seizures" }, "2026-03-01");
    expect(events).toEqual([
      {
        title: "Take: Keppra (500mg)",
        description: "Daily dose at 8:00 AM. Take with food.\n\nFor: Seizures",
        start: "2026-03-01T08:00:00",
        durationMinutes: 15,
        reminderMinutesBefore: 0,
        recurrenceRule: "FREQ=DAILY",
      },
    ]);
  });

  it("puts the refill at 9:00 on the refill date with the pharmacy's contacts", () => {
    expect(refillEvent({ id: "a", brandName: "Keppra", refillDate: "2026-03-10", pharmacy: "Main St", pharmacyPhone: "555-123-4567" })).toEqual({
      title: "Refill: Keppra",
      description: "Time to refill Keppra.\n\nPharmacy: Main St\nPhone: 555-123-4567",
      start: "2026-03-10T09:00:00",
      durationMinutes: 30,
      reminderMinutesBefore: 2880,
    });
  });
});
