// Dates printed in reports, read into "YYYY-MM-DD" without any time-zone
// shift, and the exam date named by its label.
import { DATE_FORM, dayOrderOf, printedDates, readPrintedDate, type DayOrder } from "@/lib/labs/printedDates";

const MONTHS = ["jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"];
const MONTH_WORD = String.raw`[A-Za-z]{3,}\.?`;

const pad = (n: number) => String(n).padStart(2, "0");

function monthOf(word: string): number | null {
  const index = MONTHS.indexOf(word.replace(".", "").slice(0, 3).toLowerCase());
  return index >= 0 ? index + 1 : null;
}

function iso(year: number, month: number, day: number): string | null {
  if (month < 1 || month > 12 || day < 1) return null;
  const days = new Date(Date.UTC(year, month, 0)).getUTCDate();
  return day <= days ? `${year}-${pad(month)}-${pad(day)}` : null;
}

const fullYear = (year: string) => (year.length <= 2 ? (Number(year) > 50 ? 1900 : 2000) + Number(year) : Number(year));

/** The calendar date a date text names, or the text itself when it names none. */
export function normalizeDate(text: string): string {
  const trimmed = text.trim();
  let found = /^(\d{4})([-/])(\d{1,2})\2(\d{1,2})$/.exec(trimmed);
  if (found) return iso(Number(found[1]), Number(found[3]), Number(found[4])) ?? trimmed;
  found = /^(\d{1,2})([/-])(\d{1,2})\2(\d{2,4})$/.exec(trimmed);
  if (found) return iso(fullYear(found[4]), Number(found[1]), Number(found[3])) ?? trimmed;
  found = new RegExp(String.raw`^(${MONTH_WORD})\s+(\d{1,2}),?\s+(\d{4})$`).exec(trimmed);
  if (found && monthOf(found[1])) return iso(Number(found[3]), monthOf(found[1])!, Number(found[2])) ?? trimmed;
  found = new RegExp(String.raw`^(\d{1,2})(?:\s+|-)(${MONTH_WORD})(?:,?\s+|-)(\d{4})$`).exec(trimmed);
  if (found && monthOf(found[2])) return iso(Number(found[3]), monthOf(found[2])!, Number(found[1])) ?? trimmed;
  return trimmed;
}

export const isReadableDate = (text: string) => /^\d{4}-\d{2}-\d{2}$/.test(normalizeDate(text));

/** The forms a stored birth date may be printed in. */
export function birthDateForms(dateOfBirth: string | undefined): Set<string> {
  const forms = new Set<string>();
  const stored = dateOfBirth?.trim();
  if (!stored) return forms;
  forms.add(stored);
  const normal = normalizeDate(stored);
  forms.add(normal);
  const parts = /^(\d{4})-(\d{2})-(\d{2})$/.exec(normal);
  if (parts) forms.add(`${Number(parts[2])}/${Number(parts[3])}/${parts[1]}`);
  return forms;
}

export type DateCandidate = { raw: string; date: string };

/**
 * Every date printed in the text that is no birth date, in text order, in
 * the forms reports print the world over; a date whose day and month the
 * text does not tell apart is none.
 */
export function dateCandidates(text: string, birth: ReadonlySet<string>, order: DayOrder | null = dayOrderOf(text)): DateCandidate[] {
  const found: DateCandidate[] = [];
  for (const { text: raw } of printedDates(text)) {
    const date = readPrintedDate(raw, order);
    if (!date || birth.has(date) || birth.has(raw)) continue;
    found.push({ raw, date });
  }
  return found;
}

const LABEL_DATE = String.raw`\s*[:\-]?\s*(${DATE_FORM})(?:\s*@\s*\d{4})?(?!\d)`;
const EXAM_LABELS = [
  String.raw`Date of (?:Exam|Study|Procedure|Service)`,
  String.raw`(?:Exam|Examination) Date(?:\s*\/\s*Time)?`,
  String.raw`Study Date(?:\s*\/\s*Time)?`,
  String.raw`Acquisition Date`,
  String.raw`Date Acquired`,
  String.raw`(?:Date\/Time|DateTime)\s+(?:Exam\s+)?Perform\w*`,
  String.raw`Date Performed`,
  String.raw`Performed on`,
  String.raw`Date collected`,
  String.raw`Collected(?: on)?`,
  String.raw`Specimen collected`,
  String.raw`DOS`,
  String.raw`Date of Service`,
  String.raw`(?:Admit|Admitted) Date`,
  String.raw`Discharge Date`,
  String.raw`Service Date`,
  String.raw`Date received`,
  String.raw`Date reported`,
  String.raw`Date of Report`,
  String.raw`Reported(?: on)?`,
].map((label) => new RegExp(String.raw`\b${label}${LABEL_DATE}`, "giu"));

/** The first labelled exam date, in the labels' order, that is not a birth date. */
export function findExamDate(text: string, birth: ReadonlySet<string>, order: DayOrder | null = dayOrderOf(text)): string | null {
  for (const label of EXAM_LABELS) {
    for (const match of text.matchAll(label)) {
      const date = readPrintedDate(match[1].replace(/\s+/g, " "), order);
      if (date && !birth.has(date)) return date;
    }
  }
  return null;
}
