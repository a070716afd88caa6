// Two devices of one person log on the same day and sync: for every storage
// model, what both devices hold afterwards.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { closeProfileDb, db } from "@/lib/store";
import { findRow, saveRow } from "@/lib/store/rows";
import { TRACKERS, TRACKER_IDS, newEntryId, type TrackerId } from "@/lib/trackers/registry";
import { trackerStore, type TrackerEntry } from "@/lib/trackers/storage";
import { exportAllData, importData } from "./exportImport";
import { otherDeviceLine, UNNAMED_SOURCE } from "./bothSides";

const A = "1111";
const B = "2222";
const DAY = "2024-03-01";

async function on(pin: string): Promise<void> {
  closeProfileDb();
  clearSessionKey();
  await unlockProfile(pin);
}

// `from`'s snapshot merged into `to`, as a sync pull or an inbox item does.
async function send(from: string, to: string) {
  await on(from);
  const text = await exportAllData();
  await on(to);
  return importData(text);
}

// One "Sync now" on A: A's snapshot goes to B's inbox, B's comes back to A.
async function syncBoth() {
  const fromA = await (async () => {
    await on(A);
    return exportAllData();
  })();
  const intoA = await send(B, A);
  await on(B);
  await importData(fromA);
  return intoA;
}

let clock = Date.parse("2024-03-01T08:00:00Z");
const tick = () => vi.setSystemTime(new Date((clock += 60_000)));

const kindOf = (id: TrackerId) => {
  const storage = TRACKERS[id].storage;
  return storage.model === "entryRow" ? storage.kinds[0] : null;
};
const entry = (id: TrackerId, n: number, notes = `entry ${n}`): TrackerEntry => ({
  id: newEntryId(kindOf(id), 1_709_280_000_000 + n),
  date: DAY,
  timestamp: `${DAY}T10:00:00.000Z`,
  notes,
  tags: [],
});

const storeOf = (id: TrackerId) => trackerStore(TRACKERS[id]);
const notesOn = async (pin: string, id: TrackerId) => {
  await on(pin);
  return (await storeOf(id).loadDay(DAY)).map((e) => e.notes).sort();
};

// Trackers that keep one record for the whole day: the newer record stands.
const ONE_RECORD = TRACKER_IDS.filter((id) => {
  const storage = TRACKERS[id].storage;
  return storage.model === "dayRecord" && !storage.holdsList;
});
const MANY_ENTRIES = TRACKER_IDS.filter((id) => !ONE_RECORD.includes(id));

beforeEach(() => {
  resetBrowserStorage();
  vi.useFakeTimers({ toFake: ["Date"] });
  tick();
});
afterEach(() => vi.useRealTimers());

describe("two devices' entries of the same day", () => {
  it.each(MANY_ENTRIES)("%s: nothing lost, nothing doubled, deletions and edits hold", async (id) => {
    const [kept, edited, deleted] = [entry(id, 1, "on both"), entry(id, 2, "edited on A"), entry(id, 3, "deleted on B")];
    await on(A);
    for (const e of [kept, edited, deleted]) await storeOf(id).create(e);
    tick();
    await send(A, B);

    tick();
    await on(A);
    await storeOf(id).create(entry(id, 4, "new on A"));
    await storeOf(id).update(edited, { ...edited, notes: "edit from A", updatedAt: new Date().toISOString() });
    tick();
    await on(B);
    await storeOf(id).create(entry(id, 5, "new on B"));
    await storeOf(id).remove(deleted);

    tick();
    const intoA = await syncBoth();
    const expected = ["edit from A", "new on A", "new on B", "on both"];
    expect(await notesOn(A, id)).toEqual(expected);
    expect(await notesOn(B, id)).toEqual(expected);
    expect(intoA.daily_data).toMatchObject({ entries_added: 1, unreadable: 0 });

    // Syncing again changes nothing on either side.
    tick();
    const again = await syncBoth();
    expect(again.daily_data).toMatchObject({ added: 0, updated: 0, entries_added: 0, entries_updated: 0 });
    expect(await notesOn(A, id)).toEqual(expected);
    expect(await notesOn(B, id)).toEqual(expected);
  });

  it.each(ONE_RECORD)("%s: the newer day record stands on both devices, with both devices' notes", async (id) => {
    await on(A);
    await storeOf(id).create(entry(id, 1, "from A"));
    tick();
    await on(B);
    await storeOf(id).create(entry(id, 2, "from B"));
    tick();
    await syncBoth();
    const line = otherDeviceLine(UNNAMED_SOURCE);
    expect(await notesOn(A, id)).toEqual([`from A\n\n${line}\nfrom B`]);
    expect(await notesOn(B, id)).toEqual([`from B\n\n${line}\nfrom A`]);
  });

  it.each(ONE_RECORD)("%s: a day record without notes on either device: the newer one stands whole", async (id) => {
    await on(A);
    await storeOf(id).create(entry(id, 1, ""));
    tick();
    await on(B);
    const newer = entry(id, 2, "");
    await storeOf(id).create(newer);
    tick();
    await syncBoth();
    for (const pin of [A, B]) {
      await on(pin);
      expect((await storeOf(id).loadDay(DAY)).map((e) => e.id)).toEqual([newer.id]);
    }
  });

  const DROPPING = TRACKER_IDS.filter((id) => {
    const storage = TRACKERS[id].storage;
    return "dropsEmptyRow" in storage && storage.dropsEmptyRow;
  });

  it.each(DROPPING)("%s: a day emptied on one device keeps what the other added meanwhile", async (id) => {
    const only = entry(id, 1, "deleted on A");
    await on(A);
    await storeOf(id).create(only);
    tick();
    await send(A, B);
    tick();
    await on(B);
    await storeOf(id).create(entry(id, 2, "added on B"));
    tick();
    await on(A);
    await storeOf(id).remove(only);
    expect(await findRow({ date: DAY, category: TRACKERS[id].storage.category, subcategory: rowOf(id) })).toBeUndefined();
    tick();
    await syncBoth();
    tick();
    await syncBoth();
    expect(await notesOn(A, id)).toEqual(["added on B"]);
    expect(await notesOn(B, id)).toEqual(["added on B"]);
  });
});

function rowOf(id: TrackerId): string {
  const storage = TRACKERS[id].storage;
  return storage.model === "dayList" ? storage.subcategory : storage.model === "dayRecord" ? storage.subcategories[0] : "";
}

describe("list rows from elsewhere", () => {
  const key = { date: DAY, category: "tracker", subcategory: "seizure" };
  const item = (n: number, extra: Record<string, unknown> = {}) => ({ id: String(n), date: DAY, notes: `n${n}`, ...extra });
  const snapshot = (content: unknown, updated: string, metadata: Record<string, unknown> = {}) =>
    JSON.stringify({
      version: "1.1",
      exported_at: updated,
      daily_data: [{ ...key, content, tags: [], metadata: { created_at: updated, updated_at: updated, user_id: "default-user", version: 2, ...metadata } }],
    });
  const notesHere = async () => (await trackerStore(TRACKERS.seizure).loadDay(DAY)).map((e) => e.notes);

  it("a row an older version exported (no deletion records, entries as text) merges with the local list", async () => {
    await on(A);
    await saveRow(key, { entries: [item(1), item(2)] });
    const result = await importData(snapshot({ entries: JSON.stringify([item(2, { notes: "older copy" }), item(3)]) }, "2024-01-01T00:00:00.000Z"));
    expect(await notesHere()).toEqual(["n1", "n2", "n3"]);
    expect(result.daily_data).toMatchObject({ entries_added: 1, entries_updated: 0 });
  });

  it.each([
    ["a later edit of an entry wins over an older row's copy", [item(1, { notes: "new", updatedAt: "2024-03-02T00:00:00.000Z" })], {}, ["new", "n2"]],
    ["an entry the other side recorded as deleted goes", [item(2)], { deleted_entries: [{ id: "1", deleted_at: "2024-03-02T00:00:00.000Z" }] }, ["n2"]],
    [
      "an entry edited after its deletion elsewhere stays",
      [item(2)],
      { deleted_entries: [{ id: "1", deleted_at: "2024-02-01T00:00:00.000Z" }] },
      ["n1", "n2"],
    ],
    ["items without an id are kept once", [item(2), { notes: "no id" }], {}, ["n1", "n2"]],
  ])("%s", async (_, incoming, metadata, expected) => {
    await on(A);
    await saveRow(key, { entries: [item(1, { updatedAt: "2024-02-15T00:00:00.000Z" }), item(2), { notes: "no id" }] });
    await importData(snapshot({ entries: incoming }, "2024-01-01T00:00:00.000Z", metadata));
    expect(await notesHere()).toEqual(expected);
    const entries = ((await findRow(key))?.content as { entries: unknown[] }).entries;
    expect(entries.filter((e) => (e as { id?: string }).id === undefined)).toHaveLength(1);
  });

  it("a row that cannot be read is left out and counted; the rest of the snapshot merges", async () => {
    await on(A);
    const deep = '{"a":'.repeat(100_000) + "1" + "}".repeat(100_000);
    const text = JSON.stringify({
      version: "1.1",
      daily_data: [
        { ...key, date: "2024-03-02", content: "__DEEP__", metadata: { updated_at: "2024-03-02T00:00:00.000Z" } },
        { ...key, content: { entries: [item(1)] }, metadata: { updated_at: "2024-03-02T00:00:00.000Z" } },
      ],
    }).replace('"__DEEP__"', deep);
    const result = await importData(text);
    expect(result.daily_data).toMatchObject({ added: 1, unreadable: 1 });
    expect(await notesHere()).toEqual(["n1"]);
    expect(await db.daily_data.count()).toBe(1);
  });
});
