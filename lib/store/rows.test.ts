import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { readStoredRows } from "./storedRows";
import { contentOf, editText, FRESH, rowDoc, writeRow } from "./crdt";
import { exportAllData, importData } from "@/lib/backup/exportImport";
import { isEncryptedValue } from "@/lib/session/crypto";
import { findRow, replaceRowById, saveRow, saveRowEdit, softDeleteRow, type WriteOptions } from "./rows";
import { MOVE_QUIET_MS, rowsMoving } from "./unsharedRows";

const key = { date: "2024-05-01", category: "tracker", subcategory: "pain" };
const old = { created_at: "2024-01-01T00:00:00.000Z", updated_at: "2024-01-02T00:00:00.000Z", user_id: "u", version: 4 };

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
});

async function seed(metadata: Record<string, unknown>) {
  await db.daily_data.add({ ...key, content: { level: 1 }, tags: ["flare"], metadata: metadata as never });
}

describe("the row writer", () => {
  it.each<[string, WriteOptions, Record<string, unknown>]>([
    ["a replace raises the version and drops other metadata", {}, { version: 5, user_id: "u" }],
    ["a reminder update keeps the version and its metadata", { keepVersion: true }, { version: 4, source: "x", deleted_at: "d" }],
    ["the AI-access client keeps other metadata, and the row is alive again", { keepOtherMetadata: true }, { version: 5, source: "x" }],
  ])("%s", async (_name, options, expected) => {
    await seed({ ...old, source: "x", deleted_at: "d" });
    await saveRow(key, { level: 2 }, options);
    const [row] = await db.daily_data.toArray();
    expect(row.content).toEqual({ level: 2 });
    expect(row.tags).toEqual(["flare"]);
    expect(row.metadata).toMatchObject({ created_at: old.created_at, ...expected });
    expect(row.metadata.updated_at > old.updated_at).toBe(true);
    if (!("deleted_at" in expected)) expect(row.metadata).not.toHaveProperty("deleted_at");
  });

  it("adds a new key with version 1 under the given writer, and replaces tags only when given", async () => {
    await saveRow(key, "first", { userId: "default" });
    expect((await findRow(key))?.metadata).toMatchObject({ version: 1, user_id: "default" });
    await saveRow(key, "second", { tags: [] });
    const row = await findRow(key);
    expect([row?.content, row?.tags, row?.metadata.version, row?.metadata.user_id]).toEqual(["second", [], 2, "default"]);
    expect(await replaceRowById(999, "none")).toBe(false);
  });

  it("a soft delete changes the metadata only", async () => {
    await seed(old);
    await softDeleteRow(key);
    const [row] = await db.daily_data.toArray();
    expect(row.content).toEqual({ level: 1 });
    expect(row.metadata).toMatchObject({ version: 4, created_at: old.created_at });
    expect(row.metadata.deleted_at).toBe(row.metadata.updated_at);
  });

  it("applies a person's change of a text to the row as stored now, and seals the row's document at rest", async () => {
    const page = { date: "2024-05-01", category: "journal", subcategory: "main" };
    await saveRow(page, "Morning: tired.\n");
    expect((await findRow(page))?.metadata.crdt).toBe(FRESH);
    // The row has left in a snapshot since: its history counts.
    rowsMoving(db.namespace);
    // Merged in meanwhile, while the page still showed the first text.
    await saveRow(page, "Morning: tired.\nNoon: headache.\n");
    await saveRowEdit(page, (doc) => editText(doc, {}, "Morning: tired.\n", "Morning: tired, slept 5 h.\n"));
    expect((await findRow(page))?.content).toBe("Morning: tired, slept 5 h.\nNoon: headache.\n");
    const [stored] = await readStoredRows(db);
    expect(isEncryptedValue(stored.metadata.crdt)).toBe(true);
    expect(JSON.stringify(stored)).not.toContain("headache");
  });
});

describe("a row no other device holds", () => {
  beforeEach(() => vi.useFakeTimers({ toFake: ["Date"], now: Date.parse("2024-05-01T08:00:00Z") }));
  afterEach(() => vi.useRealTimers());

  const later = () => vi.setSystemTime(Date.now() + MOVE_QUIET_MS);
  const memberAfterTwoChanges = async (between: () => Promise<unknown> | void) => {
    await saveRowEdit(key, (doc) => writeRow(doc, { entries: [{ id: "a", notes: "woke stiff" }] }));
    await between();
    later();
    await saveRow(key, { entries: [{ id: "a", notes: "woke stiff, eased" }] });
    later();
    await saveRow(key, { entries: [{ id: "a", notes: "woke stiff, eased" }, { id: "b", notes: "noon" }] });
    return (await findRow(key))?.metadata.crdt;
  };

  it.each<[string, () => Promise<unknown> | void, boolean]>([
    ["changed with no move since it was written: it stands for the document of its content", () => {}, true],
    ["left in an export: its history counts from then on", () => exportAllData(), false],
    ["written while rows were moving, and changed long after: its history counts", () => rowsMoving(db.namespace), false],
    [
      "a merge took in another device's rows: its history counts",
      () => importData(JSON.stringify({ version: "1.0", exported_at: "2024-05-01T00:00:00Z", daily_data: [], user_tags: [] })),
      false,
    ],
  ])("%s", async (_name, between, fresh) => {
    const member = await memberAfterTwoChanges(between);
    expect(member === FRESH).toBe(fresh);
    const row = (await findRow(key))!;
    expect(contentOf(rowDoc(row).doc)).toEqual(row.content);
  });
});
