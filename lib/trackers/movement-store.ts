// Movement rows: one row per entry under "movement-" + id (the id repeats
// "movement-"), content as JSON text. Reads accept every shape older saves left.
import { getDateRange } from "@/lib/daily-data";
import { movementEntryOf } from "./movement-log";
import { TRACKERS } from "./registry";
import { trackerStore, type TrackerEntry } from "./storage";

export const movementStore = trackerStore(TRACKERS.movement);

/** The entries dated from `start` to `end`, unreadable rows skipped. */
export async function listMovement(start: string, end: string): Promise<TrackerEntry[]> {
  const rows = await getDateRange(start, end, "tracker");
  return rows.filter((r) => r.subcategory.startsWith("movement-")).flatMap((r) => movementEntryOf(r.content) ?? []);
}
