// A day list's entry edited in a dialog: the change made in it (recordChange.ts)
// made on the entry as the list holds it when written.
import { changedRecord } from "@/lib/daily-data/recordChange";
import { upsert } from "./rowList";
import type { TrackerEntry } from "./types";

/** The person's change made on the entry as the list holds it, put in its place (see `upsert`). */
export const upsertEdit = (previous: TrackerEntry, next: TrackerEntry) => (entries: TrackerEntry[]) =>
  upsert(changedRecord(entries.find((e) => e.id === next.id), previous, next))(entries);
