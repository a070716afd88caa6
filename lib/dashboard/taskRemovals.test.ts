// The day's tasks on two devices that remove and edit them and sync, over the real store and merge.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { on, real, sync, type Device } from "@/tests/support/syncDevices";
import { sealedWritesDone } from "@/lib/session/sealedValues";
import { listKeys, readJson, writeJson, type Task } from "./dayLists";
import { noteTaskRemovals } from "./taskRemovals";

const a: Device = { name: "Kitchen Laptop", pin: "1111", skew: 0 };
const b: Device = { name: "Bedroom PC", pin: "2222", skew: 3 * 60_000 };
const task = (id: string, text: string, completed = false): Task => ({ id, text, completed, subtasks: [], expanded: false });

beforeEach(() => {
  resetBrowserStorage();
  vi.useFakeTimers({ toFake: ["Date"] });
  real.now = Date.parse("2024-05-01T08:00:00Z");
});
afterEach(() => vi.useRealTimers());

// What the dashboard does: the day's list changed by `change`, its removals noted.
async function changeTasks(dev: Device, change: (tasks: Task[]) => Task[]) {
  await on(dev);
  const keys = listKeys();
  const before = readJson<Task[]>(keys.tasks, []);
  const after = change(before);
  noteTaskRemovals(keys.taskRemovals, before, after);
  writeJson(keys.tasks, after);
  await sealedWritesDone();
}

async function tasksOn(dev: Device) {
  await on(dev);
  // In the order of their ids: the merge does not settle the order of tasks added on two devices.
  return readJson<Task[]>(listKeys().tasks, []).sort((x, y) => x.id.localeCompare(y.id));
}

describe("a day's tasks removed on one device", () => {
  it("stay removed on both devices, while a task edited on the other before it saw the removal stays with the edit", async () => {
    await changeTasks(a, () => [task("1", "Call pharmacy"), task("2", "Water plants"), task("3", "Stretch")]);
    await sync(a, b);
    await changeTasks(a, (tasks) => tasks.filter((t) => t.id === "3"));
    await changeTasks(b, (tasks) => tasks.map((t) => (t.id === "2" ? { ...t, completed: true } : t)));
    await sync(a, b);
    await sync(b, a);
    for (const dev of [a, b]) expect(await tasksOn(dev)).toEqual([task("2", "Water plants", true), task("3", "Stretch")]);
  });
});
