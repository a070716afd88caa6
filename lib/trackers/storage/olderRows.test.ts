import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { getDateRange, getSpecificData, saveData } from "@/lib/daily-data";
import { TRACKERS } from "../registry";
import { trackerStore, type TrackerEntry } from ".";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
});

const store = () => trackerStore(TRACKERS["mental-health"]);
const D1 = "2024-03-01";
const D2 = "2024-03-05";
const entry = (n: number, date = D1, updatedAt = "2024-03-01T10:00:00.000Z"): TrackerEntry => ({ id: `mind-mood-${n}`, date, notes: `n${n}`, tags: [], updatedAt });
const oldRow = (date: string, entries: unknown) => saveData(date, "tracker", "mind-mood", { entries });

/** Where each entry id is stored: "date subcategory" per copy. */
async function placesOf(): Promise<Record<string, string[]>> {
  const out: Record<string, string[]> = {};
  for (const row of await getDateRange("2000-01-01", "2030-01-01", "tracker")) {
    const entries = (row.content as { entries?: TrackerEntry[] }).entries ?? [];
    for (const e of entries) (out[e.id] ??= []).push(`${row.date} ${row.subcategory}`);
  }
  return out;
}

describe("older mind-mood rows", () => {
  it("are listed with the current rows, an entry without a date taking its row's", async () => {
    await oldRow(D1, [entry(1), { ...entry(2), date: undefined }]);
    await store().create(entry(3, D2));
    expect((await store().listRange("2024-01-01", "2024-12-31")).map((e) => [e.id, e.date])).toEqual([
      ["mind-mood-1", D1],
      ["mind-mood-2", D1],
      ["mind-mood-3", D2],
    ]);
  });

  it.each([
    ["a new entry on the date", (s: ReturnType<typeof store>) => s.create(entry(9))],
    ["an edit of an older entry", (s: ReturnType<typeof store>) => s.update(entry(1), { ...entry(1), notes: "edited", updatedAt: "2024-03-02T00:00:00.000Z" })],
  ])("move into the current row, each entry in exactly one row, after %s", async (_, write) => {
    await oldRow(D1, [entry(1), entry(2)]);
    await write(store());
    const places = await placesOf();
    expect(places["mind-mood-1"]).toEqual([`${D1} mental-health`]);
    expect(places["mind-mood-2"]).toEqual([`${D1} mental-health`]);
    expect(await getSpecificData(D1, "tracker", "mind-mood")).toBeUndefined();
  });

  it("follow an older entry moved to another date, and the rest of its old date moves too", async () => {
    await oldRow(D1, [entry(1), entry(2)]);
    await store().update(entry(1), { ...entry(1, D2), updatedAt: "2024-03-06T00:00:00.000Z" });
    expect(await placesOf()).toEqual({ "mind-mood-1": [`${D2} mental-health`], "mind-mood-2": [`${D1} mental-health`] });
  });

  it("lose every copy of a deleted entry", async () => {
    await store().create(entry(1));
    await oldRow(D1, [entry(1), entry(2)]);
    await store().remove(entry(1));
    expect(await placesOf()).toEqual({ "mind-mood-2": [`${D1} mental-health`] });
  });

  it.each([
    ["an older copy brought back by a paired device", "2024-03-01T10:00:00.000Z", "n1"],
    ["a copy edited later on a paired device", "2024-03-09T10:00:00.000Z", "theirs"],
  ])("show %s once and settle it into one row", async (_, theirTime, kept) => {
    await store().create(entry(1));
    await oldRow(D1, [{ ...entry(1), notes: theirTime === entry(1).updatedAt ? "n1" : "theirs", updatedAt: theirTime }]);
    expect((await store().listRange(D1, D1)).map((e) => e.notes)).toEqual([kept]);
    // Running the move twice changes nothing more.
    for (let i = 0; i < 2; i++) await store().create(entry(5));
    expect(await placesOf()).toEqual({ "mind-mood-1": [`${D1} mental-health`], "mind-mood-5": [`${D1} mental-health`] });
    expect((await store().listRange(D1, D1)).map((e) => e.notes)).toEqual([kept, "n5"]);
  });

  it("leave an older row that cannot be read as it is, and still save", async () => {
    await oldRow(D1, "{not json");
    await store().create(entry(1));
    expect((await getSpecificData(D1, "tracker", "mind-mood"))?.content).toEqual({ entries: "{not json" });
    expect((await store().loadDay(D1)).map((e) => e.id)).toEqual(["mind-mood-1"]);
  });
});
