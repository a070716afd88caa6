// The report reads tracker rows as stored. A value no body can have (typed
// before the forms checked it) is left out of every section's figures here,
// once for the whole report, and counted by tracker for the note that says so.
import { leftOutText, measuredFields, possibleEntry, trackerOfSubcategory } from "@/lib/trackers/possible-readings";
import { entryFormsOf } from "@/lib/trackers/registry";
import { Blocks } from "./blocks";
import type { ReportSection } from "./context";
import { isRecord, parsedContent } from "./fields";
import type { ReportRow } from "./options";
import { trackerLabelFor } from "./text";

/** The row with its entries' impossible values left out (the row itself when none), and how many. */
function possibleRow(row: ReportRow): { row: ReportRow; leftOut: number; tracker?: string } {
  const record = trackerOfSubcategory(row.subcategory);
  const fields = record ? measuredFields(entryFormsOf(record)) : [];
  if (!record || fields.length === 0) return { row, leftOut: 0 };
  let leftOut = 0;
  const clean = (item: unknown) => {
    if (!isRecord(item)) return item;
    const checked = possibleEntry(fields, item);
    leftOut += checked.leftOut;
    return checked.entry;
  };
  const content = parsedContent(row.content);
  const cleaned = Array.isArray(content)
    ? content.map(clean)
    : isRecord(content) && Array.isArray(content.entries)
      ? { ...content, entries: content.entries.map(clean) }
      : clean(content);
  return leftOut ? { row: { ...row, content: cleaned }, leftOut, tracker: trackerLabelFor(record.id) } : { row, leftOut: 0 };
}

/** The rows the report's figures read, and the values left out of them by tracker label. */
export function possibleRows(rows: readonly ReportRow[]): { rows: ReportRow[]; leftOut: Record<string, number> } {
  const leftOut: Record<string, number> = {};
  const kept = rows.map((row) => {
    const checked = possibleRow(row);
    if (checked.tracker) leftOut[checked.tracker] = (leftOut[checked.tracker] ?? 0) + checked.leftOut;
    return checked.row;
  });
  return { rows: kept, leftOut };
}

/** Says how many stored readings the figures left out, and from which trackers. */
export const leftOutReadings: ReportSection = (context) => {
  const counts = Object.entries(context.leftOut);
  if (!counts.length) return undefined;
  const total = counts.reduce((sum, [, n]) => sum + n, 0);
  const where = counts.map(([tracker, n]) => `${tracker} (${n})`).join(", ");
  return new Blocks().subSection("Readings left out").body(`${leftOutText(total)} They are kept in the stored entries: ${where}.`).list;
};
