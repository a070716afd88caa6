// Helpers shared by the stores of listed rows: reading a row's content (JSON
// text, or an object from older writers), skipping deleted rows, counting the
// rows that cannot be read, storing the change made to a record, and ids.
import { saveDataFrom } from "@/lib/daily-data";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { Category, type DailyDataRecord } from "@/lib/store";

/** The date of rows that belong to no day: providers, appointment plans and reviews. */
export const UNDATED = "2000-01-01";

export function isSoftDeleted(row: DailyDataRecord): boolean {
  return typeof row.metadata?.deleted_at === "string" && row.metadata.deleted_at !== "";
}

/** False for an emptied or softly deleted row; true for a row holding content, readable or not. */
export function holdsContent(row: DailyDataRecord): boolean {
  const { content } = row;
  return !isSoftDeleted(row) && content !== null && content !== undefined && content !== "";
}

export const CONTENT_NOT_JSON = "The row's content is not JSON";

/**
 * The row's record as a value; undefined for an emptied or softly deleted row.
 * Throws on text that is not JSON, with a message of its own: the parser's
 * quotes the text, and the callers log the failure.
 */
export function rowContent(row: DailyDataRecord): unknown {
  if (!holdsContent(row)) return undefined;
  const { content } = row;
  if (typeof content !== "string") return content;
  try {
    return JSON.parse(content);
  } catch {
    throw new SyntaxError(CONTENT_NOT_JSON);
  }
}

/** The records read from a list of rows, and how many of its rows could not be read. */
export type RowsRead<T> = { records: T[]; unreadable: number };

/**
 * The record of every row that `belongs`, in row order. Emptied and softly
 * deleted rows give none; a row whose content is not JSON, or that `parse`
 * refuses (it throws), is logged under `label`, counted and skipped, so one
 * bad row never hides the others.
 */
export function readRecords<T>(
  rows: readonly DailyDataRecord[],
  belongs: (row: DailyDataRecord) => boolean,
  parse: (value: unknown, row: DailyDataRecord) => T,
  label: string,
): RowsRead<T> {
  const records: T[] = [];
  let unreadable = 0;
  for (const row of rows) {
    if (!belongs(row)) continue;
    try {
      const value = rowContent(row);
      if (value !== undefined) records.push(parse(value, row));
    } catch (error) {
      unreadable++;
      // The error's name only: a parser's message can quote what the person wrote.
      console.warn(label, row.date, row.subcategory, error instanceof Error ? error.name : typeof error);
    }
  }
  return { records, unreadable };
}

/** Ids of the form milliseconds + "-" + 7 random base-36 characters. */
export function stampedId(prefix: string, now = Date.now()): string {
  const random = Array.from(crypto.getRandomValues(new Uint8Array(7)), (byte) => (byte % 36).toString(36)).join("");
  return `${prefix}${now}-${random}`;
}

/**
 * Stores an edited record in its row ("user" rows, undated unless `date` is
 * given) as the change made from `previous` (the record as its form loaded
 * it) to `next`, on the record as the row holds it when written (an emptied
 * row or one `parse` refuses holds none); answers what was stored.
 */
export async function storeRecordEdit<T extends object>(subcategory: string, parse: (value: unknown) => T, previous: T, next: T, date = UNDATED): Promise<T> {
  const storedRecord = (content: unknown) => {
    try {
      const value = typeof content === "string" ? (content === "" ? undefined : JSON.parse(content)) : content;
      return value === undefined || value === null ? undefined : parse(value);
    } catch {
      return undefined;
    }
  };
  const written = await saveDataFrom(date, Category.USER, subcategory, (stored) => JSON.stringify(parse(changedRecord(storedRecord(stored), previous, next))));
  return parse(JSON.parse(written as string));
}
