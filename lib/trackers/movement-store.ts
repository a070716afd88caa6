// Movement rows: one row per entry under "movement-" + id (the id repeats
// "movement-"), content as JSON text. Reads accept every shape older saves left.
import { getDateRange } from "@/lib/daily-data";
import { movementEntryOf } from "./movement-log";
import { TRACKERS } from "./registry";
import { trackerStore, type TrackerEntry } from "./storage";
import { entriesOfRows } from "./storage/types";
import type { RowsRead } from "@/lib/records/recordRows";

export const movementStore = trackerStore(TRACKERS.movement);

/** The entries dated from `start` to `end`, and the count of rows that could not be read. */
export async function readMovement(start: string, end: string): Promise<RowsRead<TrackerEntry>> {
  const rows = await getDateRange(start, end, "tracker");
  return entriesOfRows(
    rows.filter((row) => row.subcategory.startsWith("movement-")),
    (value) => {
      const entry = movementEntryOf(value);
      return entry ? [entry] : null;
    },
  );
}

export const listMovement = async (start: string, end: string) => (await readMovement(start, end)).records;
