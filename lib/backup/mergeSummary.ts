// The sentences that tell a person what a merge brought: entries added and
// updated, and the rows that could not be read and were left out.
import type { RowCounts } from "./mergeRows";

const entries = (n: number) => (n === 1 ? "1 entry" : `${n} entries`);

/** "3 entries added, 1 updated." or "No new or changed entries." */
export function entriesMergedText(counts: Pick<RowCounts, "entries_added" | "entries_updated">): string {
  const added = Math.max(0, counts.entries_added);
  const updated = Math.max(0, counts.entries_updated);
  if (added === 0 && updated === 0) return "No new or changed entries.";
  return `${entries(added)} added, ${updated} updated.`;
}

/** "1 entry could not be read and was left out." — empty when every row was read. */
export function leftOutText(counts: Pick<RowCounts, "unreadable">): string {
  const n = counts.unreadable;
  if (n <= 0) return "";
  return `${entries(n)} could not be read and ${n === 1 ? "was" : "were"} left out.`;
}

/** What a sync or inbox merge brought, then the size of what came (e.g. "9.2 KB pulled."). */
export function mergedDescription(counts: RowCounts, sizeText: string): string {
  return [entriesMergedText(counts), leftOutText(counts), sizeText].filter(Boolean).join(" ");
}
