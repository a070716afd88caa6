// Seeds the profile of one of the two benchmark devices, in the desktop page
// before it is unlocked: the rows of the sync benchmark's five-year shape (one
// row a day for each of forty trackers, an entry in each).
//   "first": five years of its own entries.
//   "second": its own entries on the last year's days (the same rows, so the
//   lists merge), and on the last 30 days also the first device's entry of
//   the day, edited here since.
import { db, type DailyDataRecord } from "@/lib/store";
import { openSeedProfile } from "../seed-flags";

export const TRACKERS = 40;
export const DAYS = 5 * 365;
export const SECOND_DAYS = 365;
export const EDITED_DAYS = 30;
const FIRST_DAY = Date.UTC(2021, 0, 1);
const BATCH = 2_000;

const dateOf = (day: number) => new Date(FIRST_DAY + day * 86_400_000).toISOString().slice(0, 10);

function entry(device: string, tracker: number, day: number, extra: Record<string, unknown> = {}) {
  const date = dateOf(day);
  return {
    id: `${device}-${tracker}-${day}`,
    timestamp: `${date}T12:00:00.000Z`,
    date,
    severity: (day * 7 + tracker) % 10,
    notes: "a short note about the day",
    ...extra,
  };
}

function row(tracker: number, day: number, entries: unknown[], time: string): DailyDataRecord {
  return {
    date: dateOf(day),
    category: "tracker",
    subcategory: `tracker-${tracker}`,
    content: { entries },
    tags: [],
    metadata: { created_at: time, updated_at: time, user_id: "default-user", version: 1 },
  } as DailyDataRecord;
}

function rowsOf(device: "first" | "second"): DailyDataRecord[] {
  const rows: DailyDataRecord[] = [];
  const firstDay = device === "first" ? 0 : DAYS - SECOND_DAYS;
  for (let tracker = 0; tracker < TRACKERS; tracker++)
    for (let day = firstDay; day < DAYS; day++) {
      const noon = `${dateOf(day)}T12:00:00.000Z`;
      if (device === "first") {
        rows.push(row(tracker, day, [entry("a", tracker, day)], noon));
        continue;
      }
      const evening = `${dateOf(day)}T20:00:00.000Z`;
      const entries: unknown[] = [entry("b", tracker, day)];
      if (day >= DAYS - EDITED_DAYS) entries.push(entry("a", tracker, day, { notes: "edited on the other device", updatedAt: evening }));
      rows.push(row(tracker, day, entries, evening));
    }
  return rows;
}

/** Writes the device's rows into `pin`'s profile; answers how many. */
export async function seed(pin: string, device: "first" | "second"): Promise<number> {
  await openSeedProfile(pin, { onboarding: true });
  const rows = rowsOf(device);
  for (let at = 0; at < rows.length; at += BATCH) await db.daily_data.bulkAdd(rows.slice(at, at + BATCH));
  return rows.length;
}
