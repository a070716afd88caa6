import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { on, real, sync, type Device } from "@/tests/support/syncDevices";
import { unlockProfile } from "@/lib/session/crypto";
import { db, type UserTag } from "@/lib/store";
import { addTag, loadTags, removeTag } from "./tags";

const tag = (id: number, tag_name: string, is_system = false): UserTag => ({
  id,
  tag_name,
  color: "#3B82F6",
  category_restrictions: [],
  is_hidden: false,
  is_system,
  behavior: is_system ? "exclude_analytics" : "none",
  created_at: "2024-01-01T00:00:00.000Z",
  updated_at: "2024-01-01T00:00:00.000Z",
});

let storage: Storage;
beforeEach(async () => {
  storage = resetBrowserStorage();
  vi.spyOn(console, "log").mockImplementation(() => {});
  await unlockProfile("4321");
});

const names = (lists: { custom: { name: string }[] }) => lists.custom.map((t) => t.name);

describe("tag manager", () => {
  it("keeps the first row of a name and deletes later ones that differ only in case or blanks", async () => {
    await db.user_tags.bulkAdd([tag(3, "Flare"), tag(7, "flare ")]);
    expect(names(await loadTags())).toEqual(["Flare"]);
    expect(await db.user_tags.get(7)).toBeUndefined();
  });

  it("lets an added duplicate of a system tag disappear on the next load", async () => {
    await db.user_tags.add(tag(1, "NOPE", true));
    expect(await addTag("  nope ", "#8B5CF6")).toBe(true);
    const lists = await loadTags();
    expect(lists.system.map((t) => t.name)).toEqual(["NOPE"]);
    expect(lists.custom).toEqual([]);
  });

  it("moves older local-storage tags in once, and leaves an empty list alone", async () => {
    storage.setItem("quorv-user-tags", "[]");
    await loadTags();
    expect(storage.getItem("quorv-user-tags")).toBe("[]");
    storage.setItem("quorv-user-tags", JSON.stringify([{ name: "Work", color: "#10B981" }, { name: "nope" }]));
    await db.user_tags.add(tag(1, "NOPE", true));
    expect(names(await loadTags())).toEqual(["Work"]);
    expect(storage.getItem("quorv-user-tags")).toBeNull();
  });

  it("never removes a system tag", async () => {
    await db.user_tags.bulkAdd([tag(1, "NOPE", true), tag(2, "Mine")]);
    const lists = await loadTags();
    await removeTag(lists.system[0]);
    await removeTag(lists.custom[0]);
    expect((await db.user_tags.toArray()).map((t) => t.tag_name)).toEqual(["NOPE"]);
  });
});

describe("the tag manager on a device a merge changed while it was open", () => {
  const a: Device = { name: "Kitchen Laptop", pin: "1111", skew: 0 };
  const b: Device = { name: "Bedroom PC", pin: "2222", skew: 3 * 60_000 };
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["Date"] });
    real.now = Date.parse("2024-05-01T08:00:00Z");
  });
  afterEach(() => vi.useRealTimers());

  it("adding a tag the merge brought keeps it on both devices, and removing it then removes it on both", async () => {
    await on(a);
    await addTag("Flare", "#EF4444");
    await sync(a, b);
    await on(b);
    expect(await addTag("Flare", "#3B82F6")).toBe(true);
    expect(names(await loadTags())).toEqual(["Flare"]);
    await sync(b, a);
    for (const dev of [a, b]) {
      await on(dev);
      expect(names(await loadTags())).toEqual(["Flare"]);
    }

    await on(a);
    const shown = (await loadTags()).custom[0];
    await removeTag(shown);
    expect(names(await loadTags())).toEqual([]);
    await sync(a, b);
    for (const dev of [a, b]) {
      await on(dev);
      expect(names(await loadTags())).toEqual([]);
    }
  });
});
