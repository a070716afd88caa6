import { beforeEach, describe, expect, it } from "vitest";
import Dexie from "dexie";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { db, initDatabase } from "@/lib/store";
import { SCHEMA_V2 } from "./database";
import { migrateLegacyProfileDb } from "./legacyMigration";

beforeEach(() => {
  resetBrowserStorage();
});

const meta = { created_at: "2023-01-01T00:00:00.000Z", updated_at: "2023-01-01T00:00:00.000Z", user_id: "default-user", version: 3 };

async function makeLegacy(pin: string) {
  const legacy = new Dexie("Quorvane_" + pin);
  legacy.version(2).stores(SCHEMA_V2);
  await legacy.open();
  await legacy.table("daily_data").bulkAdd([
    { id: 7, date: "2023-01-01", category: "tracker", subcategory: "pain", content: { entries: [{ level: 4 }] }, tags: [], metadata: meta },
    { id: 9, date: "2023-01-02", category: "journal", subcategory: "main", content: "dear diary", tags: ["x"], metadata: meta },
  ]);
  await legacy.table("user_tags").bulkAdd([
    { id: 1, tag_name: "NOPE", is_system: true, color: "#EF4444", category_restrictions: [], is_hidden: false, behavior: "exclude_analytics", created_at: "t", updated_at: "t" },
    { id: 5, tag_name: "flare", is_system: false, color: "#000000", category_restrictions: [], is_hidden: false, behavior: "none", created_at: "t", updated_at: "t" },
  ]);
  legacy.close();
}

async function databaseNames() {
  return (await Dexie.dependencies.indexedDB.databases()).map((info) => info.name);
}

describe("migrateLegacyProfileDb", () => {
  it("copies a legacy database with its ids, encrypted, and deletes it", async () => {
    await makeLegacy("4321");
    await unlockProfile("4321");
    const result = await migrateLegacyProfileDb("4321");
    expect(result).toEqual({
      migrated: true,
      reason: "ok",
      counts: { daily_data: 2, user_tags: 2, image_blobs: 0, pattern_snapshots: 0 },
    });
    expect(await db.daily_data.get(9)).toMatchObject({ content: "dear diary", metadata: { version: 3 } });
    expect((await db.user_tags.toArray()).map((t) => [t.id, t.tag_name])).toEqual([
      [1, "NOPE"],
      [5, "flare"],
    ]);
    expect(await databaseNames()).not.toContain("Quorvane_4321");
  });

  it("succeeds on a retry after a start-up gave the profile its system tags", async () => {
    await makeLegacy("4321");
    await unlockProfile("4321");
    await initDatabase();
    const result = await migrateLegacyProfileDb("4321");
    expect(result.counts).toMatchObject({ daily_data: 2, user_tags: 2 });
    await initDatabase();
    const names = (await db.user_tags.toArray()).map((t) => t.tag_name).sort();
    expect(names).toEqual(["I KNOW", "NOPE", "flare"]);
  });

  it.each([
    ["no key", async () => clearSessionKey(), "no-session-key"],
    ["no legacy database", async () => Dexie.delete("Quorvane_4321"), "no-legacy-db"],
    [
      "a populated profile",
      async () => void (await db.daily_data.add({ date: "2024-01-01", category: "c", subcategory: "s", content: 1, metadata: meta })),
      "new-db-already-populated",
    ],
  ])("skips with %s and leaves the legacy database", async (_name, arrange, reason) => {
    await makeLegacy("4321");
    await unlockProfile("4321");
    await arrange();
    expect(await migrateLegacyProfileDb("4321")).toEqual({ migrated: false, reason });
    if (reason !== "no-legacy-db") expect(await databaseNames()).toContain("Quorvane_4321");
  });

  it("fails as a whole, deleting and overwriting nothing, when the copy conflicts", async () => {
    await makeLegacy("4321");
    await unlockProfile("4321");
    const legacy = new Dexie("Quorvane_4321");
    await legacy.open();
    await legacy.table("image_blobs").add({ id: 3, blob_key: "k", created_at: "t", linked_records: [] });
    legacy.close();
    // An image already in the profile at the same id: the copy must not overwrite it.
    await db.image_blobs.add({ id: 3, blob_key: "mine" } as never);
    await expect(migrateLegacyProfileDb("4321")).rejects.toThrow();
    expect(await db.daily_data.count()).toBe(0);
    expect((await db.image_blobs.get(3))?.blob_key).toBe("mine");
    expect(await databaseNames()).toContain("Quorvane_4321");
  });
});
