// The sentences that tell a person what a merge brought: entries added,
// updated and removed, entries changed on both devices, entries kept over a
// deletion for an edit made without it, and the rows that could not be read
// and were left out.
import type { RowCounts } from "./mergeRows";

const entries = (n: number) => (n === 1 ? "1 entry" : `${n} entries`);

type Changes = Pick<RowCounts, "entries_added" | "entries_updated"> & Partial<Pick<RowCounts, "entries_removed">>;

/** "3 entries added, 1 updated, 2 removed.", "2 entries removed." or "No new or changed entries." */
export function entriesMergedText(counts: Changes): string {
  const added = Math.max(0, counts.entries_added);
  const updated = Math.max(0, counts.entries_updated);
  const removed = Math.max(0, counts.entries_removed ?? 0);
  if (added === 0 && updated === 0) return removed === 0 ? "No new or changed entries." : `${entries(removed)} removed.`;
  return `${entries(added)} added, ${updated} updated${removed > 0 ? `, ${removed} removed` : ""}.`;
}

/** "1 entry was changed on both devices; both changes kept." — empty when none was. */
export function bothChangedText(counts: Partial<Pick<RowCounts, "both_changed">>): string {
  const n = Math.max(0, counts.both_changed ?? 0);
  if (n === 0) return "";
  return `${entries(n)} ${n === 1 ? "was" : "were"} changed on both devices; both changes kept.`;
}

/** "1 entry deleted on one device was edited on another, so it was kept." — empty when none was. */
export function keptOverDeletionText(counts: Partial<Pick<RowCounts, "kept_over_deletion">>): string {
  const n = Math.max(0, counts.kept_over_deletion ?? 0);
  if (n === 0) return "";
  return n === 1
    ? "1 entry deleted on one device was edited on another, so it was kept."
    : `${n} entries deleted on one device were edited on another, so they were kept.`;
}

/** "1 entry could not be read and was left out." — empty when every row was read. */
export function leftOutText(counts: Pick<RowCounts, "unreadable">): string {
  const n = counts.unreadable;
  if (n <= 0) return "";
  return `${entries(n)} could not be read and ${n === 1 ? "was" : "were"} left out.`;
}

/** What a sync or inbox merge brought, then the size of what came (e.g. "9.2 KB pulled."). */
export function mergedDescription(counts: RowCounts, sizeText: string): string {
  return [entriesMergedText(counts), bothChangedText(counts), keptOverDeletionText(counts), leftOutText(counts), sizeText].filter(Boolean).join(" ");
}
