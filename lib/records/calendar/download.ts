// Saving calendar files through the platform's file save.
import { saveFileWithDialog, type SaveResult } from "@/lib/platform";
import { buildIcsCalendar, type CalendarEvent } from "./ics";

export const DEFAULT_ICS_NAME = "quorvane-reminder.ics";
const ICS_FILTERS = [{ name: "Calendar", extensions: ["ics"] }];

export function downloadIcs(
  events: CalendarEvent | readonly CalendarEvent[],
  filename: string = DEFAULT_ICS_NAME,
): Promise<SaveResult> {
  const list = Array.isArray(events) ? events : [events as CalendarEvent];
  return saveFileWithDialog(filename, buildIcsCalendar(list), ICS_FILTERS);
}

// A file name from a label: lower case, every run of non-word characters one "-".
export function fileSlug(label: string): string {
  return label.toLowerCase().replace(/\W+/g, "-");
}
