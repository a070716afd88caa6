// @vitest-environment happy-dom
// What the add and History tabs show before anything is logged.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import type { ReactElement } from "react";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { BrainFogTracker } from "./brain-fog/BrainFogTracker";
import { CardiacTracker } from "./cardiac/CardiacTracker";
import { DysautonomiaTracker } from "./dysautonomia/DysautonomiaTracker";
import { NeuroTracker } from "./neuro/NeuroTracker";
import { RespiratoryTracker } from "./respiratory/RespiratoryTracker";
import { VitalsTracker } from "./vitals/VitalsTracker";

vi.mock("@/components/AppWrapper/UserProvider", () => ({ useUser: () => ({ userPin: "2468" }) }));
vi.mock("recharts", async (original) => ({ ...(await original<object>()), ResponsiveContainer: () => null }));

const page = (tracker: ReactElement) => render(<MemoryRouter>{tracker}</MemoryRouter>);

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("2468");
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("day views", () => {
  it.each([
    ["cardiac", <CardiacTracker key="c" />, "Today's Events (0)"],
    ["respiratory", <RespiratoryTracker key="r" />, "Today's Events (0)"],
    ["neuro", <NeuroTracker key="n" />, "Today's Events (0)"],
    ["dysautonomia", <DysautonomiaTracker key="d" />, "Today's Episodes (0)"],
  ])("%s keeps its day card, counting none, on an empty day", async (_, tracker, heading) => {
    page(tracker);
    expect(await screen.findByRole("heading", { name: heading })).toBeTruthy();
  });

  it("brain fog's History date is the day a new entry is logged for, and the dialog names it", async () => {
    const user = userEvent.setup();
    page(<BrainFogTracker />);
    await user.click(await screen.findByRole("tab", { name: "History" }));
    expect(screen.queryByRole("combobox", { name: "Time window" })).toBeNull();
    fireEvent.change(screen.getByLabelText("Date:"), { target: { value: "2026-03-02" } });
    await user.click(screen.getByRole("tab", { name: "Track Symptoms" }));
    await user.click(screen.getAllByRole("button", { name: "Log Brain Fog Symptoms" })[0]);
    const dialog = await screen.findByRole("dialog");
    expect(dialog.textContent).toContain("Record your cognitive symptoms and brain fog levels for Monday, March 2, 2026");
  });
});

describe("a day page left open overnight", () => {
  it("moves on to the new day at midnight, saves a reading made after it there, and keeps a day picked by hand", async () => {
    // Only the clock and the minute check are faked; the store keeps its own timers.
    vi.useFakeTimers({ toFake: ["Date", "setInterval", "clearInterval"] });
    vi.setSystemTime(new Date(2026, 10, 9, 23, 58));
    page(<VitalsTracker />);
    await screen.findByText("Monday, November 9, 2026");
    const passMidnight = (day: number) => {
      vi.setSystemTime(new Date(2026, 10, day, 0, 1));
      act(() => vi.advanceTimersByTime(60_000));
    };

    passMidnight(10);
    await screen.findByText("Tuesday, November 10, 2026");
    fireEvent.change(screen.getByLabelText("Heart rate (bpm)"), { target: { value: "72" } });
    fireEvent.click(screen.getByRole("button", { name: "Save reading" }));
    expect(await screen.findByRole("heading", { name: "Today's readings (1)" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Previous day" }));
    await screen.findByText("Monday, November 9, 2026");
    expect(await screen.findByRole("heading", { name: "Today's readings (0)" })).toBeTruthy();

    passMidnight(11);
    expect(screen.getByText("Monday, November 9, 2026")).toBeTruthy();
  });
});
