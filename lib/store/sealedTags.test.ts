import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { encryptValue, openTag, sealTag, unlockProfile } from "@/lib/session/crypto";
import { db, ensureSystemTags, getProfileDb, type DailyDataRecord, type UserTag } from "@/lib/store";
import { ProfileDatabase } from "./database";
import { searchByTags } from "@/lib/daily-data/reads";
import { exportBackup } from "@/lib/backup/exportImport";
import { bindOpenProfile } from "./openProfile";
import { TAG_LOOKUP_ONLY_EXACT } from "./encryption";
import { sealPlainTags } from "./tagMigration";

let storage: Storage;
let namespace: string;
beforeEach(async () => {
  storage = resetBrowserStorage();
  namespace = await unlockProfile("4321");
});

const meta = { created_at: "2024-01-01T00:00:00.000Z", updated_at: "2024-01-01T00:00:00.000Z", user_id: "default-user", version: 3 };
const row = (date: string, tags: string[], subcategory = "pain"): DailyDataRecord => ({
  date,
  category: "tracker",
  subcategory,
  content: { date },
  tags,
  metadata: meta,
});
const tag = (tag_name: string): UserTag => ({
  tag_name,
  color: "#8B5CF6",
  category_restrictions: [],
  is_hidden: false,
  is_system: false,
  behavior: "none",
  created_at: meta.created_at,
  updated_at: meta.updated_at,
});

// The profile's IndexedDB straight, past Dexie and the encryption layer.
async function raw<T>(work: (idb: IDBDatabase) => IDBRequest<T> | Promise<T>): Promise<T> {
  const handle = getProfileDb();
  if (!handle.isOpen()) await handle.open();
  const made = work(handle.backendDB());
  if (made instanceof Promise) return made;
  return new Promise((resolve, reject) => {
    made.onsuccess = () => resolve(made.result);
    made.onerror = () => reject(made.error);
  });
}
const rawAll = (table: string) => raw((idb) => idb.transaction(table).objectStore(table).getAll() as IDBRequest<Record<string, unknown>[]>);
const rawPut = (table: string, rows: object[]) =>
  raw(
    (idb) =>
      new Promise<void>((resolve, reject) => {
        const tx = idb.transaction(table, "readwrite");
        for (const r of rows) tx.objectStore(table).put(r);
        tx.oncomplete = () => resolve();
        tx.onerror = () => reject(tx.error);
      }),
  );

// Opens a sealed tag from the PIN and the stored salt alone: PBKDF2 as for
// contents, HKDF to the tag key, AES-GCM with the IV in front.
async function openIndependently(pin: string, sealed: string): Promise<string> {
  const salt = Buffer.from(storage.getItem("qv.salt." + namespace)!, "base64");
  const material = await crypto.subtle.importKey("raw", new TextEncoder().encode(pin), "PBKDF2", false, ["deriveBits"]);
  const bits = await crypto.subtle.deriveBits({ name: "PBKDF2", hash: "SHA-256", salt, iterations: 210_000 }, material, 256);
  const base = await crypto.subtle.importKey("raw", bits, "HKDF", false, ["deriveKey"]);
  const info = new TextEncoder().encode("quorv tag seal v1");
  const key = await crypto.subtle.deriveKey({ name: "HKDF", hash: "SHA-256", salt: new Uint8Array(0), info }, base, { name: "AES-GCM", length: 256 }, false, ["decrypt"]);
  const bytes = Buffer.from(sealed.slice("tag:v1:".length), "base64");
  return new TextDecoder().decode(await crypto.subtle.decrypt({ name: "AES-GCM", iv: bytes.subarray(0, 12) }, key, bytes.subarray(12)));
}

describe("tags at rest", () => {
  it("are stored sealed, one text per tag, and read back as typed", async () => {
    await db.daily_data.bulkAdd([row("2024-03-01", ["Flare", "tremor diary"]), row("2024-03-02", ["tremor diary"])]);
    await db.user_tags.add(tag("Depression"));
    const [first, second] = await rawAll("daily_data");
    const [userTag] = await rawAll("user_tags");
    const stored = JSON.stringify([first, second, userTag]);
    for (const word of ["flare", "tremor", "depression"]) expect(stored.toLowerCase()).not.toContain(word);
    // Deterministic: the same tag is the same text, so the index still finds it.
    expect((second.tags as string[])[0]).toBe((first.tags as string[])[1]);
    expect((first.tags as string[])[0]).not.toBe((first.tags as string[])[1]);
    expect(await openIndependently("4321", (first.tags as string[])[0])).toBe("Flare");
    expect(await openIndependently("4321", userTag.tag_name as string)).toBe("Depression");

    expect((await db.daily_data.toArray()).map((r) => r.tags)).toEqual([["Flare", "tremor diary"], ["tremor diary"]]);
    expect((await db.user_tags.toArray()).map((t) => t.tag_name)).toEqual(["Depression"]);
  });

  it("are looked up by exact text through the index, and refuse range look-ups", async () => {
    await db.daily_data.bulkAdd([
      row("2024-03-01", ["flare"]),
      row("2024-03-02", ["Flare", "sleep"], "sleep"),
      row("2024-03-05", ["flare", "sleep"], "mood"),
    ]);
    const dates = (rows: DailyDataRecord[]) => rows.map((r) => r.date);
    expect(dates(await searchByTags(["flare"]))).toEqual(["2024-03-01", "2024-03-05"]);
    expect(dates(await searchByTags(["sleep", "flare"]))).toEqual(["2024-03-01", "2024-03-02", "2024-03-05"]);
    expect(dates(await searchByTags(["flare"], { start: "2024-03-02", end: "2024-03-31" }))).toEqual(["2024-03-05"]);
    expect(await searchByTags(["FLARE"])).toEqual([]);

    await db.user_tags.bulkAdd([tag("Flare"), tag("flare")]);
    expect(await db.user_tags.where("tag_name").equals("flare").count()).toBe(1);
    expect((await db.user_tags.where("tag_name").equals("Flare").first())?.tag_name).toBe("Flare");
    await expect(db.user_tags.where("tag_name").startsWith("fl").toArray()).rejects.toThrow(TAG_LOOKUP_ONLY_EXACT);
    await expect(db.daily_data.where("tags").anyOf(["flare", "sleep"]).toArray()).rejects.toThrow(TAG_LOOKUP_ONLY_EXACT);
  });

  it("differ between profiles, and one profile cannot open another's", async () => {
    const mine = await sealTag("flare");
    await unlockProfile("9876");
    expect(await sealTag("flare")).not.toBe(mine);
    await expect(openTag(mine)).rejects.toThrow();
  });

  it("travel in clear in a backup", async () => {
    await db.daily_data.add(row("2024-03-01", ["flare"]));
    await db.user_tags.add(tag("Depression"));
    const backup = JSON.parse((await exportBackup(bindOpenProfile())).text);
    expect(backup.daily_data[0].tags).toEqual(["flare"]);
    expect(backup.user_tags.map((t: UserTag) => t.tag_name)).toContain("Depression");
  });
});

describe("sealing the tags an older version stored in clear", () => {
  // Rows as an older version wrote them: contents sealed, tags in clear.
  async function olderProfile(count: number) {
    const rows = await Promise.all(
      Array.from({ length: count }, async (_, i) => ({ ...row(`2024-01-${String((i % 28) + 1).padStart(2, "0")}`, ["flare", `day ${i}`]), id: i + 1, content: await encryptValue({ i }) })),
    );
    await rawPut("daily_data", [...rows, { ...row("2024-02-01", []), id: count + 1, content: await encryptValue({ untagged: true }) }]);
    await rawPut("user_tags", [{ ...tag("Depression"), id: 1 }]);
  }

  it("seals them once, keeping contents and metadata, and finds the rows by tag afterwards", async () => {
    await olderProfile(3);
    const before = await rawAll("daily_data");
    expect(await searchByTags(["flare"])).toEqual([]);

    expect(await sealPlainTags(getProfileDb())).toEqual({ daily_data: 3, user_tags: 1 });
    const after = await rawAll("daily_data");
    expect(JSON.stringify(after)).not.toContain("flare");
    expect(after.map(({ content, metadata }) => ({ content, metadata }))).toEqual(before.map(({ content, metadata }) => ({ content, metadata })));
    expect(await searchByTags(["flare"])).toHaveLength(3);
    expect((await db.user_tags.toArray())[0].tag_name).toBe("Depression");
    // Nothing left to do at the next unlock.
    expect(await sealPlainTags(getProfileDb())).toEqual({ daily_data: 0, user_tags: 0 });
  });

  it("loses no row when cut short, and the next run finishes", async () => {
    await olderProfile(450);
    // The second batch fails, as when the page goes away in the middle.
    const tables = Object.getPrototypeOf(db.daily_data) as typeof db.daily_data;
    const bulkPut = tables.bulkPut;
    const put = vi.spyOn(tables, "bulkPut");
    put.mockImplementationOnce(function (this: typeof db.daily_data, ...args: Parameters<typeof bulkPut>) {
      return bulkPut.apply(this, args);
    });
    put.mockRejectedValueOnce(new Error("the tab was closed"));
    await expect(sealPlainTags(getProfileDb())).rejects.toThrow("the tab was closed");
    put.mockRestore();

    const cut = await db.daily_data.toArray();
    expect(cut).toHaveLength(451);
    expect(cut.filter((r) => r.tags?.includes("flare"))).toHaveLength(450);
    expect((await sealPlainTags(getProfileDb())).daily_data).toBe(250);
    expect(await searchByTags(["flare"])).toHaveLength(450);
  });

  it("seals each row once when pages of the profile unlock at once, and keeps a row as changed after the scan", async () => {
    await olderProfile(450);
    const pages = [getProfileDb(), new ProfileDatabase(namespace), new ProfileDatabase(namespace)];
    // Between the first page's scan and its first batch, row 1 is edited.
    const edited = { ...row("2024-03-03", ["flare", "edited"]), id: 1, content: await encryptValue({ edited: true }) };
    const transaction = pages[0].transaction;
    vi.spyOn(pages[0], "transaction").mockImplementationOnce(async function (this: ProfileDatabase, ...args: unknown[]) {
      await rawPut("daily_data", [edited]);
      return (transaction as (...a: unknown[]) => Promise<unknown>).apply(this, args);
    } as typeof transaction);

    const counts = await Promise.all(pages.map((page) => sealPlainTags(page)));
    expect(counts.reduce((sum, c) => sum + c.daily_data, 0)).toBe(450);
    expect(counts.reduce((sum, c) => sum + c.user_tags, 0)).toBe(1);
    const stored = await rawAll("daily_data");
    expect(JSON.stringify(stored)).not.toContain("flare");
    expect(stored.find((r) => r.id === 1)).toMatchObject({ date: "2024-03-03", content: edited.content });
    expect(await searchByTags(["edited"])).toHaveLength(1);
    expect(await searchByTags(["flare"])).toHaveLength(450);
    for (const page of pages.slice(1)) page.close();
  });

  it("lets the system tags be found, so a start adds no second one", async () => {
    await rawPut("user_tags", [{ ...tag("NOPE"), id: 1, is_system: true }, { ...tag("I KNOW"), id: 2, is_system: true }]);
    await sealPlainTags(getProfileDb());
    await ensureSystemTags();
    expect((await db.user_tags.toArray()).map((t) => t.tag_name)).toEqual(["NOPE", "I KNOW"]);
  });
});
