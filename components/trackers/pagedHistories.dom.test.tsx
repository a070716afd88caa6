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
import { NEW_DAY } from "@/lib/trackers/definitions/reproductive-health";
import { ReproductiveHistory } from "./reproductive-health/ReproductiveHistory";
import { SleepHistory } from "./sleep/SleepHistory";

afterEach(cleanup);

const DAY_MS = 86_400_000;
/** 120 entries, two to a day going back from today. */
const days = (make: (date: string, i: number) => TrackerEntry): TrackerEntry[] =>
  Array.from({ length: 120 }, (_, i) => make(formatLocalDate(new Date(Date.now() - Math.floor(i / 2) * DAY_MS)), i));

vi.mock("@/lib/trackers/movement-store", () => ({
  readMovement: async () => ({ records: days((date, i) => ({ id: `m${i}`, date, type: "walking" })), unreadable: 0 }),
}));

const none = () => {};
const crisisForm = { open: false, openNew: none, openEdit: none, remove: none } as never;
/** Each page, and the line counting all its entries where it has one. */
const PAGES: [string, () => ReactElement, string | null][] = [
  ["sleep", () => <SleepHistory entries={days((date, i) => ({ id: `s${i}`, date, hoursSlept: 7 }))} loading={false} onEdit={none} onDelete={none} />, "(120 entries)"],
  ["movement", () => <MovementHistory onEdit={none} onDelete={none} refreshTrigger={0} />, "(120 entries)"],
  ["crisis log", () => <CrisisLogTab form={crisisForm} entries={days((date, i) => ({ id: `c${i}`, date, time: "10:00", notes: "rested" }))} loading={false} />, null],
  ["reproductive health", () => <ReproductiveHistory entries={days((date, i) => ({ ...NEW_DAY, id: `r${i}`, date, notes: "rested" })) as never} onEdit={none} onDelete={none} />, null],
];

const drawn = () => screen.queryAllByRole("button", { name: /^Edit / }).length;
const more = () => screen.queryByRole("button", { name: "Show older entries" });

describe("own History lists draw 50 entries at a time", () => {
  it.each(PAGES)("%s: the button draws the rest, page by page", async (_, page, count) => {
    const user = userEvent.setup();
    render(page());
    await screen.findAllByRole("button", { name: /^Edit / });
    if (count) expect(screen.getByText(count, { exact: false })).toBeTruthy();
    expect(drawn()).toBe(50);
    await user.click(more()!);
    expect(drawn()).toBe(100);
    await user.click(more()!);
    expect(drawn()).toBe(120);
    expect(more()).toBeNull();
  });

  it.each([
    ["crisis log", PAGES[2][1], "Search"],
    ["reproductive health", PAGES[3][1], "Search entries by symptoms, mood, notes, tags..."],
  ])("%s: a search starts again from the first page", async (_, page, label) => {
    const user = userEvent.setup();
    render(page());
    await user.click(await screen.findByRole("button", { name: "Show older entries" }));
    expect(drawn()).toBe(100);
    await user.type(screen.getByLabelText(label), "rest");
    expect(drawn()).toBe(50);
  });
});
