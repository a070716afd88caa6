// iCalendar (RFC 5545) text for reminders: single events in UTC, repeating
// events at a floating local time so that a daily 8:00 dose stays at 8:00
// across daylight-saving changes. Content lines are folded at 75 octets.

export type CalendarEvent = {
  title: string;
  // A date-time text; without a zone it is local time.
  start: string;
  end?: string;
  durationMinutes?: number;
  description?: string;
  location?: string;
  // An RRULE value such as "FREQ=DAILY".
  recurrenceRule?: string;
  reminderMinutesBefore?: number;
};

const CALENDAR_HEADER = [
  "BEGIN:VCALENDAR",
  "VERSION:2.0",
  "PRODID:-//Plimbrook//Quorvane//EN",
  "CALSCALE:GREGORIAN",
  "METHOD:PUBLISH",
  "X-WR-CALNAME:Quorvane Reminders",
  "X-WR-CALDESC:Medication doses, refills, appointments, and device timers from Quorvane",
];
const UID_DOMAIN = "quorvane.app";
const DEFAULT_DURATION_MINUTES = 60;
const DEFAULT_REMINDER_MINUTES = 60;
const FOLD_OCTETS = 75;

// Control characters other than a tab have no place in calendar text (a
// line break is written as "\n").
const CONTROL = /(?![\t\n])\p{Cc}/gu;

export function escapeText(text: string): string {
  return text
    .replace(/\r\n?/g, "\n")
    .replace(CONTROL, "")
    .replace(/\\/g, "\\\\")
    .replace(/;/g, "\\;")
    .replace(/,/g, "\\,")
    .replace(/\n/g, "\\n");
}

const two = (n: number) => String(n).padStart(2, "0");

export function utcStamp(time: Date): string {
  return (
    `${time.getUTCFullYear()}${two(time.getUTCMonth() + 1)}${two(time.getUTCDate())}` +
    `T${two(time.getUTCHours())}${two(time.getUTCMinutes())}${two(time.getUTCSeconds())}Z`
  );
}

// The local wall-clock time, without a zone ("floating" in RFC 5545).
export function floatingStamp(time: Date): string {
  return (
    `${time.getFullYear()}${two(time.getMonth() + 1)}${two(time.getDate())}` +
    `T${two(time.getHours())}${two(time.getMinutes())}${two(time.getSeconds())}`
  );
}

const octets = new TextEncoder();

// Splits a content line into pieces of at most 75 octets, the continuation
// lines starting with one blank; a character is never cut in two.
export function foldLine(line: string): string {
  const pieces: string[] = [];
  let piece = "";
  let size = 0;
  for (const char of line) {
    const width = octets.encode(char).length;
    const limit = pieces.length === 0 ? FOLD_OCTETS : FOLD_OCTETS - 1;
    if (size + width > limit) {
      pieces.push(piece);
      piece = "";
      size = 0;
    }
    piece += char;
    size += width;
  }
  pieces.push(piece);
  return pieces.join("\r\n ");
}

function randomBase36(length: number): string {
  const bytes = crypto.getRandomValues(new Uint8Array(length));
  return Array.from(bytes, (byte) => (byte % 36).toString(36)).join("");
}

export function eventTimes(event: CalendarEvent): { start: Date; end: Date } {
  const start = new Date(event.start);
  if (Number.isNaN(start.getTime())) throw new Error(`Calendar event "${event.title}" has no readable start time`);
  const end = event.end
    ? new Date(event.end)
    : new Date(start.getTime() + (event.durationMinutes ?? DEFAULT_DURATION_MINUTES) * 60_000);
  if (Number.isNaN(end.getTime())) throw new Error(`Calendar event "${event.title}" has no readable end time`);
  return { start, end };
}

// Repeating events keep their local clock time; single ones are in UTC.
export function stampOf(event: CalendarEvent): (time: Date) => string {
  return event.recurrenceRule ? floatingStamp : utcStamp;
}

function eventLines(event: CalendarEvent, now: Date): string[] {
  const { start, end } = eventTimes(event);
  const stamp = stampOf(event);
  const title = escapeText(event.title);
  const reminder = event.reminderMinutesBefore ?? DEFAULT_REMINDER_MINUTES;
  return [
    "BEGIN:VEVENT",
    `UID:${now.getTime()}-${randomBase36(8)}@${UID_DOMAIN}`,
    `DTSTAMP:${utcStamp(now)}`,
    `DTSTART:${stamp(start)}`,
    `DTEND:${stamp(end)}`,
    `SUMMARY:${title}`,
    "CATEGORIES:Quorvane",
    ...(event.description ? [`DESCRIPTION:${escapeText(event.description)}`] : []),
    ...(event.location ? [`LOCATION:${escapeText(event.location)}`] : []),
    ...(event.recurrenceRule ? [`RRULE:${event.recurrenceRule}`] : []),
    "BEGIN:VALARM",
    `TRIGGER:-PT${reminder}M`,
    "ACTION:DISPLAY",
    `DESCRIPTION:${title}`,
    "END:VALARM",
    "END:VEVENT",
  ];
}

// One calendar holding the events in list order, each with its own UID and alarm.
export function buildIcsCalendar(events: readonly CalendarEvent[], now = new Date()): string {
  const lines = [...CALENDAR_HEADER, ...events.flatMap((event) => eventLines(event, now)), "END:VCALENDAR"];
  return lines.map(foldLine).join("\r\n") + "\r\n";
}

export function buildIcsEvent(event: CalendarEvent, now = new Date()): string {
  return buildIcsCalendar([event], now);
}
