// Calendar files are read back with an independent iCalendar parser.
import ICAL from "ical.js";
import { describe, expect, it } from "vitest";
import { buildIcsCalendar, buildIcsEvent, webCalendarUrl, type CalendarEvent } from "@/lib/records/calendar";

const NOW = new Date("2026-03-01T12:00:00Z");

function parse(text: string) {
  const calendar = new ICAL.Component(ICAL.parse(text));
  return { calendar, events: calendar.getAllSubcomponents("vevent") };
}

const single: CalendarEvent = { title: "Refill: Metformin", start: "2026-03-10T09:00:00Z", durationMinutes: 30 };

describe("calendar files", () => {
  it("writes the calendar header, times in UTC, and a display alarm", () => {
    const text = buildIcsEvent({ ...single, reminderMinutesBefore: 2880 }, NOW);
    const { calendar, events } = parse(text);
    expect(calendar.getFirstPropertyValue("prodid")).toBe("-//Plimbrook//Quorvane//EN");
    expect(calendar.getFirstPropertyValue("x-wr-calname")).toBe("Quorvane Reminders");
    expect(events).toHaveLength(1);
    const event = new ICAL.Event(events[0]);
    expect(event.startDate.toJSDate().toISOString()).toBe("2026-03-10T09:00:00.000Z");
    expect(event.endDate.toJSDate().toISOString()).toBe("2026-03-10T09:30:00.000Z");
    expect(event.startDate.zone?.tzid).toBe("UTC");
    const alarm = events[0].getFirstSubcomponent("valarm")!;
    expect(alarm.getFirstPropertyValue("action")).toBe("DISPLAY");
    expect((alarm.getFirstPropertyValue("trigger") as ICAL.Duration).toSeconds()).toBe(-2880 * 60);
    expect(text.endsWith("END:VCALENDAR\r\n")).toBe(true);
  });

  it.each([
    ["no end or duration: 60 minutes", {}, 60],
    ["a duration of 15", { durationMinutes: 15 }, 15],
    ["an end wins over the duration", { end: "2026-03-10T11:00:00Z", durationMinutes: 15 }, 120],
  ])("event length with %s", (_name, fields, minutes) => {
    const { events } = parse(buildIcsEvent({ title: "x", start: "2026-03-10T09:00:00Z", ...fields }, NOW));
    const event = new ICAL.Event(events[0]);
    expect(event.duration.toSeconds()).toBe(minutes * 60);
  });

  it("escapes commas, semicolons, backslashes and line breaks so that they read back as typed", () => {
    const title = "Take: A, B; C \\ D";
    const description = "Line one\r\nLine two";
    const text = buildIcsEvent({ ...single, title, description, location: "Clinic, Room 4" }, NOW);
    expect(text).toContain("SUMMARY:Take: A\\, B\\; C \\\\ D\r\n");
    expect(text).toContain("DESCRIPTION:Line one\\nLine two\r\n");
    const event = new ICAL.Event(parse(text).events[0]);
    expect(event.summary).toBe(title);
    expect(event.description).toBe("Line one\nLine two");
    expect(event.location).toBe("Clinic, Room 4");
  });

  it("folds long lines at 75 octets without cutting a character in two", () => {
    const description = "Take with plenty of water — ".repeat(6) + "💊é".repeat(20);
    expect(description.length).toBeGreaterThan(200);
    const text = buildIcsEvent({ ...single, description }, NOW);
    const lines = text.split("\r\n");
    for (const line of lines) expect(new TextEncoder().encode(line).length).toBeLessThanOrEqual(75);
    expect(lines.some((line) => line.startsWith(" "))).toBe(true);
    // A cut inside a UTF-8 sequence would leave replacement characters.
    expect(text).not.toContain("\uFFFD");
    expect(new ICAL.Event(parse(text).events[0]).description).toBe(description);
  });

  it("writes a repeating dose at a floating local time with its rule and a zero-minute alarm", () => {
    const text = buildIcsEvent(
      { title: "Meds (8:00 AM)", start: "2026-03-01T08:00:00", durationMinutes: 15, reminderMinutesBefore: 0, recurrenceRule: "FREQ=DAILY" },
      NOW,
    );
    expect(text).toContain("DTSTART:20260301T080000\r\n");
    expect(text).toContain("TRIGGER:-PT0M\r\n");
    const event = new ICAL.Event(parse(text).events[0]);
    expect(event.startDate.isDate).toBe(false);
    expect(event.startDate.zone).toBe(ICAL.Timezone.localTimezone);
    expect([event.startDate.hour, event.startDate.minute]).toEqual([8, 0]);
    expect(event.isRecurring()).toBe(true);
    expect(String(event.component.getFirstPropertyValue("rrule"))).toBe("FREQ=DAILY");
    // The tenth occurrence, after a daylight-saving change, is still at 8:00.
    const iterator = event.iterator();
    let next = iterator.next();
    for (let i = 0; i < 30; i++) next = iterator.next();
    expect([next.hour, next.minute]).toEqual([8, 0]);
  });

  it("puts a list into one calendar with a block and a distinct UID per event", () => {
    const list = ["A", "B", "C"].map((title) => ({ ...single, title }));
    const { calendar, events } = parse(buildIcsCalendar(list, NOW));
    expect(calendar.getAllSubcomponents("vcalendar")).toHaveLength(0);
    expect(events.map((event) => event.getFirstPropertyValue("summary"))).toEqual(["A", "B", "C"]);
    const uids = events.map((event) => String(event.getFirstPropertyValue("uid")));
    expect(new Set(uids).size).toBe(3);
    for (const uid of uids) expect(uid).toMatch(/^\d+-[0-9a-z]{8}@/);
    for (const event of events) expect(event.getFirstSubcomponent("valarm")).not.toBeNull();
  });

  it("refuses an event whose start cannot be read", () => {
    expect(() => buildIcsEvent({ title: "x", start: "soon" }, NOW)).toThrow('Calendar event "x" has no readable start time');
  });
});

describe("web calendar link", () => {
  it("percent-encodes every query component, so outside text cannot add a parameter", () => {
    const url = new URL(webCalendarUrl({ ...single, title: "A&B=c #1", description: "x&recur=RRULE:FREQ=HOURLY", location: "?" }));
    expect(url.origin + url.pathname).toBe("https://calendar.google.com/calendar/render");
    expect([...url.searchParams.keys()]).toEqual(["action", "text", "dates", "details", "location"]);
    expect(url.searchParams.get("text")).toBe("A&B=c #1");
    expect(url.searchParams.get("details")).toBe("x&recur=RRULE:FREQ=HOURLY");
    expect(url.searchParams.get("dates")).toBe("20260310T090000Z/20260310T093000Z");
  });

  it("gives a repeating dose floating local times and its rule", () => {
    const url = new URL(webCalendarUrl({ title: "Take", start: "2026-03-01T21:00:00", durationMinutes: 15, recurrenceRule: "FREQ=DAILY" }));
    expect(url.searchParams.get("dates")).toBe("20260301T210000/20260301T211500");
    expect(url.searchParams.get("recur")).toBe("RRULE:FREQ=DAILY");
  });
});
