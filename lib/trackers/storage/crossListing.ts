// Entries that belong to the neuro and the joint day lists at once: each list
// holds the entry in its own tracker's shape.
import { ENTRIES_OBJECT, modifyList, upsert, withoutId } from "./rowList";
import type { TrackerEntry } from "./types";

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

export async function saveCrossListedEntry(entry: TrackerEntry): Promise<void> {
  for (const key of keysOf(entry)) {
    await modifyList(entry.date, listKey(key), ENTRIES_OBJECT, upsert(convertEntryShape(entry, key)), entry.tags ?? []);
  }
}

export async function deleteCrossListedEntry(entry: TrackerEntry): Promise<void> {
  for (const key of keysOf(entry)) await modifyList(entry.date, listKey(key), ENTRIES_OBJECT, withoutId(entry.id));
}
