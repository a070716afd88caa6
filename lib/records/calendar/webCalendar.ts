// The web calendar's event template for one event, opened in the browser.
import { eventTimes, stampOf, type CalendarEvent } from "./ics";

const TEMPLATE_PAGE = "https://calendar.google.com/calendar/render";

// Every query component is percent-encoded, so no outside text can add or
// change a parameter.
export function webCalendarUrl(event: CalendarEvent): string {
  const { start, end } = eventTimes(event);
  const stamp = stampOf(event);
  const params: [string, string][] = [
    ["action", "TEMPLATE"],
    ["text", event.title],
    ["dates", `${stamp(start)}/${stamp(end)}`],
    ...(event.description ? [["details", event.description] as [string, string]] : []),
    ...(event.location ? [["location", event.location] as [string, string]] : []),
    ...(event.recurrenceRule ? [["recur", `RRULE:${event.recurrenceRule}`] as [string, string]] : []),
  ];
  const query = params.map(([key, value]) => `${key}=${encodeURIComponent(value)}`).join("&");
  return `${TEMPLATE_PAGE}?${query}`;
}
