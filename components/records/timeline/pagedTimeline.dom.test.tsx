// @vitest-environment happy-dom
// Both views of the medical timeline draw a page at a time.
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import type { MedicalEvent } from "@/lib/records/timeline/medicalEvent";
import { EventList } from "./EventList";
import { TimelineView } from "./TimelineView";

afterEach(cleanup);

// 120 events, four a month, newest first: from April 2024 back through May 2021.
const EVENTS: MedicalEvent[] = Array.from({ length: 120 }, (_, i) => {
  const month = 2024 * 12 + 3 - Math.floor(i / 4);
  const date = `${Math.floor(month / 12)}-${String((month % 12) + 1).padStart(2, "0")}-${String(28 - (i % 4)).padStart(2, "0")}`;
  return { id: `e${i}`, type: "test", title: `Panel ${i}`, date, description: "", status: "active", tags: [], createdAt: "", updatedAt: "" };
});

const none = () => {};
// The list stops at 50 events; the timeline at the whole month that reaches 50.
const VIEWS = [
  ["list", 50, (selection: string) => <EventList events={EVENTS} selection={selection} selecting={false} selected={new Set()} onToggle={none} onEdit={none} onDelete={none} />],
  ["timeline", 52, (selection: string) => <TimelineView events={EVENTS} selection={selection} onEdit={none} />],
] as const;

const drawn = () => screen.queryAllByRole("button", { name: /^Edit / }).length;
const more = () => screen.queryByRole("button", { name: "Show older entries" });

describe("the medical timeline draws 50 events at a time", () => {
  it.each(VIEWS)("%s: the button draws older events until all are shown", async (_, firstPage, view) => {
    const user = userEvent.setup();
    render(<MemoryRouter>{view("")}</MemoryRouter>);
    expect(drawn()).toBe(firstPage);
    await user.click(more()!);
    await user.click(more()!);
    expect(drawn()).toBe(120);
    expect(more()).toBeNull();
    expect(screen.getByRole("button", { name: "Edit Panel 119" })).toBeTruthy();
  });

  it.each(VIEWS)("%s: another search or filter starts again from the newest", async (_, firstPage, view) => {
    const user = userEvent.setup();
    const { rerender } = render(<MemoryRouter>{view("a")}</MemoryRouter>);
    await user.click(more()!);
    expect(drawn()).toBeGreaterThan(firstPage);
    rerender(<MemoryRouter>{view("b")}</MemoryRouter>);
    expect(drawn()).toBe(firstPage);
    expect(screen.getByRole("button", { name: "Edit Panel 0" })).toBeTruthy();
  });
});
