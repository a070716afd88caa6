// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { adherenceDayOf, loadAdherenceDays, loadDoseTicks, saveAdherenceDay, slotsOfDay } from "@/lib/records/adherence";
import type { Medication } from "@/lib/records/medications";
import { exportAllData, importData } from "@/lib/backup/exportImport";
import TodaysMedicationsPage from "@/app/maintain/medications/page";

const MEDS: Medication[] = [{ id: "m1", brandName: "Keppra", dailyMaintain: true, reminderTimes: ["8:00 AM"] }];
const TWICE_DAILY: Medication[] = [{ id: "m2", brandName: "Lamictal", dailyMaintain: true, reminderTimes: ["8:00 AM", "8:00 PM"] }];
const listed = { meds: MEDS };
vi.mock("@/components/records/medications/useMedications", () => ({ useMedications: () => ({ medications: listed.meds, isLoading: false }) }));

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  // Only the clock and the page's minute check are faked; the store keeps its own timers.
  vi.useFakeTimers({ toFake: ["Date", "setInterval", "clearInterval"] });
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  listed.meds = MEDS;
});

const dose = () => screen.getByRole("checkbox", { name: /Keppra/ }) as HTMLInputElement;

describe("today's medications left open overnight", () => {
  it("moves on to the new day at local midnight, so the morning's tick is filed under that day", async () => {
    vi.setSystemTime(new Date(2026, 10, 9, 23, 50));
    render(
      <MemoryRouter>
        <TodaysMedicationsPage />
      </MemoryRouter>,
    );
    await screen.findByText("0 of 1 taken today");
    fireEvent.click(dose());
    await screen.findByText(/^All 1 taken today — nice\./);

    // The clock passes midnight and the page's minute check comes round.
    vi.setSystemTime(new Date(2026, 10, 10, 7, 55));
    act(() => vi.advanceTimersByTime(60_000));
    expect(screen.getByRole("navigation", { name: "Day" }).textContent).toBe("Today");
    await screen.findByText("0 of 1 taken today");
    expect(dose().checked).toBe(false);

    fireEvent.click(dose());
    await screen.findByText(/^All 1 taken today — nice\./);
    await waitFor(async () => {
      const days = await loadAdherenceDays("2026-11-09", "2026-11-10");
      expect(days.map((d) => [d.date, Object.keys(d.taken)])).toEqual([
        ["2026-11-09", ["m1@8:00 AM"]],
        ["2026-11-10", ["m1@8:00 AM"]],
      ]);
    });
  });

  it("shows a dose ticked on a later day as taken, without a made-up time", async () => {
    vi.setSystemTime(new Date(2026, 10, 10, 9, 0));
    render(
      <MemoryRouter>
        <TodaysMedicationsPage />
      </MemoryRouter>,
    );
    await screen.findByText("0 of 1 taken today");
    fireEvent.click(screen.getByRole("button", { name: "Previous day" }));
    await screen.findByText("0 of 1 taken this day");
    fireEvent.click(dose());
    await screen.findByText(/^All 1 taken this day — nice\./);
    expect(dose().checked).toBe(true);
    expect(screen.queryByText(/taken \d/)).toBeNull();
    await waitFor(async () => expect(await loadDoseTicks("2026-11-09")).toMatchObject([{ id: "m1@8:00 AM", takenAt: "" }]));
  });
});

describe("today's medications open while the other device's ticks arrive", () => {
  const TODAY = "2026-11-10";
  const doses = () => screen.getAllByRole("checkbox") as HTMLInputElement[];
  const openPage = () =>
    render(
      <MemoryRouter>
        <TodaysMedicationsPage />
      </MemoryRouter>,
    );
  // The other device ticked the morning dose at 8:05: its record of the day.
  const otherDevicesDay = () => adherenceDayOf(TODAY, slotsOfDay(TWICE_DAILY, TODAY), { "m2@8:00 AM": new Date(2026, 10, 10, 8, 5).toISOString() });

  beforeEach(() => {
    listed.meds = TWICE_DAILY;
    vi.setSystemTime(new Date(2026, 10, 10, 21, 0));
  });

  it("shows a tick a sync merge brings in without a reload, and the next tick keeps it", async () => {
    await unlockProfile("9999");
    await saveAdherenceDay(otherDevicesDay());
    const snapshot = await exportAllData();
    await unlockProfile("4321");

    openPage();
    await screen.findByText("0 of 2 taken today");
    await act(() => importData(snapshot));
    await screen.findByText("1 of 2 taken today");
    expect(doses().map((box) => box.checked)).toEqual([true, false]);

    fireEvent.click(doses()[1]);
    await screen.findByText(/^All 2 taken today — nice\./);
    await waitFor(async () => expect((await loadDoseTicks(TODAY)).map((tick) => tick.id).sort()).toEqual(["m2@8:00 AM", "m2@8:00 PM"]));
  });

  it("keeps a tick stored after the page read the day when another dose is ticked, and shows it", async () => {
    openPage();
    await screen.findByText("0 of 2 taken today");
    // Written as a merge writes it, with no announcement reaching the page.
    await act(() => saveAdherenceDay(otherDevicesDay()));
    fireEvent.click(doses()[1]);
    await screen.findByText(/^All 2 taken today — nice\./);
    expect((await loadDoseTicks(TODAY)).map((tick) => tick.id).sort()).toEqual(["m2@8:00 AM", "m2@8:00 PM"]);
  });
});
