import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import {
  RECORD_NOT_FOUND,
  deleteData,
  getDateData,
  getDateRange,
  getSpecificData,
  saveBulkData,
  saveData,
  searchByContent,
  searchByTags,
  updateData,
} from "@/lib/daily-data";
import { ROWS_PER_SLICE } from "@/lib/daily-data/rangeSlices";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
});

const KEY = ["2024-05-02", "tracker", "pain"] as const;

describe("saveData", () => {
  it("keeps one row per key, raising the version and keeping created_at", async () => {
    vi.useFakeTimers({ toFake: ["Date"], now: new Date("2024-05-02T08:00:00.000Z") });
    await saveData(...KEY, { entries: [1] });
    vi.setSystemTime(new Date("2024-05-02T09:00:00.000Z"));
    await saveData(...KEY, { entries: [1, 2] });
    vi.useRealTimers();
    const rows = await db.daily_data.toArray();
    expect(rows).toHaveLength(1);
    expect(rows[0].content).toEqual({ entries: [1, 2] });
    expect(rows[0].metadata).toEqual({
      created_at: "2024-05-02T08:00:00.000Z",
      updated_at: "2024-05-02T09:00:00.000Z",
      user_id: "default-user",
      version: 2,
      edit_counts: expect.any(Object),
      crdt: expect.any(String),
    });
    // Both writes were this device's.
    expect(Object.values(rows[0].metadata.edit_counts as object)).toEqual([2]);
  });

  it.each([
    ["tags omitted keep the row's tags", undefined, ["flare"]],
    ["an empty list clears them", [], []],
    ["a list replaces them", ["calm"], ["calm"]],
  ])("%s", async (_name, tags, expected) => {
    await saveData(...KEY, { n: 1 }, ["flare"]);
    await saveData(...KEY, { n: 2 }, tags);
    expect((await getSpecificData(...KEY))?.tags).toEqual(expected);
  });

  it("brings a softly deleted row back", async () => {
    await saveData(...KEY, { n: 1 });
    const row = (await getSpecificData(...KEY))!;
    await db.daily_data.put({ ...row, metadata: { ...row.metadata, deleted_at: "2024-05-03T00:00:00.000Z" } });
    await saveData(...KEY, { n: 2 });
    expect((await getSpecificData(...KEY))?.metadata.deleted_at).toBeUndefined();
  });

  it("never adds a second row for one key when saves overlap", async () => {
    await Promise.all([1, 2, 3, 4].map((n) => saveData(...KEY, { n })));
    const rows = await db.daily_data.toArray();
    expect(rows).toHaveLength(1);
    expect(rows[0].metadata.version).toBe(4);
  });

  it("fails when its look-up cannot read the existing row, adding nothing", async () => {
    await saveData(...KEY, { n: 1 });
    clearSessionKey();
    await expect(saveData(...KEY, { n: 2 })).rejects.toThrow("session-crypto: no key — cannot decrypt");
    await unlockProfile("4321");
    expect(await db.daily_data.count()).toBe(1);
  });
});

describe("updateData and deleteData", () => {
  it("updates by id and reports a missing row", async () => {
    await saveData(...KEY, { n: 1 }, ["a"]);
    const { id } = (await getSpecificData(...KEY))!;
    await updateData(id!, { n: 2 });
    expect(await getSpecificData(...KEY)).toMatchObject({ content: { n: 2 }, tags: ["a"], metadata: { version: 2 } });
    await expect(updateData(999, { n: 3 })).rejects.toThrow(RECORD_NOT_FOUND);
  });

  it("deletes every row of a key and is silent on a key without rows", async () => {
    await db.daily_data.bulkAdd(
      [1, 2].map(() => ({ date: KEY[0], category: KEY[1], subcategory: KEY[2], content: {}, tags: [], metadata: {} as never })),
    );
    await saveData("2024-05-02", "tracker", "sleep", {});
    await deleteData(...KEY);
    await deleteData("2030-01-01", "tracker", "pain");
    expect((await db.daily_data.toArray()).map((r) => r.subcategory)).toEqual(["sleep"]);
  });
});

describe("reads", () => {
  beforeEach(async () => {
    for (const [date, subcategory, content, tags] of [
      ["2024-05-03", "pain", { entries: [{ notes: "Sharp KNEE pain" }] }, ["flare"]],
      ["2024-05-01", "sleep", { hours: 6 }, []],
      ["2024-05-02", "pain", { entries: [] }, ["Flare"]],
      ["2024-05-02", "mood", { text: "calm" }, ["flare", "NOPE"]],
    ] as const) {
      await saveData(date, subcategory === "mood" ? "journal" : "tracker", subcategory, content, [...tags]);
    }
  });

  it.each([
    ["equal ends give that day", "2024-05-02", "2024-05-02", undefined, ["2024-05-02/pain", "2024-05-02/mood"]],
    ["start after end gives nothing", "2024-05-03", "2024-05-01", undefined, []],
    ["both ends included, date order", "2024-05-01", "2024-05-03", undefined, ["2024-05-01/sleep", "2024-05-02/pain", "2024-05-02/mood", "2024-05-03/pain"]],
    ["with a category", "2024-05-01", "2024-05-03", "journal", ["2024-05-02/mood"]],
    ["outside every row", "2024-06-01", "2024-06-30", undefined, []],
  ])("getDateRange: %s", async (_name, start, end, category, expected) => {
    const rows = await getDateRange(start, end, category);
    expect(rows.map((r) => `${r.date}/${r.subcategory}`)).toEqual(expected);
  });

  it("searches tags exactly, within an optional range", async () => {
    expect((await searchByTags(["flare"])).map((r) => r.subcategory)).toEqual(["pain", "mood"]);
    expect((await searchByTags(["flare", "Flare"], { start: "2024-05-02", end: "2024-05-02" })).map((r) => r.date)).toEqual([
      "2024-05-02",
      "2024-05-02",
    ]);
  });

  it("searches decrypted content regardless of case, only in the open profile", async () => {
    expect((await searchByContent("knee")).map((r) => r.date)).toEqual(["2024-05-03"]);
    expect(await searchByContent("knee", "journal")).toEqual([]);
    await unlockProfile("9999");
    expect(await searchByContent("knee")).toEqual([]);
  });

  it("getDateRange: a range read in slices gives every row once, in date then id order", async () => {
    // Days written out of order, two rows a day, and stored dates that are no calendar day.
    const days = Array.from({ length: 40 }, (_, day) => new Date(Date.UTC(2023, 0, 1 + day)).toISOString().slice(0, 10));
    const rows = [...days].reverse().flatMap((date) =>
      Array.from({ length: Math.ceil((ROWS_PER_SLICE * 3) / days.length) }, (_, n) => ({
        date,
        category: n % 2 ? "journal" : "tracker",
        subcategory: `s-${n}`,
        content: { n },
        tags: [],
      })),
    );
    await saveBulkData([...rows, { date: "2023-01-2x", category: "tracker", subcategory: "odd", content: {}, tags: [] }]);
    const oneRead = await db.daily_data.where("date").between("2023-01-01", "2023-02-09", true, true).toArray();
    expect(oneRead.length).toBeGreaterThan(ROWS_PER_SLICE * 3);
    const sliced = await getDateRange("2023-01-01", "2023-02-09");
    expect(sliced.map((row) => row.id)).toEqual(oneRead.map((row) => row.id));
    expect(sliced).toEqual(oneRead);
    expect((await getDateRange("2023-01-01", "2023-02-09", "journal")).map((row) => row.id)).toEqual(
      oneRead.filter((row) => row.category === "journal").map((row) => row.id),
    );
  });

  it("reads a date in id order", async () => {
    expect((await getDateData("2024-05-02")).map((r) => r.subcategory)).toEqual(["pain", "mood"]);
  });
});
