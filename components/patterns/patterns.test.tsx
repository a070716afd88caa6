// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { saveData } from "@/lib/daily-data";
import { findPatterns, loadSnapshots, saveSnapshot, snapshotOf } from "@/lib/patterns/analysis";
import { unlockProfile } from "@/lib/session/crypto";
import { formatLocalDate } from "@/lib/store";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { PatternsPage } from "./PatternsPage";

const toast = vi.hoisted(() => vi.fn());
vi.mock("@/components/feedback", async (original) => ({ ...(await original<object>()), toast }));

beforeEach(async () => {
  resetBrowserStorage();
  toast.mockClear();
  await unlockProfile("5151");
});
afterEach(cleanup);

const page = () => render(<MemoryRouter><PatternsPage /></MemoryRouter>);

describe("pattern analysis page", () => {
  it("shows the newest snapshot on opening and lists at most 20 runs, newest first", async () => {
    const user = userEvent.setup();
    await saveData("2024-01-01", "tracker", "cardiac", { entries: [{ rhythmType: "VT" }] });
    const results = await findPatterns(new Date(2024, 0, 2));
    for (let i = 0; i < 22; i++) await saveSnapshot({ ...snapshotOf(results, new Date(2024, 0, 1 + i)), insight_count: i });
    page();
    expect(await screen.findByText(/• 1 patterns found$/)).toBeTruthy();
    await user.click(screen.getByRole("tab", { name: "Red Flags" }));
    expect(screen.getByText("🚨 Ventricular tachycardia captured")).toBeTruthy();
    await user.click(screen.getByRole("tab", { name: "History" }));
    const items = within(screen.getByRole("tabpanel")).getAllByRole("listitem");
    expect(items).toHaveLength(20);
    expect(items[0].textContent).toContain("21 total");
  });

  it("runs both engines, stores a snapshot and says how many it found", async () => {
    const user = userEvent.setup();
    await saveData(formatLocalDate(), "tracker", "seizure", { entries: [{ statusEpilepticus: true }] });
    page();
    await user.click(screen.getByRole("button", { name: "Find Patterns" }));
    await waitFor(() => expect(toast).toHaveBeenCalledWith({ title: "✨ Analysis Complete!", description: "Found 1 patterns — 1 high-priority." }));
    expect(await loadSnapshots()).toHaveLength(1);
    await user.click(screen.getByRole("tab", { name: "Red Flags" }));
    await user.click(screen.getByRole("button", { name: "High-impact only (1)" }));
    expect(screen.getByRole("button", { name: "✓ High-impact only (1)" })).toBeTruthy();
  });
});
