// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/lib/testing/fakeBrowser";
import { loadAdherenceDays } from "@/lib/records/adherence";
import type { Medication } from "@/lib/records/medications";
import TodaysMedicationsPage from "@/app/maintain/medications/page";

const MEDS: Medication[] = [{ id: "m1", brandName: "Keppra", dailyMaintain: true, reminderTimes: ["8:00 AM"] }];
vi.mock("@/components/records/medications/useMedications", () => ({ useMedications: () => ({ medications: MEDS, isLoading: false }) }));

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  // Only the clock and the page's minute check are faked; the store keeps its own timers.
  vi.useFakeTimers({ toFake: ["Date", "setInterval", "clearInterval"] });
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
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
  });
});
