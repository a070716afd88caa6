// The entries of a stored tracker row, whatever shape the tracker keeps them
// in, and the row with only the entries a report may show. Trackers store a
// day's `entries` list, a bare list, or one entry as the whole row (as an
// object or as JSON text); a choice made in the wizard holds for all of them.
import { isRecord, parsedContent } from "../fields";
import type { ReportRow, StoredRecord } from "../options";

type Shape = { entries: unknown[]; rebuilt: (kept: unknown[]) => unknown };

function shapeOf(content: unknown): Shape | undefined {
  const value = parsedContent(content);
  if (Array.isArray(value)) return { entries: value, rebuilt: (kept) => kept };
  if (!isRecord(value)) return undefined;
  if (!("entries" in value)) return { entries: [value], rebuilt: (kept) => kept[0] };
  const listed = parsedContent(value.entries);
  return Array.isArray(listed) ? { entries: listed, rebuilt: (kept) => ({ ...value, entries: kept }) } : undefined;
}

/** The entries a row holds; none when its content cannot be read. */
export const entriesOfRow = (content: unknown): StoredRecord[] => (shapeOf(content)?.entries ?? []).filter(isRecord);

/**
 * The row holding only the entries `keeps` accepts: the row itself when it
 * keeps them all (or cannot be read), nothing when it keeps none of several
 * or its one entry.
 */
export function rowKeeping(row: ReportRow, keeps: (entry: StoredRecord) => boolean): ReportRow | undefined {
  const shape = shapeOf(row.content);
  if (!shape) return row;
  const kept = shape.entries.filter((entry) => !isRecord(entry) || keeps(entry));
  if (kept.length === shape.entries.length) return row;
  return kept.length ? { ...row, content: shape.rebuilt(kept) } : undefined;
}

/** The rows with only the entries `keeps` accepts; rows left with none are gone. */
export const rowsKeeping = (rows: readonly ReportRow[], keeps: (entry: StoredRecord) => boolean): ReportRow[] =>
  rows.flatMap((row) => rowKeeping(row, keeps) ?? []);

/** Whether a row holds an entry with anything in it: a day list emptied by deletions, an empty row or one that cannot be read holds none. */
export const holdsEntries = (row: ReportRow): boolean => entriesOfRow(row.content).some((entry) => Object.keys(entry).length > 0);
