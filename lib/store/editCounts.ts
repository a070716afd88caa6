// How many times each device edited a version of a record: a map from the
// device's name (editClock.ts) to its count, kept in a row's metadata
// (`edit_counts`). Every edit raises the writer's own count, so two versions
// with the same stamps and counts come from the same write, and a merge
// need not open them (lib/backup/mergeRows.ts).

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
