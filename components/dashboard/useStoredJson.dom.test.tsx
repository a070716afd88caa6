// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { act, cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { writeJson, type Task } from "@/lib/dashboard/dayLists";
import { readLocalJson } from "@/lib/session/sealedValues";
import { unlockProfile } from "@/lib/session/crypto";
import { announceDataChanged } from "@/lib/store/changes";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { TasksCard } from "./TasksCard";
import { useStoredJson } from "./useStoredJson";

const KEY = "daily-tasks-test";
const task = (id: string, text: string): Task => ({ id, text, completed: false, subtasks: [], expanded: false });

function Tasks() {
  const [tasks, setTasks] = useStoredJson<Task[]>(KEY, []);
  return <TasksCard tasks={tasks} setTasks={setTasks} folded={false} onToggle={() => {}} />;
}

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
});
afterEach(cleanup);

describe("a day list open while a merge changes it", () => {
  it("shows what the merge brought, and a task added then keeps it", async () => {
    writeJson(KEY, [task("a", "Call pharmacy")]);
    render(<Tasks />);
    // The paired device's task, merged into this device's storage.
    act(() => {
      writeJson(KEY, [task("a", "Call pharmacy"), task("b", "Refill inhaler")]);
      announceDataChanged();
    });
    expect(await screen.findByText("Refill inhaler")).toBeTruthy();

    const user = userEvent.setup();
    await user.type(screen.getByRole("textbox", { name: "Add a task for today..." }), "Book blood test");
    await user.click(screen.getByRole("button", { name: "Add task" }));
    expect(readLocalJson<Task[]>(KEY, []).map((t) => t.text)).toEqual(["Call pharmacy", "Refill inhaler", "Book blood test"]);
  });
});
