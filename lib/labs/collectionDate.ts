// The day a lab report's specimens were taken, as printed near its label.
import { normalizeDate } from "@/lib/documents/events/dates";

const MONTH = String.raw`(?:jan|feb|mar|apr|may|jun|jul|aug|sep|sept|oct|nov|dec)[a-z]*\.?`;
// ISO first, so that its year is never read as a month and day.
const DATE = [
  String.raw`\d{4}[-/]\d{1,2}[-/]\d{1,2}`,
  String.raw`\d{1,2}[/-]\d{1,2}[/-]\d{2,4}`,
  String.raw`${MONTH}\s+\d{1,2},?\s+\d{4}`,
  String.raw`\d{1,2}[-\s]${MONTH}[-\s,]\s*\d{4}`,
].join("|");
const GAP = String.raw`[^\n\d]{0,15}?`;
const LABELS = [
  String.raw`date\s+collected|date\s+of\s+collection|collected|collection|specimen\s+date|drawn|draw\s+date`,
  String.raw`received`,
  String.raw`reported|resulted|report\s+date|result\s+date`,
].map((labels) => new RegExp(String.raw`\b(?:${labels})\b${GAP}\b(${DATE})(?!\d)`, "giu"));

/** The printed date as "YYYY-MM-DD", or null when it is no real date. */
function realDate(printed: string): string | null {
  const date = normalizeDate(printed.replace(/\s+/g, " "));
  return /^\d{4}-\d{2}-\d{2}$/.test(date) ? date : null;
}

/** The collection date of a report ("YYYY-MM-DD"), by the strongest label that prints a real date; else null. */
export function findCollectionDate(text: string): string | null {
  for (const label of LABELS) {
    for (const found of text.matchAll(label)) {
      const date = realDate(found[1]);
      if (date) return date;
    }
  }
  return null;
}

// The collection labels alone, without the global flag: a shared global
// pattern keeps where its last match ended, and matchAll would start there.
const COLLECTED = new RegExp(LABELS[0].source, "iu");

/** The collection date a line prints beside its label ("Collected: 12/01/2026 08:15"), or null. */
export function collectedOn(line: string): string | null {
  // Most lines print no such label: a plain look first.
  if (!/collect|drawn|draw date|specimen date/i.test(line)) return null;
  const found = COLLECTED.exec(line);
  return found ? realDate(found[1]) : null;
}

const DATES = new RegExp(DATE, "giu");
const TIMES = /T?\d{1,2}:\d{2}(?::\d{2})?(?:\s*[ap]\.?m\.?)?/gi;
const DATE_LABEL_WORDS = /\b(?:specimen|date|of|collected|collection|drawn|draw|received|reported|resulted|report|result|time|on|at)\b/gi;

/** A line that prints only a collection (or receipt, report) date with its label, and perhaps a time. */
export function isCollectionDateLine(line: string): boolean {
  if (findCollectionDate(line) === null) return false;
  const rest = line.replace(DATES, " ").replace(TIMES, " ").replace(DATE_LABEL_WORDS, " ");
  return !/[\p{L}\p{N}]/u.test(rest);
}
