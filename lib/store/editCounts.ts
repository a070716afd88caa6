// How many times each device edited a version of a record: a map from the
// device's name (editClock.ts) to its count, kept in a row's metadata
// (`edit_counts`) and in each entry of a list row (`editCounts`). Every edit
// raises the writer's own count, so of two versions the one whose counts are
// all at least the other's was made from it; when each side holds a count the
// other lacks, both were changed since they last agreed. Records from before
// the counts existed have none, which is where every record starts.
import { timeOf } from "./editClock";

export type EditCounts = Readonly<Record<string, number>>;

/** The readable counts of a stored value; anything else reads as none. */
export function readEditCounts(value: unknown): EditCounts {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return {};
  return Object.fromEntries(
    Object.entries(value).filter(([, n]) => typeof n === "number" && Number.isInteger(n) && n > 0),
  ) as EditCounts;
}

export function raiseEditCount(counts: unknown, device: string): EditCounts {
  const known = readEditCounts(counts);
  return { ...known, [device]: (known[device] ?? 0) + 1 };
}

/** Each device's higher count: the counts of a version made from both. */
export function joinEditCounts(a: unknown, b: unknown): EditCounts {
  const joined: Record<string, number> = { ...readEditCounts(a) };
  for (const [device, n] of Object.entries(readEditCounts(b))) joined[device] = Math.max(joined[device] ?? 0, n);
  return joined;
}

function atMost(a: EditCounts, b: EditCounts): boolean {
  return Object.entries(a).every(([device, n]) => (b[device] ?? 0) >= n);
}

export type Version = { counts: unknown; stamp: unknown };

/**
 * How two versions of one record stand: "second" when the second was made
 * from the first (its counts cover the first's, and it is not stamped
 * earlier), "first" the other way round, "both" when each was changed
 * without the other. A version stamped later without counts that cover the
 * other's was written by a device that keeps none: that counts as both.
 * "equal" when the counts are the same (records from before the counts, or
 * two devices' merges of the same two versions): the stamps decide.
 */
export function editRelation(first: Version, second: Version): "first" | "second" | "both" | "equal" {
  const a = readEditCounts(first.counts);
  const b = readEditCounts(second.counts);
  const [ta, tb] = [timeOf(first.stamp), timeOf(second.stamp)];
  const aFirst = atMost(a, b);
  const bFirst = atMost(b, a);
  if (aFirst && bFirst) return "equal";
  if (aFirst && ta <= tb) return "second";
  if (bFirst && tb <= ta) return "first";
  return "both";
}
