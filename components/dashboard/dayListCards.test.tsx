// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { GearCard } from "./GearCard";
import { TasksCard } from "./TasksCard";

afterEach(cleanup);

describe("dashboard day lists", () => {
  it("name each add button by what it adds", async () => {
    const setTasks = vi.fn();
    const setItems = vi.fn();
    render(
      <>
        <TasksCard tasks={[]} setTasks={setTasks} folded={false} onToggle={() => {}} />
        <GearCard items={[]} setItems={setItems} ticks={{}} setTicks={() => {}} folded={false} onToggle={() => {}} />
      </>,
    );
    const user = userEvent.setup();
    await user.type(screen.getByRole("textbox", { name: "Add a task for today..." }), "Call pharmacy");
    await user.click(screen.getByRole("button", { name: "Add task" }));
    await user.type(screen.getByRole("textbox", { name: "Add gear item (meds, kid stuff, etc.)" }), "Inhaler");
    await user.click(screen.getByRole("button", { name: "Add gear item" }));
    expect(setTasks.mock.calls[0][0]).toMatchObject([{ text: "Call pharmacy", completed: false }]);
    expect(setItems.mock.calls[0][0]).toMatchObject([{ name: "Inhaler", essential: false }]);
    expect(screen.queryByRole("button", { name: "Add" })).toBeNull();
  });
});
