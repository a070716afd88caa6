import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import Dexie from "dexie";
import { clearSessionKey, encryptValue, KEY_OF_OTHER_PROFILE, unlockProfile } from "@/lib/session/crypto";
import {
  db,
  deleteCurrentProfileDb,
  excludeNopeTagged,
  getProfileDb,
  initDatabase,
  type DailyDataRecord,
} from "@/lib/store";
import { NO_KEY_WRITE, NO_PROFILE_WRITE } from "./encryption";
import { SCHEMA_V2 } from "./database";

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
});

const meta = { created_at: "2024-01-01T00:00:00.000Z", updated_at: "2024-01-01T00:00:00.000Z", user_id: "default-user", version: 1 };
const row = (date: string, content: unknown, extra: Partial<DailyDataRecord> = {}): DailyDataRecord => ({
  date,
  category: "tracker",
  subcategory: "pain",
  content,
  tags: [],
  metadata: meta,
  ...extra,
});

// Reads rows straight from IndexedDB, past Dexie and the encryption layer.
function rawRows(dbName: string, store: string): Promise<Record<string, unknown>[]> {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open(dbName);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const request = open.result.transaction(store).objectStore(store).getAll();
      request.onsuccess = () => {
        open.result.close();
        resolve(request.result);
      };
    };
  });
}

// Decrypts a stored value with PBKDF2 and AES-GCM written out here, from the
// PIN and the stored salt only.
async function decryptIndependently(pin: string, salt: string, stored: string): Promise<unknown> {
  const bytes = Buffer.from(stored.slice("enc:v1:".length), "base64");
  const material = await crypto.subtle.importKey("raw", new TextEncoder().encode(pin), "PBKDF2", false, ["deriveKey"]);
  const key = await crypto.subtle.deriveKey(
    { name: "PBKDF2", hash: "SHA-256", salt: Buffer.from(salt, "base64"), iterations: 210_000 },
    material,
    { name: "AES-GCM", length: 256 },
    false,
    ["decrypt"],
  );
  const plain = await crypto.subtle.decrypt({ name: "AES-GCM", iv: bytes.subarray(0, 12) }, key, bytes.subarray(12));
  return JSON.parse(new TextDecoder().decode(plain));
}

describe("at-rest encryption", () => {
  it("stores only content, snapshot JSON and tags encrypted, readable with PIN and salt alone", async () => {
    const namespace = await unlockProfile("4321");
    const content = { entries: [{ id: "e1", level: 7, notes: "left knee" }] };
    await db.daily_data.add(row("2024-03-01", content, { tags: ["flare"] }));
    await db.pattern_snapshots.add({
      run_at: "2024-03-01T10:00:00.000Z",
      window_days: 30,
      insight_count: 2,
      high_priority_count: 0,
      snapshot_json: '{"insights":[]}',
      summary: "two insights",
      is_auto: false,
    });
    const [stored] = await rawRows("Quorvane_" + namespace, "daily_data");
    expect(stored.content).toMatch(/^enc:v1:[A-Za-z0-9+/]+=*$/);
    expect(stored).toMatchObject({ date: "2024-03-01", category: "tracker", subcategory: "pain", tags: [expect.stringMatching(/^tag:v1:/)] });
    const salt = storage.getItem("qv.salt." + namespace)!;
    expect(await decryptIndependently("4321", salt, stored.content as string)).toEqual(content);
    const [snapshot] = await rawRows("Quorvane_" + namespace, "pattern_snapshots");
    expect(await decryptIndependently("4321", salt, snapshot.snapshot_json as string)).toBe('{"insights":[]}');
    expect(snapshot.summary).toBe("two insights");
  });

  it("decrypts on every read path, cursors and modify included", async () => {
    await unlockProfile("4321");
    const days = ["2024-03-01", "2024-03-02", "2024-03-03"];
    const ids = await db.daily_data.bulkAdd(days.map((date, i) => row(date, { n: i })), { allKeys: true });
    const contents = (rows: (DailyDataRecord | undefined)[]) => rows.map((r) => r?.content);
    const reads: [string, () => Promise<unknown>][] = [
      ["get", async () => [(await db.daily_data.get(ids[1]))?.content]],
      ["bulkGet", async () => contents(await db.daily_data.bulkGet(ids))],
      ["where", async () => contents(await db.daily_data.where("date").above("2024-03-01").toArray())],
      ["first", async () => [(await db.daily_data.orderBy("date").first())?.content]],
      ["reverse", async () => contents(await db.daily_data.reverse().toArray())],
      ["filter", async () => contents(await db.daily_data.filter((r) => (r.content as { n: number }).n > 0).toArray())],
      ["offset", async () => contents(await db.daily_data.orderBy("date").offset(1).limit(1).toArray())],
      [
        "each",
        async () => {
          const seen: unknown[] = [];
          await db.daily_data.each((r) => void seen.push(r.content));
          return seen;
        },
      ],
    ];
    const expected: Record<string, unknown> = {
      get: [{ n: 1 }],
      bulkGet: [{ n: 0 }, { n: 1 }, { n: 2 }],
      where: [{ n: 1 }, { n: 2 }],
      first: [{ n: 0 }],
      reverse: [{ n: 2 }, { n: 1 }, { n: 0 }],
      filter: [{ n: 1 }, { n: 2 }],
      offset: [{ n: 1 }],
      each: [{ n: 0 }, { n: 1 }, { n: 2 }],
    };
    for (const [name, read] of reads) expect([name, await read()]).toEqual([name, expected[name]]);

    await db.daily_data.update(ids[0], { tags: ["kept"] });
    await db.daily_data.where("date").equals("2024-03-02").modify((r) => void ((r.content as { n: number }).n += 10));
    expect(contents(await db.daily_data.toArray())).toEqual([{ n: 0 }, { n: 11 }, { n: 2 }]);
    const stored = await rawRows(db.name, "daily_data");
    expect(stored.every((r) => String(r.content).startsWith("enc:v1:"))).toBe(true);
  });

  it("keeps a transaction usable across encrypted reads and writes", async () => {
    await unlockProfile("4321");
    await db.transaction("rw", db.daily_data, async (tx) => {
      const table = tx.table<DailyDataRecord, number>("daily_data");
      const id = await table.add(row("2024-03-01", { n: 1 }));
      const again = await table.get(id);
      await table.put({ ...again!, content: { n: 2 } });
      await table.add(row("2024-03-02", { n: 3 }));
    });
    expect((await db.daily_data.toArray()).map((r) => r.content)).toEqual([{ n: 2 }, { n: 3 }]);
  });

  it("rolls back every encrypted write of a transaction that fails, through the shared handle", async () => {
    await unlockProfile("4321");
    await expect(
      db.transaction("rw", db.daily_data, async () => {
        const id = await db.daily_data.add(row("2024-03-01", { n: 1 }));
        const again = await db.daily_data.get(id);
        await db.daily_data.put({ ...again!, content: { n: 2 } });
        throw new Error("changed my mind");
      }),
    ).rejects.toThrow("changed my mind");
    expect(await db.daily_data.count()).toBe(0);
  });

  it("refuses a write with no key, writes nothing and leaves a diagnostic", async () => {
    const namespace = await unlockProfile("4321");
    await db.daily_data.add(row("2024-03-01", { n: 1 }));
    const sealed = await encryptValue({ n: 5 });
    clearSessionKey();
    await expect(db.daily_data.bulkAdd([row("2024-03-02", { n: 2 }), row("2024-03-03", { n: 3 })])).rejects.toThrow(
      NO_KEY_WRITE,
    );
    await expect(db.daily_data.add(row("2024-03-04", { n: 4 }))).rejects.toThrow(NO_KEY_WRITE);
    // A row sealed before the lock is refused as well.
    await expect(db.daily_data.bulkPut([row("2024-03-05", sealed)])).rejects.toThrow(NO_KEY_WRITE);
    expect(await rawRows("Quorvane_" + namespace, "daily_data")).toHaveLength(1);
    expect(storage.getItem("quorv-last-save-error")).toBe("[encryptRow/no-key] Error: " + NO_KEY_WRITE);
  });

  it("fails a read it cannot decrypt instead of returning the cipher text", async () => {
    await unlockProfile("4321");
    await db.daily_data.add(row("2024-03-01", { n: 1 }));
    clearSessionKey();
    await expect(db.daily_data.toArray()).rejects.toThrow("session-crypto: no key — cannot decrypt");
  });

  it("never encrypts twice and accepts a row without content", async () => {
    const namespace = await unlockProfile("4321");
    const sealed = await encryptValue({ n: 1 });
    await db.daily_data.add(row("2024-03-01", sealed));
    const { content: _omitted, ...withoutContent } = row("2024-03-02", null);
    await db.daily_data.add(withoutContent as DailyDataRecord);
    const stored = await rawRows("Quorvane_" + namespace, "daily_data");
    expect(stored[0].content).toBe(sealed);
    expect("content" in stored[1]).toBe(false);
  });

  it("refuses every health-data write to the unnamespaced database and still reads what an older version left there", async () => {
    const legacy = new Dexie("QuorvaneCenterDB");
    legacy.version(2).stores(SCHEMA_V2);
    await legacy.table("daily_data").add(row("2024-03-01", { open: true }));
    legacy.close();
    expect(db.name).toBe("QuorvaneCenterDB");
    const writes: [string, () => Promise<unknown>][] = [
      ["add", () => db.daily_data.add(row("2024-03-03", { n: 3 }))],
      ["bulkPut", () => db.daily_data.bulkPut([row("2024-03-04", { n: 4 })])],
      ["delete", () => db.daily_data.delete(1)],
      ["clear", () => db.daily_data.clear()],
      ["pattern snapshot", () => db.pattern_snapshots.add({ run_at: "x", snapshot_json: "{}" } as never)],
    ];
    for (const [name, write] of writes) await expect(write(), name).rejects.toThrow(NO_PROFILE_WRITE);
    // Dexie reports a refused update in words of its own; it is refused all the same.
    await expect(db.daily_data.update(1, { content: { n: 5 } })).rejects.toThrow();
    expect((await db.daily_data.toArray()).map((r) => r.content)).toEqual([{ open: true }]);
    expect(storage.getItem("quorv-last-save-error")).toBe("[encryptRow/no-profile] Error: " + NO_PROFILE_WRITE);
  });

  it("a handle kept across a login with another PIN writes nothing with that PIN's key", async () => {
    const first = await unlockProfile("1111");
    const kept = getProfileDb(first);
    await kept.daily_data.add(row("2024-03-01", { who: "first" }));
    await unlockProfile("2222");
    await expect(kept.daily_data.add(row("2024-03-02", { who: "second" }))).rejects.toThrow(KEY_OF_OTHER_PROFILE);
    expect(await rawRows("Quorvane_" + first, "daily_data")).toHaveLength(1);
  });

  it("gives two PINs two databases that cannot read each other", async () => {
    const first = await unlockProfile("1111");
    await db.daily_data.add(row("2024-03-01", { who: "first" }));
    const second = await unlockProfile("2222");
    expect(db.name).toBe("Quorvane_" + second);
    expect(await db.daily_data.count()).toBe(0);
    await db.daily_data.add(row("2024-03-01", { who: "second" }));
    // The second key cannot open the first profile's rows.
    await expect(getProfileDb(first).daily_data.toArray()).rejects.toThrow();
    await unlockProfile("1111");
    expect((await db.daily_data.toArray()).map((r) => r.content)).toEqual([{ who: "first" }]);
  });
});

describe("initDatabase", () => {
  it("leaves exactly one of each system tag after overlapping and repeated starts", async () => {
    await unlockProfile("4321");
    await Promise.all([initDatabase(), initDatabase(), initDatabase()]);
    await initDatabase();
    const tags = await db.user_tags.toArray();
    expect(tags.map((t) => t.tag_name).sort()).toEqual(["I KNOW", "NOPE"]);
    expect(tags.find((t) => t.tag_name === "NOPE")).toMatchObject({
      color: "#EF4444",
      behavior: "exclude_analytics",
      is_system: true,
      is_hidden: false,
      category_restrictions: [],
    });
    const iKnow = tags.find((t) => t.tag_name === "I KNOW")!;
    expect(iKnow).toMatchObject({ color: "#F59E0B", behavior: "suppress_alerts" });
    expect(iKnow.created_at).toBe(iKnow.updated_at);
  });
});

describe("deleteCurrentProfileDb", () => {
  it("needs a profile, deletes its database and its deletion records and keeps its salt", async () => {
    await expect(deleteCurrentProfileDb()).rejects.toThrow("No profile is currently logged in — nothing to delete.");
    const namespace = await unlockProfile("4321");
    await db.daily_data.add(row("2024-03-01", { n: 1 }));
    await db.daily_data.add(row("2024-03-02", { n: 2 }));
    await db.daily_data.where("date").equals("2024-03-02").delete();
    expect(storage.getItem("quorv-tombstones-" + namespace)).toContain("2024-03-02");
    expect(await deleteCurrentProfileDb()).toBe("Quorvane_" + namespace);
    expect(storage.getItem("quorv-tombstones-" + namespace)).toBeNull();
    expect(await db.daily_data.count()).toBe(0);
    expect(storage.getItem("qv.salt." + namespace)).not.toBeNull();
  });
});

describe("excludeNopeTagged", () => {
  it("drops any casing of nope and keeps untagged entries in order", () => {
    const entries = [
      { id: 1, tags: ["Nope"] },
      { id: 2 },
      { id: 3, tags: [] },
      { id: 4, tags: ["calm", "NOPE"] },
      { id: 5, tags: ["nopes", "I KNOW"] },
    ];
    expect(excludeNopeTagged(entries).map((e) => e.id)).toEqual([2, 3, 5]);
  });
});
