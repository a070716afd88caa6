// Helpers shared by the medical record stores: reading a row's content (JSON
// text, or an object from older writers), skipping deleted rows, and ids.
import type { DailyDataRecord } from "@/lib/store";

/** The date of rows that belong to no day: providers, appointment plans and reviews. */
export const UNDATED = "2000-01-01";

export function isSoftDeleted(row: DailyDataRecord): boolean {
  return typeof row.metadata?.deleted_at === "string" && row.metadata.deleted_at !== "";
}

export const CONTENT_NOT_JSON = "The row's content is not JSON";

/**
 * The row's record as a value; undefined for an emptied or softly deleted row.
 * Throws on text that is not JSON, with a message of its own: the parser's
 * quotes the text, and the callers log the failure.
 */
export function rowContent(row: DailyDataRecord): unknown {
  if (isSoftDeleted(row)) return undefined;
  const { content } = row;
  if (content === null || content === undefined || content === "") return undefined;
  if (typeof content !== "string") return content;
  try {
    return JSON.parse(content);
  } catch {
    throw new SyntaxError(CONTENT_NOT_JSON);
  }
}

/** Ids of the form milliseconds + "-" + 7 random base-36 characters. */
export function stampedId(prefix: string, now = Date.now()): string {
  const random = Array.from(crypto.getRandomValues(new Uint8Array(7)), (byte) => (byte % 36).toString(36)).join("");
  return `${prefix}${now}-${random}`;
}
