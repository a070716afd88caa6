import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { closeProfileDb, db, type DailyDataRecord } from "@/lib/store";
import { logOut } from "@/lib/session/login";
import { PROFILE_CHANGED } from "@/lib/store/openProfile";
import { deleteRows, findRow, saveRow } from "@/lib/store/rows";
import { readTombstones } from "./tombstones";
import { exportAllData, exportBackup, importData } from "./exportImport";

const at = (day: number) => `2024-01-${String(day).padStart(2, "0")}T00:00:00.000Z`;
const row = (date: string, content: unknown, updated: number, extra: Partial<DailyDataRecord["metadata"]> = {}) => ({
  date,
  category: "tracker",
  subcategory: "pain",
  content,
  tags: [],
  metadata: { created_at: at(1), updated_at: at(updated), user_id: "default-user", version: 1, ...extra },
});

async function openProfile(pin: string): Promise<string> {
  closeProfileDb();
  clearSessionKey();
  return unlockProfile(pin);
}

const backupOf = (fields: Record<string, unknown>) => JSON.stringify({ version: "1.1", exported_at: at(20), ...fields });
const contents = async () => (await db.daily_data.orderBy("date").toArray()).map((r) => [r.date, r.content]);

beforeEach(() => {
  resetBrowserStorage();
});

describe("export and import", () => {
  it("restores every row, tag, blob and profile key into an empty profile under its own namespace", async () => {
    const a = await openProfile("1111");
    await db.daily_data.bulkAdd([
      row("2024-01-02", { entries: [{ id: "e1", level: 4 }] }, 2),
      row("2024-01-03", { level: 6 }, 3, { deleted_at: at(4) }),
    ]);
    await db.user_tags.add({
      tag_name: "flare",
      color: "red",
      category_restrictions: [],
      is_hidden: false,
      is_system: false,
      behavior: "none",
      created_at: at(1),
      updated_at: at(1),
    });
    await db.image_blobs.add({
      blob_key: "img-1",
      blob_data: new Blob(["x"]),
      filename: "a.png",
      mime_type: "image/png",
      size: 1,
      created_at: at(1),
      linked_records: [],
    });
    localStorage.setItem("survivalCount_" + a, "7");
    localStorage.setItem("daily-tasks-" + a + "-2024-01-02", '[{"id":1,"t":"walk"}]');
    const text = await exportAllData();
    const parsed = JSON.parse(text);
    expect(Object.keys(parsed)).toEqual(["version", "exported_at", "daily_data", "user_tags", "image_blobs", "local_storage"]);
    expect(text).toContain('\n  "version": "1.1"');
    expect(parsed.image_blobs[0].blob_data).toEqual({});

    const b = await openProfile("2222");
    const result = await importData(text);
    expect(result.daily_data).toMatchObject({ added: 1, skipped_deleted: 1 });
    // The soft-deleted row has no counterpart here and is not added.
    expect(await contents()).toEqual([["2024-01-02", { entries: [{ id: "e1", level: 4 }] }]]);
    expect((await db.user_tags.toArray()).map((t) => t.tag_name)).toEqual(["flare"]);
    expect((await db.image_blobs.toArray()).map((t) => t.blob_key)).toEqual(["img-1"]);
    expect(localStorage.getItem("survivalCount_" + b)).toBe("7");
    expect(localStorage.getItem("daily-tasks-" + b + "-2024-01-02")).toBe('[{"id":1,"t":"walk"}]');

    // Merging the same text again changes nothing.
    const again = await importData(text);
    expect(again.daily_data).toMatchObject({ added: 0, updated: 0 });
    expect(again.local_storage_written).toBe(0);
  });

  it("exports every row of a profile larger than one page of the read, in the order of their ids", async () => {
    await openProfile("1111");
    const many = Array.from({ length: 4_100 }, (_, n) => ({ ...row("2024-01-02", { n }, 2), subcategory: `pain-${n}` }));
    await db.daily_data.bulkAdd(many);
    const exported = JSON.parse(await exportAllData());
    expect(exported.daily_data.map((r: { content: { n: number } }) => r.content.n)).toEqual(many.map((_, n) => n));
  });

  it("merges rows: newer wins and keeps the local id, equal keeps local, newer deletion deletes", async () => {
    await openProfile("1111");
    const [keepId, replaceId] = await db.daily_data.bulkAdd(
      [row("2024-01-02", "local", 5), row("2024-01-03", "local", 5), row("2024-01-04", "local", 5), row("2024-01-05", "local", 9)],
      { allKeys: true },
    );
    const result = await importData(
      backupOf({
        daily_data: [
          { ...row("2024-01-02", "incoming", 5), id: 99 },
          { ...row("2024-01-03", "incoming", 6), id: 99 },
          row("2024-01-04", "gone", 6, { deleted_at: at(6) }),
          row("2024-01-05", "older", 8),
          row("2024-01-06", "gone", 6, { deleted_at: at(6) }),
        ],
      }),
    );
    expect(result.daily_data).toMatchObject({ added: 0, updated: 2, skipped: 2, skipped_deleted: 1 });
    expect(await contents()).toEqual([
      ["2024-01-02", "local"],
      ["2024-01-03", "incoming"],
      ["2024-01-05", "local"],
    ]);
    expect((await db.daily_data.get(replaceId))?.content).toBe("incoming");
    expect((await db.daily_data.get(keepId))?.content).toBe("local");
  });

  it("does not bring back a row deleted here, and deletes older local rows a peer deleted", async () => {
    const ns = await openProfile("1111");
    await db.daily_data.bulkAdd([row("2024-01-02", "mine", 2), row("2024-01-03", "peer deletes", 2)]);
    await db.daily_data.where("date").equals("2024-01-02").delete();
    const peerCopy = backupOf({ daily_data: [row("2024-01-02", "old copy", 3), row("2024-01-07", "new", 3)] });
    const result = await importData(peerCopy);
    expect(result.daily_data).toMatchObject({ added: 1, skipped_deleted: 1 });
    expect(await contents()).toEqual([
      ["2024-01-03", "peer deletes"],
      ["2024-01-07", "new"],
    ]);
    // The export carries the tombstone so the peer drops its copy too.
    const exported = JSON.parse(await exportAllData());
    expect(exported.tombstones).toEqual([expect.objectContaining({ date: "2024-01-02", subcategory: "pain" })]);
    const tombstone = { date: "2024-01-03", category: "tracker", subcategory: "pain", deleted_at: at(10) };
    await importData(backupOf({ tombstones: [tombstone, { junk: true }] }));
    expect(await contents()).toEqual([["2024-01-07", "new"]]);
    expect(ns).toBeTruthy();
  });

  it("skips incoming contents that are still encrypted", async () => {
    await openProfile("1111");
    const result = await importData(backupOf({ daily_data: [row("2024-01-02", "enc:v1:AAAA", 2), row("2024-01-03", "ok", 2)] }));
    expect(result.daily_data.skipped_encrypted).toBe(1);
    expect(await contents()).toEqual([["2024-01-03", "ok"]]);
  });

  it("merges tags by name on a later created_at and blobs by key", async () => {
    await openProfile("1111");
    const tag = (color: string, created: number) => ({
      tag_name: "flare",
      color,
      category_restrictions: [],
      is_hidden: false,
      is_system: false,
      behavior: "none" as const,
      created_at: at(created),
      updated_at: at(created),
    });
    await db.user_tags.add(tag("red", 5));
    await db.image_blobs.add({ blob_key: "k", filename: "local.png" } as never);
    await importData(backupOf({ user_tags: [tag("blue", 5)], image_blobs: [{ blob_key: "k", filename: "other.png" }] }));
    expect((await db.user_tags.toArray()).map((t) => t.color)).toEqual(["red"]);
    await importData(backupOf({ user_tags: [tag("green", 6)], image_blobs: [{ blob_key: "k2" }] }));
    expect((await db.user_tags.toArray()).map((t) => t.color)).toEqual(["green"]);
    expect((await db.image_blobs.toArray()).map((b) => [b.blob_key, b.filename])).toEqual([
      ["k", "local.png"],
      ["k2", undefined],
    ]);
  });

  it.each([
    ["not json", "{", /^Import failed: this file isn't valid JSON\./],
    ["missing date", backupOf({ daily_data: [{ category: "a", subcategory: "b" }] }), /valid Quorvane backup\. daily_data\.0\.date: /],
    [
      "five issues",
      JSON.stringify({ version: 1, exported_at: 2, daily_data: 3, user_tags: 4, image_blobs: 5 }),
      /^Import failed: this doesn't look like a valid Quorvane backup\. version: .*; exported_at: .*; daily_data: .* \(\+2 more\)$/,
    ],
    ["root not object", "[]", /backup\. \(root\): /],
    ["nothing of a backup", JSON.stringify({ tags: 5 }), /^Import failed: this file isn't a Quorvane backup — it holds none of a backup's data\.$/],
  ])("refuses %s with its message and writes nothing", async (_name, text, message) => {
    await openProfile("1111");
    await expect(importData(text)).rejects.toThrow(message);
    expect(await db.daily_data.count()).toBe(0);
  });
});

// Every daily_data row of a database, straight from IndexedDB.
function rawRows(name: string): Promise<Record<string, unknown>[]> {
  return new Promise((resolve) => {
    const open = indexedDB.open(name);
    open.onsuccess = () => {
      const names = [...open.result.objectStoreNames];
      if (!names.includes("daily_data")) return resolve([]);
      const request = open.result.transaction("daily_data").objectStore("daily_data").getAll();
      request.onsuccess = () => {
        open.result.close();
        resolve(request.result);
      };
    };
  });
}

describe("an import bound to the profile it started on", () => {
  it.each(["locked", "locked and another PIN opened"])(
    "stops when the profile is %s in the middle, and writes nowhere else",
    async (what) => {
      const a = await openProfile("1111");
      const days = Array.from({ length: 1500 }, (_, i) => new Date(Date.UTC(2020, 0, 1 + i)).toISOString().slice(0, 10));
      const text = backupOf({ daily_data: days.map((day) => row(day, { note: "private " + day }, 2)) });
      // The lock comes as soon as the first row reaches IndexedDB.
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        IDBObjectStore.prototype.put = put;
        setTimeout(() => {
          logOut(() => undefined);
          if (what !== "locked") void unlockProfile("2222");
        }, 0);
        return put.apply(this, args);
      };
      await expect(importData(text)).rejects.toThrow(PROFILE_CHANGED);
      await new Promise((done) => setTimeout(done, 400));

      const kept = await rawRows("Quorvane_" + a);
      expect(kept.length).toBeGreaterThan(0);
      expect(kept.length).toBeLessThan(1500);
      expect(kept.every((r) => String(r.content).startsWith("enc:v1:"))).toBe(true);
      expect(await rawRows("QuorvaneCenterDB")).toEqual([]);
      const b = await openProfile("2222");
      expect(await rawRows("Quorvane_" + b)).toEqual([]);
      // The first profile still reads everything it kept.
      await openProfile("1111");
      expect(await db.daily_data.count()).toBe(kept.length);
    },
  );
});

describe("profile keys", () => {
  it("applies each family's rule", async () => {
    const ns = await openProfile("1111");
    const peer = "feedbeef";
    const set = (k: string, v: string) => localStorage.setItem(k + ns, v);
    set("survivalCount_", "15");
    set("lastCheckedDate_", "2024-01-02");
    set("survivalChecked_", "false");
    set("selfcare-items-", JSON.stringify([{ id: 1, name: "tea" }, { id: 2, name: "nap" }]));
    set("quorv-custom-trackers-hidden-", '["a","b"]');
    const result = await importData(
      backupOf({
        local_storage: {
          ["survivalCount_" + peer]: "12",
          ["lastCheckedDate_" + peer]: "2024-01-03",
          ["survivalChecked_" + peer]: "true",
          ["selfcare-items-" + peer]: JSON.stringify([{ id: 2, name: "long nap" }, { id: 3, name: "walk" }, { name: "no id" }]),
          ["quorv-custom-trackers-hidden-" + peer]: '["b","c"]',
          ["unrelated-" + peer]: "x",
          ["gear-items-" + peer]: 5,
        },
      }),
    );
    const get = (k: string) => localStorage.getItem(k + ns);
    expect(get("survivalCount_")).toBe("15");
    expect(get("lastCheckedDate_")).toBe("2024-01-03");
    expect(get("survivalChecked_")).toBe("true");
    expect(JSON.parse(get("selfcare-items-")!)).toEqual([
      { id: 1, name: "tea" },
      { id: 2, name: "long nap" },
      { id: 3, name: "walk" },
    ]);
    expect(get("quorv-custom-trackers-hidden-")).toBe('["a","b","c"]');
    expect(localStorage.getItem("unrelated-" + ns)).toBeNull();
    expect(get("gear-items-")).toBeNull();
    // The lower count, the unknown key and the value that is no text.
    expect(result.local_storage_not_applied).toBe(3);
  });

  it("refuses keys not in their family's shape or size, names them, and writes none of them", async () => {
    const ns = await openProfile("1111");
    const peer = "feedbeef";
    const keys = {
      // Kept: what the families write.
      ["gear-check-" + peer + "-Mon Jan 05 2026"]: '{"1":true}',
      ["daily-tasks-" + peer + "-2024-01-02"]: "[]",
      ["survivalCount_" + peer]: "3",
      // Refused: a value larger than its family writes, a key whose day or
      // namespace is not one, and a flag that is no flag.
      ["gear-check-" + peer + "-Tue Jan 06 2026"]: "x".repeat(5_242_360),
      ["selfcare-state-" + peer + "-" + "y".repeat(200)]: "{}",
      ["schedule-" + peer + "/../other"]: "[]",
      ["lastCheckedDate_" + peer]: "2024-01-03",
      ["survivalChecked_" + peer]: "true".repeat(10),
    };
    const result = await importData(backupOf({ local_storage: keys }), { mode: "restore" });
    expect(result.local_storage_refused).toEqual([
      "gear-check-feedbeef-Tue Jan 06 2026",
      ("selfcare-state-feedbeef-" + "y".repeat(200)).slice(0, 80) + "…",
      "schedule-feedbeef/../other",
      "survivalChecked_feedbeef",
    ]);
    expect(localStorage.getItem("gear-check-" + ns + "-Mon Jan 05 2026")).toBe('{"1":true}');
    expect(localStorage.getItem("daily-tasks-" + ns + "-2024-01-02")).toBe("[]");
    expect(localStorage.getItem("survivalCount_" + ns)).toBe("3");
    expect(localStorage.getItem("gear-check-" + ns + "-Tue Jan 06 2026")).toBeNull();
    // The date comes without the refused flag.
    expect(localStorage.getItem("lastCheckedDate_" + ns)).toBe("2024-01-03");
    expect(localStorage.getItem("survivalChecked_" + ns)).toBeNull();
    const stored = Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i) ?? "");
    expect(stored.filter((key) => key.includes("selfcare-state") || key.includes("schedule-"))).toEqual([]);
  });

  it("stops taking keys once their total reaches what a profile's settings can use", async () => {
    await openProfile("1111");
    const days = Array.from({ length: 200 }, (_, i) => new Date(Date.UTC(2020, 0, 1 + i)).toISOString().slice(0, 10));
    const local_storage = Object.fromEntries(days.map((day) => ["daily-tasks-feedbeef-" + day, "t".repeat(60_000)]));
    const result = await importData(backupOf({ local_storage }), { mode: "restore" });
    expect(result.local_storage_written + result.local_storage_refused.length).toBe(200);
    expect(result.local_storage_written).toBe(34);
    expect(result.local_storage_refused[0]).toBe("daily-tasks-feedbeef-" + days[34]);
  });

  it("replaces a schedule only with a later export, so two devices do not swap it back and forth", async () => {
    const ns = await openProfile("1111");
    localStorage.setItem("schedule-" + ns, "local plan");
    // An export made before this device's value was seen does not replace it.
    const old = JSON.stringify({ exported_at: "2000-01-01T00:00:00.000Z", local_storage: { "schedule-x": "old plan" } });
    await importData(old);
    expect(localStorage.getItem("schedule-" + ns)).toBe("local plan");
    const later = new Date(Date.now() + 60_000).toISOString();
    await importData(JSON.stringify({ exported_at: later, local_storage: { "schedule-x": "new plan" } }));
    expect(localStorage.getItem("schedule-" + ns)).toBe("new plan");
    // The local copy of the peer's value, sent back older, changes nothing.
    await importData(JSON.stringify({ exported_at: new Date().toISOString(), local_storage: { "schedule-x": "local plan" } }));
    expect(localStorage.getItem("schedule-" + ns)).toBe("new plan");
    // A restore puts the backup's values back, however old the backup.
    const restored = await importData(old, { mode: "restore" });
    expect(localStorage.getItem("schedule-" + ns)).toBe("old plan");
    expect(restored.local_storage_not_applied).toBe(0);
  });
});

describe("deletions and restores", () => {
  const key = { date: "2024-02-01", category: "tracker", subcategory: "pain" };
  const tick = (iso: string) => vi.setSystemTime(new Date(iso));
  beforeEach(() => vi.useFakeTimers({ toFake: ["Date"] }));
  afterEach(() => vi.useRealTimers());

  it("two devices converge on a row re-created after its deletion, whatever order the snapshots arrive in", async () => {
    tick("2024-03-01T10:00:00Z");
    await openProfile("1111");
    await saveRow(key, "first");
    const first = await exportAllData();
    await openProfile("2222");
    await importData(first);

    tick("2024-03-02T10:00:00Z");
    await openProfile("1111");
    await deleteRows(key);
    const afterDeletion = await exportAllData();
    tick("2024-03-03T10:00:00Z");
    await saveRow(key, "re-created");

    // The other device receives the older snapshot only later.
    tick("2024-03-04T10:00:00Z");
    await openProfile("2222");
    await importData(afterDeletion);
    expect(readTombstones().map((t) => t.deleted_at)).toEqual(["2024-03-02T10:00:00.000Z"]);

    for (let round = 0; round < 2; round++) {
      await openProfile("1111");
      const fromA = await exportAllData();
      await openProfile("2222");
      await importData(fromA);
      const fromB = await exportAllData();
      await openProfile("1111");
      await importData(fromB);
    }
    for (const pin of ["1111", "2222"]) {
      await openProfile(pin);
      expect((await findRow(key))?.content).toBe("re-created");
    }
  });

  it("a restore brings back a row deleted here, so the next sync keeps it too", async () => {
    tick("2024-03-01T10:00:00Z");
    await openProfile("1111");
    await saveRow(key, "kept in the backup");
    const backup = await exportAllData();
    tick("2024-03-02T10:00:00Z");
    await deleteRows(key);
    tick("2024-03-03T10:00:00Z");
    const result = await importData(backup, { mode: "restore" });
    expect(result.daily_data).toMatchObject({ added: 1, skipped_deleted: 0 });
    const row = await findRow(key);
    expect(row?.content).toBe("kept in the backup");
    expect(row?.metadata.updated_at).toBe("2024-03-03T10:00:00.000Z");
    expect(readTombstones()).toEqual([]);
    // A device that holds the old tombstone takes the restored row.
    await openProfile("2222");
    await importData(JSON.stringify({ tombstones: [{ ...key, deleted_at: "2024-03-02T10:00:00.000Z" }] }));
    await openProfile("1111");
    const fromA = await exportAllData();
    await openProfile("2222");
    await importData(fromA);
    expect((await findRow(key))?.content).toBe("kept in the backup");
  });

  it("the reminders a device armed for itself neither travel nor get deleted by another device", async () => {
    const checkin = { date: "2024-03-05", category: "reminders", subcategory: "reminder-daily-checkin-2024-03-05" };
    const dose = { date: "2024-03-05", category: "reminders", subcategory: "reminder-med-reminder-bucket-8-0-2024-03-05" };
    const visit = { date: "2024-03-05", category: "reminders", subcategory: "reminder-appointment-7" };
    await openProfile("1111");
    for (const k of [checkin, dose, visit]) await saveRow(k, { status: "pending" });
    const exported = await exportBackup();
    const fromA = JSON.parse(exported.text);
    expect(fromA.daily_data.map((r: { subcategory: string }) => r.subcategory)).toEqual([visit.subcategory]);
    expect(exported.rowCount).toBe(1);

    await openProfile("2222");
    await saveRow(checkin, { status: "pending" });
    await deleteRows(checkin); // the check-in switched off here
    expect(readTombstones()).toEqual([]);
    const fromB = JSON.parse(await exportAllData());
    // A snapshot of an older version carrying such a tombstone changes nothing either.
    fromB.tombstones = [{ ...checkin, deleted_at: new Date(Date.now() + 60_000).toISOString() }];
    await openProfile("1111");
    await importData(JSON.stringify(fromB));
    expect((await db.daily_data.toArray()).map((r) => r.subcategory).sort()).toEqual(
      [checkin, visit, dose].map((k) => k.subcategory).sort(),
    );
  });
});
