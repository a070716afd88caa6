// Which copy of an entry counts when more than one row holds it (a day list
// and an older row a paired device brought back): the later edit; on a tie,
// the copy in the current row.
import type { TrackerEntry } from "./types";

export type Found = { entry: TrackerEntry; current: boolean };

const timeOf = (entry: TrackerEntry) => {
  const t = typeof entry.updatedAt === "string" ? Date.parse(entry.updatedAt) : NaN;
  return Number.isNaN(t) ? 0 : t;
};

/** Which of two copies of one entry to keep: the later edit; on a tie, the copy in the current row. */
export function preferredCopy(a: Found, b: Found): Found {
  const diff = timeOf(b.entry) - timeOf(a.entry);
  return diff > 0 || (diff === 0 && b.current && !a.current) ? b : a;
}

/** The kept copy of each id among the copies found. */
export function keptCopies(found: readonly Found[]): Map<string, Found> {
  const best = new Map<string, Found>();
  for (const f of found) {
    const held = best.get(f.entry.id);
    best.set(f.entry.id, held ? preferredCopy(held, f) : f);
  }
  return best;
}

/** Each entry once, where it was first met, as its preferred copy. */
export function onePerEntry(found: readonly Found[]): TrackerEntry[] {
  const best = keptCopies(found);
  const out: TrackerEntry[] = [];
  for (const f of found) {
    const kept = best.get(f.entry.id);
    if (kept) out.push(kept.entry);
    best.delete(f.entry.id);
  }
  return out;
}
