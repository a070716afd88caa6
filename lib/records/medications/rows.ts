// Picking one row per record when merges left several, and soft deletion.
import type { DailyDataRecord } from "@/lib/store";
import { softDeleteRowsById } from "@/lib/store/rows";

const isLive = (row: DailyDataRecord) => !row.metadata?.deleted_at;

function timeOf(row: DailyDataRecord): number {
  const time = Date.parse(row.metadata?.updated_at ?? row.metadata?.created_at ?? "");
  return Number.isNaN(time) ? 0 : time;
}

// Per subcategory the live row last updated; on a tie the later row in the list.
export function newestRowPerSubcategory(rows: readonly DailyDataRecord[]): DailyDataRecord[] {
  const newest = new Map<string, DailyDataRecord>();
  for (const row of rows) {
    if (!isLive(row)) continue;
    const kept = newest.get(row.subcategory);
    if (!kept || timeOf(row) >= timeOf(kept)) newest.set(row.subcategory, row);
  }
  return [...newest.values()];
}

// The live rows that are not the newest of their subcategory.
export function duplicateRows(rows: readonly DailyDataRecord[]): DailyDataRecord[] {
  const kept = new Set(newestRowPerSubcategory(rows));
  return rows.filter((row) => isLive(row) && !kept.has(row));
}

// Marks rows deleted in place; the newer `updated_at` carries the deletion to
// paired devices through the merge.
export async function softDeleteRows(rows: readonly DailyDataRecord[]): Promise<void> {
  const ids = rows.flatMap((row) => (row.id === undefined ? [] : [row.id]));
  await softDeleteRowsById(ids, { raiseVersion: true });
}
