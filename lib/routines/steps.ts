// Stepping through a routine: which of its trackers the current address is,
// which are done today, and which one comes next.
import type { DailyDataRecord } from "@/lib/store";
import type { RegistryRow } from "./registry";
import type { Routine } from "./store";
import { copyableTrackers, lastLoggedTimes, trackerLogStatus, type LogStatus } from "./status";

/** The routine's trackers that the registry knows, in routine order. */
export const routineTrackers = (routine: Routine, byId: ReadonlyMap<string, RegistryRow>): RegistryRow[] =>
  routine.trackers.flatMap((t) => {
    const row = byId.get(t.trackerId);
    return row ? [row] : [];
  });

const trimSlashes = (path: string) => path.replace(/\/+$/, "") || "/";

/** Whether an address shows a tracker: the same path, and the same `id` when the route names one. */
export function routeMatches(href: string, pathname: string, search: string): boolean {
  const url = new URL(href, "http://x");
  if (trimSlashes(url.pathname) !== trimSlashes(pathname)) return false;
  const id = url.searchParams.get("id");
  return id === null || new URLSearchParams(search).get("id") === id;
}

export const currentTracker = (trackers: readonly RegistryRow[], pathname: string, search: string) =>
  trackers.find((t) => routeMatches(t.href, pathname, search));

/** The first open tracker after the current one, else the first open one; none when all are done. */
export function nextTracker(trackers: readonly RegistryRow[], done: ReadonlySet<string>, currentId?: string): RegistryRow | undefined {
  const open = trackers.filter((t) => !done.has(t.id) && t.id !== currentId);
  const at = trackers.findIndex((t) => t.id === currentId);
  return open.find((t) => trackers.indexOf(t) > at) ?? open[0];
}

export type RoutineDay = {
  status: Map<string, LogStatus>;
  lastLogged: Map<string, number | undefined>;
  copyable: Set<string>;
  cleared: Set<string>;
  skipped: Set<string>;
  done: Set<string>;
};

/** The day's state of a routine's trackers from all rows up to today. */
export function routineDay(
  trackers: readonly RegistryRow[],
  rows: readonly DailyDataRecord[],
  today: string,
  runStart: number | undefined,
  cleared: readonly string[],
  skipped: readonly string[],
): RoutineDay {
  const status = trackerLogStatus(
    rows.filter((r) => r.date === today),
    trackers,
    runStart,
  );
  const clearedSet = new Set(cleared);
  const skippedSet = new Set(skipped);
  // A tracker whose rows cannot tell is done only when cleared or skipped.
  const logged = (t: RegistryRow) => !t.statusUnsupported && status.get(t.id)?.logged === true;
  const done = new Set(trackers.filter((t) => logged(t) || clearedSet.has(t.id) || skippedSet.has(t.id)).map((t) => t.id));
  return { status, lastLogged: lastLoggedTimes(rows, trackers), copyable: copyableTrackers(rows, trackers), cleared: clearedSet, skipped: skippedSet, done };
}
