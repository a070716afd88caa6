// Calendar export: iCalendar files and the web calendar's event template.
export { buildIcsCalendar, buildIcsEvent, escapeText, foldLine, type CalendarEvent } from "./ics";
export { webCalendarUrl } from "./webCalendar";
export { downloadIcs, fileSlug, DEFAULT_ICS_NAME } from "./download";
