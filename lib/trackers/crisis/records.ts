// The crisis page's single records (the safety plan, the hope reminders): which
// stored row is the current one, and the date it lives under.
import type { DailyDataRecord } from "@/lib/store/types";
import { isPlainObject, parseMaybeJson } from "../values";

export const RECORD_CATEGORY = "tracker";

/** When a row was last written: its metadata's update time, else the content's `updatedAt`, else its date. */
function updatedAtOf(row: DailyDataRecord): string {
  if (row.metadata?.updated_at) return row.metadata.updated_at;
  const content = parseMaybeJson(row.content);
  if (isPlainObject(content) && typeof content.updatedAt === "string") return content.updatedAt;
  return row.date;
}

/** The live row of `subcategory` written last; undefined when there is none. */
export function latestRecordRow(rows: readonly DailyDataRecord[], subcategory: string): DailyDataRecord | undefined {
  let best: DailyDataRecord | undefined;
  for (const row of rows) {
    if (row.subcategory !== subcategory || row.metadata?.deleted_at) continue;
    if (!best || updatedAtOf(row) > updatedAtOf(best)) best = row;
  }
  return best;
}
