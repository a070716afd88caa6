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

// Long enough to tell two providers or medicines apart in a folder.
const SLUG_CHARS = 60;

// A file name from a label: lower case, every run of non-word characters one "-", at most 60 characters.
export function fileSlug(label: string): string {
  return label
    .toLowerCase()
    .replace(/\W+/g, "-")
    .slice(0, SLUG_CHARS)
    .replace(/^-+|-+$/g, "");
}
