import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { db, getProfileDb } from "@/lib/store";
import { getDateRange, getSpecificData, saveData } from "@/lib/daily-data";
import { TRACKERS, TRACKER_IDS, newEntryId } from "../registry";
import { utcOffsetAt } from "../when";
import { restamped } from "@/lib/routines/copyLast";
import { logsOf, newEnergyDay, withActivity } from "../energy-log";
import { entryTime } from "../entry-fields";
import { emptyFoodDay, withEntry } from "../food-choice-log";
import { dayListStore, trackerStore, UnreadableRowError, saveCrossListedEntry, deleteCrossListedEntry, type TrackerEntry, type TrackerStore } from ".";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
});

const entryFor = (id: (typeof TRACKER_IDS)[number], date: string, n: number): TrackerEntry => {
  const storage = TRACKERS[id].storage;
  const kind = storage.model === "entryRow" ? storage.kinds[0] : null;
  const timestamp = `${date}T10:00:00.000Z`;
  // As a dialog writes it: with the clock it was lived on.
  return { id: newEntryId(kind, 1_700_000_000_000 + n), date, timestamp, utcOffset: utcOffsetAt(timestamp), notes: `n${n}`, tags: ["t"] };
};

describe("every tracker's storage model", () => {
  it.each(TRACKER_IDS)("%s saves, reads, moves and deletes an entry", async (id) => {
    const store = trackerStore(TRACKERS[id]);
    const entry = entryFor(id, "2024-03-01", 1);
    await store.create(entry);
    expect(await store.loadDay("2024-03-01")).toEqual([entry]);

    const moved = { ...entry, date: "2024-03-04", notes: "edited" };
    await store.update(entry, moved);
    expect(await store.loadDay("2024-03-01")).toEqual([]);
    expect(await store.loadDay("2024-03-04")).toEqual([moved]);
    expect(await store.listRange("2024-02-01", "2024-03-31")).toEqual([moved]);

    await store.remove(moved);
    expect(await store.listRange("2024-02-01", "2024-03-31")).toEqual([]);
  });
});

// Where a damaged row of the tracker's first list goes, and contents its codec cannot read.
function damagedRows(record: (typeof TRACKERS)[keyof typeof TRACKERS]): { category: string; subcategory: string; contents: unknown[] } {
  const notJson = '{"entries": [{"id": "cut off';
  const storage = record.storage;
  switch (storage.model) {
    case "dayList":
      return { category: storage.category, subcategory: storage.subcategory, contents: [notJson, { entries: notJson }, { entries: 5 }] };
    case "softDeleteRow":
      return { category: storage.category, subcategory: `${storage.prefix}-bad`, contents: [notJson, { notes: "no id" }, 5] };
    case "entryRow":
      return { category: storage.category, subcategory: `${storage.kinds[0].prefix}-bad`, contents: [notJson, { notes: "no id" }, 5] };
    case "dayRecord":
      return { category: storage.category, subcategory: storage.subcategories[0], contents: storage.holdsList ? [notJson, 5, true] : [notJson, { notes: "no id" }, 5] };
    case "ownRows":
      return { category: storage.category, subcategory: storage.subcategories[0], contents: [notJson, 5, true] };
  }
}

describe("a tracker's history with a row it cannot read", () => {
  const cases = TRACKER_IDS.flatMap((id) => damagedRows(TRACKERS[id]).contents.map((content) => ({ id, content, shown: JSON.stringify(content) })));

  it.each(cases)("$id, $shown: the other entries are listed and the row is counted", async ({ id, content }) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const store = trackerStore(TRACKERS[id]);
    const entries = [entryFor(id, "2024-03-01", 1), entryFor(id, "2024-03-02", 2)];
    for (const entry of entries) await store.create(entry);
    const { category, subcategory } = damagedRows(TRACKERS[id]);
    await db.daily_data.add({ date: "2024-03-03", category, subcategory, content, tags: [], metadata: { created_at: "", updated_at: "", user_id: "", version: 1 } });
    const read = await store.readRange("2024-02-01", "2024-03-31");
    expect(read.records.map((e) => e.notes)).toEqual(["n1", "n2"]);
    expect(read.unreadable).toBe(1);
    expect(await store.listRange("2024-02-01", "2024-03-31")).toEqual(read.records);
  });
});

describe("day-list writes", () => {
  const seizure = trackerStore(TRACKERS.seizure);

  it("keep an entry another writer added after the page read the day", async () => {
    const mine = entryFor("seizure", "2024-03-01", 1);
    await seizure.create(mine);
    const pageView = await seizure.loadDay("2024-03-01");
    // The AI client appends to the same row meanwhile.
    const theirs = entryFor("seizure", "2024-03-01", 2);
    await saveData("2024-03-01", "tracker", "seizure", { entries: [...pageView, theirs] });
    await seizure.update(mine, { ...mine, notes: "edited" });
    await seizure.create(entryFor("seizure", "2024-03-01", 3));
    expect((await seizure.loadDay("2024-03-01")).map((e) => e.notes)).toEqual(["edited", "n2", "n3"]);
  });

  it("date an entry stored without a date by its row, and write it back into that row", async () => {
    const bathroom = trackerStore(TRACKERS.bathroom);
    await saveData("2024-03-02", "tracker", "bathroom", { entries: [{ id: "older", status: "Normal" }] });
    const [read] = await bathroom.listRange("2024-03-01", "2024-03-31");
    expect(read).toEqual({ id: "older", status: "Normal", date: "2024-03-02" });
    await bathroom.update(read, { ...read, bowelCount: 2 });
    expect(await bathroom.loadDay("2024-03-02")).toEqual([{ ...read, bowelCount: 2, updatedAt: expect.any(String) }]);
  });

  it.each([
    ["entries that are not JSON", { entries: "{not json" }],
    ["a content that is not JSON", "{not json"],
    ["a content that is a number", 7],
  ])("refuse to rewrite a row holding %s", async (_, content) => {
    await saveData("2024-03-01", "tracker", "seizure", content);
    await expect(seizure.create(entryFor("seizure", "2024-03-01", 1))).rejects.toBeInstanceOf(UnreadableRowError);
    expect((await getSpecificData("2024-03-01", "tracker", "seizure"))?.content).toEqual(content);
  });

  it("add to a row an older writer stored as JSON text, keeping its entries", async () => {
    await saveData("2024-03-01", "tracker", "seizure", JSON.stringify({ entries: [entryFor("seizure", "2024-03-01", 1)], note: "kept" }));
    await seizure.create(entryFor("seizure", "2024-03-01", 2));
    expect((await seizure.loadDay("2024-03-01")).map((e) => e.notes)).toEqual(["n1", "n2"]);
    expect((await getSpecificData("2024-03-01", "tracker", "seizure"))?.content).toMatchObject({ note: "kept" });
  });

  it("refuse to write when the row cannot be decrypted", async () => {
    await seizure.create(entryFor("seizure", "2024-03-01", 1));
    // Damage the stored ciphertext underneath the store.
    await db.open();
    await new Promise<void>((resolve, reject) => {
      const store = db.backendDB().transaction("daily_data", "readwrite").objectStore("daily_data");
      const read = store.getAll();
      read.onsuccess = () => {
        const row = read.result[0];
        const put = store.put({ ...row, content: "enc:v1:AAAAbroken" });
        put.onsuccess = () => resolve();
        put.onerror = () => reject(put.error);
      };
    });
    await expect(seizure.create(entryFor("seizure", "2024-03-01", 2))).rejects.toThrow();
    await expect(seizure.loadDay("2024-03-01")).rejects.toThrow();
  });

  it("write back what they cannot edit: items without a text id and other members of the content", async () => {
    await saveData("2024-03-01", "tracker", "seizure", { entries: [{ id: 1700000000000, notes: "old" }], note: "kept" });
    await seizure.create(entryFor("seizure", "2024-03-01", 1));
    expect((await getSpecificData("2024-03-01", "tracker", "seizure"))?.content).toEqual({
      entries: [{ id: 1700000000000, notes: "old" }, entryFor("seizure", "2024-03-01", 1)],
      note: "kept",
    });
  });

  it("read entries stored as JSON text and keep the tags of a removal", async () => {
    const old = entryFor("seizure", "2024-03-01", 1);
    await saveData("2024-03-01", "tracker", "seizure", { entries: JSON.stringify([old]) }, ["flare"]);
    expect(await seizure.loadDay("2024-03-01")).toEqual([old]);
    await seizure.remove(old);
    const row = await getSpecificData("2024-03-01", "tracker", "seizure");
    expect(row?.content).toEqual({ entries: [] });
    expect(row?.tags).toEqual(["flare"]);
  });
});

describe("cross-listing", () => {
  it("writes each tracker's shape into both day lists and removes from both", async () => {
    const entry: TrackerEntry = { id: "1", date: "2024-03-01", crossListedIn: ["neuro", "joint"], jointAffected: ["knee"], triggerActivity: ["stairs"] };
    await saveCrossListedEntry(entry);
    const [neuro] = await trackerStore(TRACKERS.neuro).loadDay("2024-03-01");
    const [joint] = await trackerStore(TRACKERS.joint).loadDay("2024-03-01");
    expect(neuro).toEqual({ id: "1", date: "2024-03-01", crossListedIn: ["neuro", "joint"], character: [], distribution: ["knee"], triggers: ["stairs"] });
    expect(joint).toMatchObject({ jointAffected: ["knee"], triggerActivity: ["stairs"] });
    expect(joint).not.toHaveProperty("distribution");
    await deleteCrossListedEntry(entry);
    expect(await trackerStore(TRACKERS.neuro).loadDay("2024-03-01")).toEqual([]);
    expect(await trackerStore(TRACKERS.joint).loadDay("2024-03-01")).toEqual([]);
  });
});

describe("the joint store with cross-listed events", () => {
  const joint = trackerStore(TRACKERS.joint);
  const neuro = trackerStore(TRACKERS.neuro);
  const weakness: TrackerEntry = { id: "7", date: "2024-03-01", episodeType: "weakness", crossListedIn: ["joint", "neuro"], jointAffected: [], musclesAffected: ["Biceps (left)"] };
  const ids = async (store: typeof joint, date: string) => (await store.loadDay(date)).map((e) => e.id);

  it("lists a cross-listed event in both trackers, moves both copies and removes both", async () => {
    await joint.create(weakness);
    expect(await ids(joint, "2024-03-01")).toEqual(["7"]);
    expect((await neuro.loadDay("2024-03-01"))[0]).toMatchObject({ id: "7", distribution: ["Biceps (left)"] });
    const moved = { ...weakness, date: "2024-03-02" };
    await joint.update(weakness, moved);
    expect([await ids(joint, "2024-03-01"), await ids(neuro, "2024-03-01")]).toEqual([[], []]);
    expect([await ids(joint, "2024-03-02"), await ids(neuro, "2024-03-02")]).toEqual([["7"], ["7"]]);
    await joint.remove(moved);
    expect([await ids(joint, "2024-03-02"), await ids(neuro, "2024-03-02")]).toEqual([[], []]);
  });

  it("drops the neuro copy when an edit drops the cross-listing, keeping the joint event", async () => {
    await joint.create(weakness);
    const alone: TrackerEntry = { ...weakness, episodeType: "joint-pain", jointAffected: ["Knee (left)"] };
    delete alone.crossListedIn;
    await joint.update(weakness, alone);
    expect(await ids(neuro, "2024-03-01")).toEqual([]);
    expect(await joint.loadDay("2024-03-01")).toEqual([{ ...alone, updatedAt: expect.any(String) }]);
  });
});

describe("the neuro page's store", () => {
  const neuro = trackerStore(TRACKERS.neuro);
  const day = (subcategory: "neuro" | "joint", date: string) => trackerStore(TRACKERS[subcategory]).loadDay(date);
  const listed: TrackerEntry = { id: "7", date: "2024-03-01", episodeType: "weakness", crossListedIn: ["neuro", "joint"], distribution: ["Both legs"] };

  it("lists a cross-listed entry in both day lists, the joint copy with jointAffected, and deletes both", async () => {
    await neuro.create(listed);
    expect(await day("neuro", "2024-03-01")).toHaveLength(1);
    expect(await day("joint", "2024-03-01")).toEqual([expect.objectContaining({ id: "7", jointAffected: [], musclesAffected: ["Both legs"] })]);
    await neuro.remove(listed);
    expect([...(await day("neuro", "2024-03-01")), ...(await day("joint", "2024-03-01"))]).toEqual([]);
  });

  it("moves both copies to a new date, and an edit that drops the listing keeps only the neuro entry", async () => {
    await neuro.create(listed);
    const moved: TrackerEntry = { ...listed, date: "2024-03-05" };
    await neuro.update(listed, moved);
    expect([...(await day("neuro", "2024-03-01")), ...(await day("joint", "2024-03-01"))]).toEqual([]);
    expect((await day("joint", "2024-03-05")).map((e) => e.id)).toEqual(["7"]);
    const { crossListedIn: _dropped, ...rest } = moved;
    const plain: TrackerEntry = { ...rest, episodeType: "tremor" };
    await neuro.update(moved, plain);
    expect(await day("neuro", "2024-03-05")).toEqual([expect.objectContaining({ id: "7", episodeType: "tremor" })]);
    expect(await day("joint", "2024-03-05")).toEqual([]);
  });

  it("saves without touching the row's tags", async () => {
    await saveData("2024-03-01", "tracker", "neuro", { entries: [] }, ["flare"]);
    await neuro.create({ ...listed, crossListedIn: undefined, tags: ["mine"] });
    expect((await getSpecificData("2024-03-01", "tracker", "neuro"))?.tags).toEqual(["flare"]);
  });
});

describe("entry rows read from an older row under the bare prefix", () => {
  // The page's ids already start with "sleep-"; its own rows are "sleep-" + id.
  const night: TrackerEntry = { id: "sleep-1700000000000", date: "2024-03-01", hoursSlept: 6, tags: [] };
  const rowsLeft = async () =>
    (await getDateRange("2024-03-01", "2024-03-01", "tracker")).map((row) => `${row.subcategory}: ${JSON.parse(String(row.content)).hoursSlept}`);

  it.each([
    ["a delete of a legacy night removes the bare row", true, "remove", []],
    ["an edit of a legacy night leaves only its own row", true, "edit", ["sleep-sleep-1700000000000: 8"]],
    ["a delete of an ordinary night removes its row", false, "remove", []],
    ["a failed edit of a legacy night keeps the bare row", true, "failed edit", ["sleep: 6"]],
  ] as const)("%s", async (_case, legacy, action, left) => {
    const store = trackerStore(TRACKERS.sleep);
    await saveData(night.date, "tracker", legacy ? "sleep" : `sleep-${night.id}`, JSON.stringify(night));
    const [listed] = await store.listRange("2024-01-01", "2024-12-31");
    if (action === "remove") await store.remove(listed);
    else {
      const writes = await import("@/lib/daily-data/writes");
      const refused = action === "failed edit" ? vi.spyOn(writes, "saveDataFrom").mockRejectedValueOnce(new Error("disk full")) : null;
      const edit = store.update(listed, { ...listed, hoursSlept: 8 });
      await (refused ? expect(edit).rejects.toThrow("disk full") : edit);
      refused?.mockRestore();
    }
    expect(await rowsLeft()).toEqual(left);
  });
});

describe("entries written outside the dialogs keep the clock they were lived on", () => {
  const zone = process.env.TZ;
  afterEach(() => {
    process.env.TZ = zone;
  });
  // 11:40 PM of June 14 in Los Angeles.
  const LIVED = "2026-06-15T06:40:00.000Z";
  const DAY = "2026-06-14";
  const bare = (id: string): TrackerEntry => ({ id, date: DAY, timestamp: LIVED, notes: "late" });
  const firstOf = (model: string) => TRACKERS[TRACKER_IDS.find((id) => TRACKERS[id].storage.model === model)!];
  const stored = async (store: TrackerStore, entry: TrackerEntry) => {
    await store.create(entry);
    return (await store.loadDay(DAY))[0];
  };

  it.each<[string, () => Promise<object> | object]>([
    ["a day-bar reading", () => stored(trackerStore(TRACKERS.vitals), bare("v1"))],
    ["an entry of a row of its own", () => stored(trackerStore(firstOf("entryRow")), bare("r1"))],
    ["an entry of a template tracker", () => stored(trackerStore(firstOf("softDeleteRow")), bare("t1"))],
    ["a day's record", () => stored(trackerStore(firstOf("dayRecord")), bare("d1"))],
    ["an AI client's entry", () => stored(dayListStore({ category: "tracker", subcategory: "pain" }, { db: getProfileDb(), keepOtherMetadata: true }), bare("ai1"))],
    ["an energy activity", () => logsOf(withActivity(newEnergyDay(DAY), { activityId: "walk", activityName: "Walk", spoonCost: 2 }, new Date(LIVED)))[0]],
    ["a meal", () => withEntry(emptyFoodDay(), "simple", { mealType: "snack" }, new Date(LIVED)).simpleEntries[0]],
    ["a routine's Copy last, of an entry lived in Kolkata", () => restamped({ id: 1, timestamp: "2026-01-01T00:00:00.000Z", utcOffset: 330 }, DAY, new Date(LIVED))],
  ])("%s made at 11:40 PM in Los Angeles still shows 11:40 PM in Auckland", async (_, write) => {
    process.env.TZ = "America/Los_Angeles";
    const entry = await write();
    expect(entry).toMatchObject({ utcOffset: -420 });
    process.env.TZ = "Pacific/Auckland";
    expect(entryTime(entry)).toBe("11:40 PM");
  });
});
