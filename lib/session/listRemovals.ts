// The items removed from a list merged by id (the day's tasks, gear and
// self-care items, routines), each kept as it was when removed, in a list of
// its own that travels with the list. A merge leaves out every item a removal
// saw, here or on a paired device, so a removed item does not come back from
// a device that still holds it; a copy edited on a device that had not seen
// the removal differs from what it saw, and stays (with the edit) on every device.
import { canonicalJson } from "@/lib/store/crdt";
import { readLocalJson, writeLocal } from "./sealedValues";

// Each list's family of keys, and the family of its removals.
export const REMOVALS_OF: Readonly<Record<string, string>> = {
  "daily-tasks-": "daily-task-removals-",
  "gear-items-": "gear-item-removals-",
  "selfcare-items-": "selfcare-item-removals-",
  "quorv-routines-": "quorv-routine-removals-",
};

type Item = { id?: unknown };
const removalOf = (item: unknown) => canonicalJson(item);

function storedList(key: string): unknown[] {
  const list = readLocalJson<unknown>(key, []);
  return Array.isArray(list) ? list : [];
}

/** Notes the items of `before` that `after` no longer holds as removed, in the removals list under `key`. */
export function noteRemovals(key: string, before: readonly Item[], after: readonly Item[]): void {
  const kept = new Set(after.map((item) => item.id));
  const removed = before.filter((item) => !kept.has(item.id)).map(removalOf);
  if (removed.length === 0) return;
  try {
    writeLocal(key, JSON.stringify([...new Set([...storedList(key), ...removed])]));
  } catch (error) {
    console.error("Could not note the removal in", key, error);
  }
}

/** The items no removal of `removals` saw as they are. */
export function withoutRemoved(items: readonly unknown[], removals: readonly unknown[]): unknown[] {
  const seen = new Set(removals.filter((removal): removal is string => typeof removal === "string"));
  return items.filter((item) => !seen.has(removalOf(item)));
}
