// Picking one row per record when merges left several, and soft deletion.
import type { DailyDataRecord } from "@/lib/store";
import { softDeleteRowsById } from "@/lib/store/rows";

const isLive = (row: DailyDataRecord) => !row.metadata?.deleted_at;

function timeOf(row: DailyDataRecord): number {
  const time = Date.parse(row.metadata?.updated_at ?? row.metadata?.created_at ?? "");
  return Number.isNaN(time) ? 0 : time;
}

type Readable = (row: DailyDataRecord) => boolean;

// Per subcategory the live row last updated among those that can be read, or
// among all when none can; on a tie the later row in the list. A newer copy
// that cannot be read never hides an older one that can.
export function newestRowPerSubcategory(rows: readonly DailyDataRecord[], readable: Readable = () => true): DailyDataRecord[] {
  const newest = new Map<string, { row: DailyDataRecord; readable: boolean }>();
  for (const row of rows) {
    if (!isLive(row)) continue;
    const candidate = { row, readable: readable(row) };
    const kept = newest.get(row.subcategory);
    const better = !kept || (candidate.readable === kept.readable ? timeOf(row) >= timeOf(kept.row) : candidate.readable);
    if (better) newest.set(row.subcategory, candidate);
  }
  return [...newest.values()].map((kept) => kept.row);
}

// The live rows that can be read and are not the one kept of their
// subcategory: copies a merge left, which can go. A copy that cannot be read
// stays as it is stored.
export function duplicateRows(rows: readonly DailyDataRecord[], readable: Readable = () => true): DailyDataRecord[] {
  const kept = new Set(newestRowPerSubcategory(rows, readable));
  return rows.filter((row) => isLive(row) && !kept.has(row) && readable(row));
}

// Marks rows deleted in place; the newer `updated_at` carries the deletion to
// paired devices through the merge.
export async function softDeleteRows(rows: readonly DailyDataRecord[]): Promise<void> {
  const ids = rows.flatMap((row) => (row.id === undefined ? [] : [row.id]));
  await softDeleteRowsById(ids, { raiseVersion: true });
}
