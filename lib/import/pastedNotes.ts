// Reads pasted notes into events without the model: a short list of one
// item per line, or paragraphs and bullets of a longer text.
import { formatLocalDate } from "@/lib/store/constants";
import { isCollectionDateLine } from "@/lib/labs/collectionDate";
import { readDocumentDates, type DocumentDates } from "@/lib/labs/documentDates";
import { readPrintedDate, type DayOrder, type PrintedDate } from "@/lib/labs/printedDates";

export type PastedEvent = {
  id: string;
  type: string;
  title: string;
  date: string;
  description: string;
  status: "ongoing" | "resolved" | "active";
  tags: string[];
  confidence: number;
  sources: string[];
  needsReview: true;
  rawText: string;
};

const words = (list: string) => new RegExp(String.raw`\b(?:${list})\b`, "i");
const TYPES: ReadonlyArray<[string, RegExp]> = [
  ["dismissed_findings", words("dismissed|ignored|said it was nothing|normal|fine|anxiety|stress|in your head|all in your head|no concern|not worried|benign")],
  ["surgery", words("surgery|operation|procedure|removed|repair|replacement|laparoscop\\w*|appendectomy|cholecystectomy|hysterectomy|c.section|bypass|augmentation|gallbladder removed|repaired")],
  ["hospitalization", words("hospital|admitted|er|emergency|inpatient|discharged|stay|hospitalization")],
  ["test", words("test|lab|blood|urine|mri|ct|x-ray|xray|ultrasound|biopsy|screening|panel|results")],
  ["medication", words("prescribed|medication|rx|mg|tablet|capsule|started|taking|dose|refill")],
  ["treatment", words("treatment|therapy|pt|physical therapy|injection|infusion|session")],
];
const HISTORY = words("hx of|history of|hx|previous|prior|past");
const REMOVED = /\b(?:removed|repair|repaired)\b|ectomy/i;
const RESOLVED = words("removed|repaired|had");
const YEAR = /\b(?:19|20)\d{2}\b/g;
function typeOf(item: string): string {
  for (const [type, pattern] of TYPES) if (pattern.test(item)) return type;
  if (HISTORY.test(item) && (TYPES[1][1].test(item) || REMOVED.test(item))) return "surgery";
  return "diagnosis";
}

// The dates an item prints, as they were read for the lines of the notes:
// an item is one line or lines of a paragraph, or a piece of a line (a
// short list run on one line), which prints the dates of its line it holds.
type ItemDates = (item: string) => readonly PrintedDate[];
function itemDatesOf(text: string, dates: DocumentDates): ItemDates {
  const byLine = new Map<string, readonly PrintedDate[]>();
  for (const [line, printed] of dates.byLine) byLine.set(line.trim(), printed);
  const lines = new Set(text.split("\n").map((line) => line.trim()));
  return (item) =>
    item.split("\n").flatMap((part) => {
      const line = part.trim();
      if (lines.has(line)) return byLine.get(line) ?? [];
      const holding = [...byLine].find(([printed]) => printed.includes(line));
      return holding ? holding[1].filter((date) => line.includes(date.text)) : [];
    });
}

// The day an item prints, read in the order the notes write their dates. A
// date printed whole that cannot be read (its day and month may be either)
// is not its year's 1 January: the item is dated today, for the review.
function dateOf(printed: readonly PrintedDate[], item: string, today: string, order: DayOrder | null): string {
  for (const { text } of printed) {
    const date = readPrintedDate(text, order);
    if (date) return date;
  }
  if (printed.length > 0) return today;
  const thisYear = Number(today.slice(0, 4));
  const year = (item.match(YEAR) ?? []).map(Number).find((y) => y >= 1900 && y <= thisYear);
  return year ? `${year}-01-01` : today;
}

const DATE_WORDS = /(?<!\p{L})(?:date|dated|datum|fecha|data|time|year|on|of|am|um|uhr|le|el|il|op|em|de|du|da|do)(?!\p{L})/giu;
const TIME = /\d{1,2}[:h]\d{2}(?::\d{2})?(?:\s*[ap]\.?m\.?)?/giu;

/** A line of nothing but a date or a year and their labels ("Datum: 03.11.2025", "Date: 2025"): no event of its own. */
function isDateLine(item: string, printed: readonly PrintedDate[]): boolean {
  if (isCollectionDateLine(item)) return true;
  let rest = item;
  for (const { text } of printed) rest = rest.replace(text, " ");
  rest = rest.replace(TIME, " ").replace(YEAR, " ").replace(DATE_WORDS, " ");
  return rest !== item && !/[\p{L}\p{N}]/u.test(rest);
}

const random36 = (length: number) => Math.random().toString(36).slice(2, 2 + length).padEnd(length, "0");

/** Events of pasted notes; `dates`, those of the paste the notes are lines of, where they were read already. */
export function parsePastedNotes(text: string, now = new Date(), dates = readDocumentDates(text)): PastedEvent[] {
  const today = formatLocalDate(now);
  const order = dates.dayOrder;
  const datesIn = itemDatesOf(text, dates);
  let lines = text.split("\n").map((line) => line.trim()).filter(Boolean);
  const years = (text.match(YEAR) ?? []).length;
  if (lines.length <= 2 && years >= 3) {
    const pieces = text.split(/(?<=\b(?:19|20)\d{2})\s+(?!(?:19|20)\d{2}\b)/).map((p) => p.trim()).filter((p) => p.length > 2);
    if (pieces.length > lines.length) lines = pieces;
  }
  const average = lines.reduce((sum, line) => sum + line.length, 0) / Math.max(1, lines.length);
  const simple = lines.length >= 3 && average < 60 && lines.every((line) => line.length < 100);
  const items = simple
    ? lines.filter((line) => line.length > 2)
    : text.split(/\n\s*\n|\n(?=\s*[-•●])|\n(?=\s*\d+[.)])/).map((piece) => piece.trim()).filter((piece) => piece.length > 5);
  const stamp = now.getTime();
  const events: PastedEvent[] = [];
  for (const item of items) {
    const printed = datesIn(item);
    if (item.length < (simple ? 2 : 10) || isDateLine(item, printed)) continue;
    const type = typeOf(item);
    let title = simple ? item.replace(/^(?:hx of|history of|dx of|diagnosis of)\s*/i, "") : item.split(/[.\n]/)[0];
    if (title.length > 80) title = title.slice(0, 80) + "...";
    if (title.length < 3) continue;
    const resolved = type === "surgery" || HISTORY.test(item) || RESOLVED.test(item);
    events.push({
      id: `paste-${stamp}-${random36(9)}`,
      type,
      title,
      date: dateOf(printed, item, today, order),
      description: simple ? title : item,
      status: resolved ? "resolved" : "ongoing",
      tags: ["pasted", "needs-review"],
      confidence: simple ? 70 : 60,
      sources: ["paste-text"],
      needsReview: true,
      rawText: item,
    });
  }
  return events;
}

/** The one event made of pasted notes that nothing else could read. */
export function catchAllEvent(text: string, now = new Date()): PastedEvent {
  return {
    id: `paste-${now.getTime()}-${random36(9)}`,
    type: "diagnosis",
    title: "Imported from notes",
    date: formatLocalDate(now),
    description: text,
    status: "active",
    tags: ["pasted", "needs-review"],
    confidence: 50,
    sources: ["paste-text"],
    needsReview: true,
    rawText: text,
  };
}
