// The tasks removed from a day's list, each kept as it was when removed, in a
// list of the day's own that travels with the day's tasks. A merge leaves out
// every task a removal saw, here or on a paired device, so a removed task
// does not come back from a device that still holds it; a copy edited on a
// device that had not seen the removal differs from what it saw, and stays
// (with the edit) on every device.
import { canonicalJson } from "@/lib/store/crdt";
import { readJson, writeJson, type Task } from "./dayLists";

export const TASK_REMOVALS_PREFIX = "daily-task-removals-";

const removalOf = (task: unknown) => canonicalJson(task);

/** Notes the tasks of `before` that `after` no longer holds as removed, in the day's list under `key`. */
export function noteTaskRemovals(key: string, before: readonly Task[], after: readonly Task[]): void {
  const kept = new Set(after.map((task) => task.id));
  const removed = before.filter((task) => !kept.has(task.id)).map(removalOf);
  if (removed.length > 0) writeJson(key, [...new Set([...readJson<string[]>(key, []), ...removed])]);
}

/** The tasks no removal of `removals` saw as they are. */
export function withoutRemoved(tasks: readonly unknown[], removals: readonly unknown[]): unknown[] {
  const seen = new Set(removals.filter((removal): removal is string => typeof removal === "string"));
  return tasks.filter((task) => !seen.has(removalOf(task)));
}
