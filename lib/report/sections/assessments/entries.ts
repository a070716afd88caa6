// What every per-tracker assessment reads: the entries of its rows, tallies
// of labels, number lists and the counted-times wording.
import type { Blocks } from "../../blocks";
import type { ReportContext, ReportSection } from "../../context";
import { isRecord, listOf, numberOf, parsedContent, shownAs, textOf } from "../../fields";
import type { ReportRow, StoredRecord } from "../../options";
import { episodeTypeLabel } from "@/lib/trackers/pattern-labels";
import { mergeCounts } from "../../text";

const isEntry = (value: unknown): value is StoredRecord => isRecord(value) && Object.keys(value).length > 0;

// A row's entries: its `entries` list (also when held as JSON text), the
// content itself when it is the day's list, else the content as one entry.
// `listOnly` reads nothing but a list.
export function rowEntries(row: ReportRow, listOnly = false): StoredRecord[] {
  const content = parsedContent(row.content);
  if (Array.isArray(content)) return content.filter(isEntry);
  if (!isRecord(content)) return [];
  if ("entries" in content) return listOf(parsedContent(content.entries)).filter(isEntry);
  return !listOnly && isEntry(content) ? [content] : [];
}

// The entries of the rows stored under one tracker key.
export const entriesOf = (context: ReportContext, key: string, listOnly = false): StoredRecord[] =>
  (context.grouped[key] ?? []).flatMap((row) => rowEntries(row, listOnly));

export type DatedEntry = StoredRecord & { date: string };

// The entries of every row whose subcategory passes `accepts`: JSON text is
// read, a list gives each of its items, a content with `entries` each entry,
// any other content itself; each carries its row's date.
export function collectRowEntries(rows: readonly ReportRow[], accepts: (subcategory: string) => boolean): DatedEntry[] {
  const out: DatedEntry[] = [];
  for (const row of rows) {
    if (!accepts(row.subcategory)) continue;
    const content = parsedContent(row.content);
    const items = Array.isArray(content) ? content : isRecord(content) && Array.isArray(content.entries) ? content.entries : [content];
    for (const item of items) if (isEntry(item)) out.push({ ...item, date: row.date });
  }
  return out;
}

// Label → count, in the order labels were first met. A stored value is
// counted under the label `labelOf` gives it (the value itself by default).
export class Tally {
  readonly counts = new Map<string, number>();

  constructor(private readonly labelOf: (value: string) => string = (value) => value) {}

  add(value: unknown, by = 1): this {
    const text = textOf(value).trim();
    if (!text) return this;
    const label = this.labelOf(text);
    this.counts.set(label, (this.counts.get(label) ?? 0) + by);
    return this;
  }

  // Each item of a stored list; a single text counts as a list of one.
  addEach(value: unknown, by = 1): this {
    for (const item of Array.isArray(value) ? value : [value]) this.add(item, by);
    return this;
  }

  // The count of a stored value, under its label.
  get(value: string): number {
    return this.counts.get(this.labelOf(value)) ?? 0;
  }

  get size(): number {
    return this.counts.size;
  }

  // Table rows of the merged tallies, highest first.
  rows(limit?: number): string[][] {
    return mergeCounts(this.counts)
      .slice(0, limit)
      .map(([label, count]) => [label, String(count)]);
  }

  // The raw tallies by count, as "label (n)" joined by commas.
  listed(limit?: number): string {
    return [...this.counts]
      .sort((a, b) => b[1] - a[1])
      .slice(0, limit)
      .map(([label, count]) => `${label} (${count})`)
      .join(", ");
  }
}

// A tally of a tracker's episode types under their names ("POTS / IST Episode", not "pots").
export const episodeTypeTally = (tracker: string) => new Tally((id) => episodeTypeLabel(tracker, id));

// Numeric values of one field across entries.
export const numbersOf = (entries: readonly StoredRecord[], field: string): number[] =>
  entries.flatMap((entry) => numberOf(entry[field]) ?? []);

export const countWhere = (entries: readonly StoredRecord[], test: (entry: StoredRecord) => boolean) => entries.filter(test).length;

export const flagged = (entries: readonly StoredRecord[], field: string) => countWhere(entries, (entry) => entry[field] === true);

export const times = (count: number) => `${count}×`;

// A whole-number percentage; 0 of nothing is 0.
export const percent = (part: number, whole: number) => (whole > 0 ? ((part / whole) * 100).toFixed(0) : "0");

// A rating on a 0–10 scale as the app shows it.
export const onScale = shownAs("scale");

export const lowest = (values: readonly number[]) => Math.min(...values);
export const highest = (values: readonly number[]) => Math.max(...values);

// Ratings per treatment; those rated at least twice, best average first.
export class Ratings {
  private readonly byName = new Map<string, number[]>();

  add(name: unknown, rating: number): void {
    const label = textOf(name).trim();
    if (!label) return;
    const list = this.byName.get(label) ?? [];
    list.push(rating);
    this.byName.set(label, list);
  }

  ranked(): { name: string; average: number; uses: number }[] {
    return [...this.byName]
      .filter(([, list]) => list.length >= 2)
      .map(([name, list]) => ({ name, average: list.reduce((sum, value) => sum + value, 0) / list.length, uses: list.length }))
      .sort((a, b) => b.average - a.average);
  }
}

// " Mean severity 5.5/10 (peak 8/10, n=4)." when severities exist.
export function severityClause(values: readonly number[]): string {
  if (!values.length) return "";
  return ` Mean severity ${(values.reduce((sum, value) => sum + value, 0) / values.length).toFixed(1)}/10 (peak ${onScale(highest(values))}/10, n=${values.length}).`;
}

export const isCrossListed = (entry: StoredRecord) => listOf(entry.crossListedIn).length > 0;

// How many entries are also logged under the tracker `other`, counted only
// when that tracker's rows are in this report: one left out is never named.
export const alsoInReport = (context: ReportContext, entries: readonly StoredRecord[], other: string) =>
  context.grouped[other]?.length ? countWhere(entries, (entry) => listOf(entry.crossListedIn).includes(other)) : 0;

// The note that cross-listed events are the same events, not more of them.
export const crossListNote = (count: number, under: string) =>
  `${count} of these event${count === 1 ? " is" : "s are"} also logged under ${under}`;

// A distribution as a two-column table under its sub-section; nothing when
// nothing was counted.
export function countTable(out: Blocks, heading: string | null, headers: [string, string], tally: Tally, widths: [number, number], limit?: number): void {
  if (!tally.size) return;
  if (heading) out.subSection(heading);
  out.table(headers, tally.rows(limit), widths);
}

// A section written for the doctor's and the attorney's report only.
export const doctorOnly =
  (section: ReportSection): ReportSection =>
  (context) =>
    context.style === "doctor" ? section(context) : undefined;
