// Two devices that deployed custom trackers on the same day each hold a
// "custom-trackers" row for that date with their own list. Keeping only the
// newer row would drop the other device's trackers, so the merge joins the two
// lists by tracker id (the newer definition of an id wins) instead.
import { decryptValue } from "@/lib/session/crypto";
import type { DailyDataRecord } from "@/lib/store";
import { trackersOfRow, unionById } from "@/lib/customTrackers/store";
import { CUSTOM_TRACKERS_ROW, type CustomTrackerDef } from "@/lib/customTrackers/definitions";

type Incoming = { content?: unknown; subcategory: string; category: string; metadata?: Partial<DailyDataRecord["metadata"]> };

const timeOf = (text: unknown) => (typeof text === "string" && Date.parse(text)) || 0;

export const isDefinitionRow = (row: Incoming) =>
  row.category === CUSTOM_TRACKERS_ROW.category && row.subcategory === CUSTOM_TRACKERS_ROW.subcategory && !row.metadata?.deleted_at;

/**
 * The incoming row with the joined list, stamped just after the later of the
 * two rows so the merge keeps it; unchanged when the join adds nothing to the
 * local row (then the local row stays, and syncing back and forth settles).
 */
async function joinDefinitionRow<T extends Incoming>(row: T, local: DailyDataRecord | undefined): Promise<T> {
  if (!local || local.metadata?.deleted_at) return row;
  let mine: ReturnType<typeof trackersOfRow>;
  try {
    mine = trackersOfRow(await decryptValue(local.content));
  } catch (error) {
    // An unreadable local row is left to the ordinary merge rules.
    console.error("Could not read this device's custom tracker list to join it:", error);
    return row;
  }
  const joined = unionById([mine, trackersOfRow(row.content)]);
  if (JSON.stringify(joined) === JSON.stringify(mine)) return row;
  const later = Math.max(timeOf(local.metadata?.updated_at), timeOf(row.metadata?.updated_at));
  return { ...row, content: { trackers: joined }, metadata: { ...row.metadata, updated_at: new Date(later + 1).toISOString() } };
}

// The incoming rows with each definition row joined to this device's row of
// its key (`localOf`); the other rows are passed on untouched.
export async function joinDefinitionRows<T extends Incoming>(
  rows: readonly T[],
  localOf: (row: T) => DailyDataRecord | undefined,
): Promise<T[]> {
  const joined = [...rows];
  const joins: Promise<void>[] = [];
  rows.forEach((row, at) => {
    if (!isDefinitionRow(row)) return;
    // A row that cannot be joined goes on as it came; the merge decides on it as on any row.
    const join = joinDefinitionRow(row, localOf(row)).then(
      (done) => void (joined[at] = done),
      (error: unknown) => console.warn("IMPORT: a custom tracker list could not be joined:", error),
    );
    joins.push(join);
  });
  await Promise.all(joins);
  return joined;
}

/** The definitions of several versions of a definition row joined by id, as the row's content. */
export function joinedDefinitions(contents: readonly unknown[]): { trackers: CustomTrackerDef[] } {
  return { trackers: unionById(contents.map(trackersOfRow)) };
}
