// @vitest-environment happy-dom
// The pages with History lists of their own draw them a page at a time too.
import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactElement } from "react";
import { formatLocalDate } from "@/lib/store";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { CrisisLogTab } from "./crisis/CrisisLogTab";
import { MovementHistory } from "./movement/MovementHistory";
import { SleepHistory } from "./sleep/SleepHistory";

afterEach(cleanup);

const DAY_MS = 86_400_000;
/** 120 entries, two to a day going back from today. */
const days = (make: (date: string, i: number) => TrackerEntry): TrackerEntry[] =>
  Array.from({ length: 120 }, (_, i) => make(formatLocalDate(new Date(Date.now() - Math.floor(i / 2) * DAY_MS)), i));

vi.mock("@/lib/trackers/movement-store", () => ({
  listMovement: async () => days((date, i) => ({ id: `m${i}`, date, type: "walking" })),
}));

const none = () => {};
const crisisForm = { open: false, openNew: none, openEdit: none, remove: none } as never;
const PAGES: [string, () => ReactElement, string][] = [
  ["sleep", () => <SleepHistory entries={days((date, i) => ({ id: `s${i}`, date, hoursSlept: 7 }))} loading={false} onEdit={none} onDelete={none} />, "(120 entries)"],
  ["movement", () => <MovementHistory onEdit={none} onDelete={none} refreshTrigger={0} />, "(120 entries)"],
  ["crisis log", () => <CrisisLogTab form={crisisForm} entries={days((date, i) => ({ id: `c${i}`, date, time: "10:00" }))} loading={false} />, "Filter Your Crisis History"],
];

const drawn = () => screen.queryAllByRole("button", { name: /^Edit / }).length;
const more = () => screen.queryByRole("button", { name: "Show older entries" });

describe("own History lists draw 50 entries at a time", () => {
  it.each(PAGES)("%s: the button draws the rest, page by page", async (_, page, shows) => {
    const user = userEvent.setup();
    render(page());
    expect(await screen.findByText(shows, { exact: false })).toBeTruthy();
    expect(drawn()).toBe(50);
    await user.click(more()!);
    expect(drawn()).toBe(100);
    await user.click(more()!);
    expect(drawn()).toBe(120);
    expect(more()).toBeNull();
  });
});
