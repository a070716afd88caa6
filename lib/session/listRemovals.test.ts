// Lists merged by id on two devices that remove and edit their items and
// sync, over the real store and merge: the day's tasks, gear and self-care
// items, and routines.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { on, real, sync, type Device } from "@/tests/support/syncDevices";
import { listKeys, writeJson, type Task } from "@/lib/dashboard/dayLists";
import { createRoutine, deleteRoutine, loadRoutines, updateRoutine } from "@/lib/routines/store";
import { readLocalJson, sealedWritesDone } from "./sealedValues";
import { noteRemovals } from "./listRemovals";

const a: Device = { name: "Kitchen Laptop", pin: "1111", skew: 0 };
const b: Device = { name: "Bedroom PC", pin: "2222", skew: 3 * 60_000 };
const task = (id: string, text: string, completed = false): Task => ({ id, text, completed, subtasks: [], expanded: false });

beforeEach(() => {
  resetBrowserStorage();
  vi.useFakeTimers({ toFake: ["Date"] });
  real.now = Date.parse("2024-05-01T08:00:00Z");
});
afterEach(() => vi.useRealTimers());

type Item = { id: string; text: string; done?: boolean };
type Family = "tasks" | "gearItems" | "selfCareItems";
const REMOVALS = { tasks: "taskRemovals", gearItems: "gearItemRemovals", selfCareItems: "selfCareItemRemovals" } as const;

// What the dashboard does: a list changed by `change`, its removals noted.
async function changeList(dev: Device, family: Family, change: (items: Item[]) => Item[]) {
  await on(dev);
  const keys = listKeys();
  const before = readLocalJson<Item[]>(keys[family], []);
  const after = change(before);
  noteRemovals(keys[REMOVALS[family]], before, after);
  writeJson(keys[family], after);
  await sealedWritesDone();
}

// In the order of their ids: the merge does not settle the order of items added on two devices.
async function listOn(dev: Device, family: Family) {
  await on(dev);
  return readLocalJson<Item[]>(listKeys()[family], []).sort((x, y) => x.id.localeCompare(y.id));
}

describe("an item removed on one device", () => {
  it.each<Family>(["tasks", "gearItems", "selfCareItems"])(
    "of %s stays removed on both, while one edited on the other before it saw the removal stays with the edit",
    async (family) => {
      await changeList(a, family, () => [{ id: "1", text: "Call pharmacy" }, { id: "2", text: "Water plants" }, { id: "3", text: "Stretch" }]);
      await sync(a, b);
      await changeList(a, family, (items) => items.filter((item) => item.id === "3"));
      await changeList(b, family, (items) => items.map((item) => (item.id === "2" ? { ...item, done: true } : item)));
      await sync(a, b);
      await sync(b, a);
      for (const dev of [a, b]) expect(await listOn(dev, family)).toEqual([{ id: "2", text: "Water plants", done: true }, { id: "3", text: "Stretch" }]);
    },
  );

  it("of the day's tasks keeps the tasks' own shape", async () => {
    await changeList(a, "tasks", () => [task("1", "Call pharmacy"), task("2", "Stretch")]);
    await sync(a, b);
    await changeList(b, "tasks", (tasks) => tasks.filter((t) => t.id === "2"));
    await sync(b, a);
    await sync(a, b);
    for (const dev of [a, b]) expect(await listOn(dev, "tasks")).toEqual([task("2", "Stretch")]);
  });

  it("as a routine stays removed on both, while one renamed on the other before it saw the removal stays", async () => {
    await on(a);
    const [kept, removed, renamed] = ["Morning meds", "Evening stretch", "Night check"].map((name) => createRoutine(a.pin, { name, emoji: "💊" })!);
    await sealedWritesDone();
    await sync(a, b);
    await on(a);
    deleteRoutine(a.pin, removed.id);
    deleteRoutine(a.pin, renamed.id);
    await sealedWritesDone();
    await on(b);
    updateRoutine(b.pin, renamed.id, { name: "Night check-in" });
    await sealedWritesDone();
    await sync(a, b);
    await sync(b, a);
    for (const dev of [a, b]) {
      await on(dev);
      expect(loadRoutines(dev.pin).map((r) => r.name).sort()).toEqual([kept.name, "Night check-in"]);
    }
  });
});
