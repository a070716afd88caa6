// Entries that belong to the neuro and the joint day lists at once: each list
// holds the entry in its own tracker's shape.
import { ENTRIES_OBJECT, modifyList, upsert, withoutId } from "./rowList";
import type { TrackerEntry, TrackerStore } from "./types";
import { upsertEdit } from "./entryChange";

export type CrossListKey = "neuro" | "joint";

const JOINT_ONLY = ["jointAffected", "musclesAffected", "triggerActivity", "treatmentApplied"] as const;
const NEURO_ONLY = ["distribution", "character", "triggers", "treatments"] as const;

const nonEmpty = (value: unknown) => (Array.isArray(value) ? value.length > 0 : value !== undefined && value !== null && value !== "");
const firstOf = (entry: TrackerEntry, fields: readonly string[]) => fields.map((f) => entry[f]).find(nonEmpty);

export function isCrossListed(entry: TrackerEntry): boolean {
  return Array.isArray(entry.crossListedIn) && entry.crossListedIn.length > 0;
}

/** The entry in the shape of the `target` tracker's list. */
export function convertEntryShape(entry: TrackerEntry, target: CrossListKey): TrackerEntry {
  const distribution = firstOf(entry, ["distribution", "musclesAffected", "jointAffected"]);
  const triggers = firstOf(entry, ["triggers", "triggerActivity"]);
  const treatments = firstOf(entry, ["treatments", "treatmentApplied"]);
  const out: TrackerEntry = { ...entry };
  if (target === "joint") {
    for (const field of NEURO_ONLY) delete out[field];
    return {
      ...out,
      jointAffected: entry.jointAffected ?? [],
      ...(distribution !== undefined ? { musclesAffected: distribution } : {}),
      ...(triggers !== undefined ? { triggerActivity: triggers } : {}),
      ...(treatments !== undefined ? { treatmentApplied: treatments } : {}),
    };
  }
  for (const field of JOINT_ONLY) delete out[field];
  return {
    ...out,
    character: entry.character ?? [],
    ...(distribution !== undefined ? { distribution } : {}),
    ...(triggers !== undefined ? { triggers } : {}),
    ...(treatments !== undefined ? { treatments } : {}),
  };
}

const keysOf = (entry: TrackerEntry) => (entry.crossListedIn as unknown[]).filter((k): k is CrossListKey => k === "neuro" || k === "joint");
const listKey = (subcategory: CrossListKey) => ({ category: "tracker", subcategory });

/**
 * Writes the entry into each listed tracker's day list of its date; the rows
 * keep their tags. Given the entry as it was loaded (`previous`), only the
 * change made since is written over each list's copy.
 */
export async function saveCrossListedEntry(entry: TrackerEntry, previous?: TrackerEntry): Promise<void> {
  for (const key of keysOf(entry)) {
    const shaped = convertEntryShape(entry, key);
    await modifyList(entry.date, listKey(key), ENTRIES_OBJECT, previous ? upsertEdit(convertEntryShape(previous, key), shaped) : upsert(shaped));
  }
}

/** Removes the entry from the listed trackers' day lists of its date (all of them, or those in `only`). */
export async function deleteCrossListedEntry(entry: TrackerEntry, only?: readonly CrossListKey[]): Promise<void> {
  for (const key of keysOf(entry)) {
    if (!only || only.includes(key)) await modifyList(entry.date, listKey(key), ENTRIES_OBJECT, withoutId(entry.id));
  }
}

/**
 * The store of a tracker whose entries may also live in another tracker's
 * lists: cross-listed entries are written to and removed from both; a moved
 * entry is written at its new place before the old copies go.
 */
export function crossListedStore(own: TrackerStore, ownKey: CrossListKey): TrackerStore {
  return {
    ...own,
    create: (entry) => (isCrossListed(entry) ? saveCrossListedEntry(entry) : own.create(entry)),
    async update(previous, next) {
      if (isCrossListed(next)) await saveCrossListedEntry(next, previous);
      else await own.update({ ...previous, date: next.date }, next);
      if (!isCrossListed(previous)) {
        if (previous.date !== next.date) await own.remove(previous);
        return;
      }
      // The copies left behind: all of them after a move, else those the entry no longer lists.
      const keep = previous.date === next.date ? (isCrossListed(next) ? keysOf(next) : [ownKey]) : [];
      await deleteCrossListedEntry(previous, keysOf(previous).filter((k) => !keep.includes(k)));
    },
    remove: (entry) => (isCrossListed(entry) ? deleteCrossListedEntry(entry) : own.remove(entry)),
  };
}
