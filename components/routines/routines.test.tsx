// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes, useLocation } from "react-router";
import { getAllCategoryData, saveData } from "@/lib/daily-data";
import { unlockProfile } from "@/lib/session/crypto";
import { createRoutine, forgetMigrations, getCleared, loadRoutines, setRoutineTrackers } from "@/lib/routines/store";
import { formatLocalDate } from "@/lib/store";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { RoutineBar } from "./RoutineBar";
import { RoutineRunPage } from "./RoutineRunPage";
import { CONFIRM_DELETE_MS, RoutinesPage } from "./RoutinesPage";

const PIN = "9753";
vi.mock("@/components/AppWrapper", () => ({ useUser: () => ({ userPin: PIN }) }));
const toast = vi.hoisted(() => vi.fn());
vi.mock("@/components/feedback", async (original) => ({ ...(await original<object>()), toast }));

function Where() {
  const location = useLocation();
  return <output aria-label="address">{location.pathname + location.search}</output>;
}

const at = (address: string, page: React.ReactElement) =>
  render(
    <MemoryRouter initialEntries={[address]}>
      <Routes>
        <Route path="*" element={<>{page}<Where /></>} />
      </Routes>
    </MemoryRouter>,
  );

const routineOf = (ids: string[]) => {
  const routine = createRoutine(PIN, { name: "Morning", emoji: "🌅", timeWindow: "morning" })!;
  setRoutineTrackers(PIN, routine.id, ids.map((trackerId) => ({ trackerId, autofill: false })));
  return routine;
};

beforeEach(async () => {
  resetBrowserStorage();
  forgetMigrations();
  toast.mockClear();
  await unlockProfile(PIN);
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("routines page", () => {
  it("creates a routine by picking trackers from the registry", async () => {
    const user = userEvent.setup();
    at("/routines", <RoutinesPage />);
    await user.click(screen.getByRole("button", { name: "Create your first routine" }));
    const dialog = screen.getByRole("dialog");
    const create = within(dialog).getByRole("button", { name: "Create routine" }) as HTMLButtonElement;
    await user.type(within(dialog).getByPlaceholderText("Morning, Night, Pre-Meal…"), "Night");
    expect(create.disabled).toBe(true);
    await user.click(await within(dialog).findByRole("button", { name: "Pain" }));
    await user.click(within(dialog).getByRole("button", { name: "Use 🌙" }));
    await user.click(create);
    expect(loadRoutines(PIN)).toMatchObject([{ name: "Night", emoji: "🌙", timeWindow: "morning", trackers: [{ trackerId: "pain", autofill: false }] }]);
    expect(screen.getByText("1 tracker")).toBeTruthy();
  });

  it("deletes only on a second press within four seconds", () => {
    vi.useFakeTimers();
    routineOf(["pain"]);
    at("/routines", <RoutinesPage />);
    fireEvent.click(screen.getByRole("button", { name: "Delete Morning" }));
    act(() => vi.advanceTimersByTime(CONFIRM_DELETE_MS));
    fireEvent.click(screen.getByRole("button", { name: "Delete Morning" }));
    expect(loadRoutines(PIN)).toHaveLength(1);
    act(() => vi.advanceTimersByTime(CONFIRM_DELETE_MS - 1));
    fireEvent.click(screen.getByRole("button", { name: "Confirm delete" }));
    expect(loadRoutines(PIN)).toEqual([]);
  });
});

describe("run page", () => {
  it("records and undoes \"didn't bother me\", and leaves out trackers the registry no longer knows", async () => {
    const user = userEvent.setup();
    const routine = routineOf(["pain", "custom-gone", "seizure"]);
    at(`/routines/run?id=${routine.id}`, <RoutineRunPage />);
    expect(await screen.findByText("0 of 2 done today")).toBeTruthy();
    await user.click(within(screen.getByRole("group", { name: "Pain" })).getByRole("button", { name: "Didn't bother me" }));
    expect(await screen.findByText("Didn't bother me today 👍")).toBeTruthy();
    const today = formatLocalDate();
    expect(getCleared(PIN, routine.id, today)).toEqual(["pain"]);
    expect((await getAllCategoryData("zero-report")).map((r) => r.subcategory)).toEqual(["pain"]);
    await user.click(screen.getByRole("button", { name: "Undo" }));
    await waitFor(async () => expect(await getAllCategoryData("zero-report")).toEqual([]));
    expect(getCleared(PIN, routine.id, today)).toEqual([]);
  });
});

describe("routine bar", () => {
  it("steps by the custom tracker's id and shows All done once the last open tracker is skipped", async () => {
    const user = userEvent.setup();
    await saveData("2024-01-01", "user", "custom-trackers", { trackers: ["custom-1", "custom-2"].map((id) => ({ id, name: id.toUpperCase(), fields: [] })) });
    const routine = routineOf(["custom-1", "custom-2"]);
    at(`/custom-tracker?id=custom-2&routine=${routine.id}`, <RoutineBar />);
    expect(await screen.findByText("Step 2 of 2")).toBeTruthy();
    await user.click(screen.getByRole("button", { name: "Skip" }));
    expect(await screen.findByText(`/custom-tracker?id=custom-1&routine=${routine.id}`)).toBeTruthy();
    expect(await screen.findByText("Step 1 of 2")).toBeTruthy();
    expect(await screen.findByRole("button", { name: "All done ✓" })).toBeTruthy();
    await user.click(screen.getByRole("button", { name: "All done ✓" }));
    expect(await screen.findByText("/routines")).toBeTruthy();
    expect(toast).toHaveBeenCalledWith({ title: "🌅 Morning — done ✓", description: "Routine finished. Run it again anytime." });
  });

  it("is absent without a routine in the address", async () => {
    routineOf(["pain"]);
    at("/pain", <RoutineBar />);
    await new Promise((r) => setTimeout(r, 50));
    expect(screen.queryByRole("navigation", { name: "Routine" })).toBeNull();
  });
});
