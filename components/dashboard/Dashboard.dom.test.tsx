// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import HomePage from "@/app/page";

vi.mock("@/components/AppWrapper", () => ({ useUser: () => ({ userPin: "4321" }) }));
vi.mock("@/lib/dashboard/updateCheck", async (original) => ({ ...(await original<object>()), autoUpdateCheck: async () => null }));
vi.mock("@/lib/sync/autoSyncToasts", () => ({ autoSyncWithToasts: async () => undefined }));

beforeEach(async () => {
  resetBrowserStorage();
  localStorage.setItem("quorv-confetti-level", "none");
  await unlockProfile("4321");
  // Only the clock and the minute check are faked; the store keeps its own timers.
  vi.useFakeTimers({ toFake: ["Date", "setInterval", "clearInterval"] });
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("the dashboard left open overnight", () => {
  it("starts the new day at local midnight: a new date, the survival check open again, the count kept", async () => {
    vi.setSystemTime(new Date(2026, 10, 9, 23, 50));
    render(
      <MemoryRouter>
        <HomePage />
      </MemoryRouter>,
    );
    await screen.findByText("Monday, November 9, 2026");
    fireEvent.click(screen.getByRole("checkbox", { name: "I survived today" }));
    await screen.findByText("1 day survived");

    vi.setSystemTime(new Date(2026, 10, 10, 0, 1));
    act(() => vi.advanceTimersByTime(60_000));
    await screen.findByText("Tuesday, November 10, 2026");
    expect((await screen.findByRole("checkbox", { name: "I survived today" })).getAttribute("aria-checked")).toBe("false");
    expect(await screen.findByText("1 day survived")).toBeTruthy();
  });
});
