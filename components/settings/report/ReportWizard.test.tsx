// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import ReportWizard from "./ReportWizard";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("8642");
  vi.useFakeTimers({ toFake: ["Date", "setInterval", "clearInterval"] });
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

async function openStepTwo() {
  render(<ReportWizard open onClose={() => {}} />);
  await userEvent.click(screen.getByRole("button", { name: "Next: Choose Content" }));
}
const dateValue = (name: string) => (screen.getByLabelText(name) as HTMLInputElement).value;

describe("report wizard", () => {
  it("ends the period today each time it opens, keeping the other choices of the app session", async () => {
    vi.setSystemTime(new Date(2026, 10, 9, 21, 30));
    await openStepTwo();
    expect(dateValue("End date")).toBe("2026-11-09");
    await userEvent.click(screen.getByRole("switch", { name: "Include Lab Results" }));
    cleanup();

    // The visit morning: the report must reach today's readings.
    vi.setSystemTime(new Date(2026, 10, 10, 7, 45));
    await openStepTwo();
    expect(dateValue("End date")).toBe("2026-11-10");
    expect(dateValue("Start date")).toBe("2026-08-12");
    expect(screen.getByRole("switch", { name: "Include Lab Results" }).getAttribute("aria-checked")).toBe("false");
  });

  it("moves an end of today to the new day when left open past midnight, and keeps a chosen end", async () => {
    vi.setSystemTime(new Date(2026, 10, 9, 23, 59, 30));
    await openStepTwo();
    await act(async () => vi.advanceTimersByTime(60_000));
    expect(dateValue("End date")).toBe("2026-11-10");
    fireEvent.change(screen.getByLabelText("End date"), { target: { value: "2026-11-01" } });
    await act(async () => vi.advanceTimersByTime(24 * 60 * 60_000));
    expect(dateValue("End date")).toBe("2026-11-01");
  });

  it("says why a period cannot be reported on and holds Next until it can", async () => {
    vi.setSystemTime(new Date(2026, 10, 9, 12));
    await openStepTwo();
    const next = screen.getByRole("button", { name: "Next: Generate" }) as HTMLButtonElement;
    fireEvent.change(screen.getByLabelText("Start date"), { target: { value: "2026-11-10" } });
    expect(screen.getByRole("alert").textContent).toBe("End date cannot be before the start date.");
    expect(next.disabled).toBe(true);
    fireEvent.change(screen.getByLabelText("Start date"), { target: { value: "" } });
    expect(screen.getByRole("alert").textContent).toBe("Start date is required.");
    fireEvent.change(screen.getByLabelText("Start date"), { target: { value: "2026-11-01" } });
    expect(screen.queryByRole("alert")).toBeNull();
    expect(next.disabled).toBe(false);
  });
});
