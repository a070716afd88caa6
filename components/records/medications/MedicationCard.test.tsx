// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { resetRefillTimer, type Medication } from "@/lib/records/medications";
import { formatLocalDate } from "@/lib/store";
import { MedicationCard } from "./MedicationCard";
import type { MedicationsApi } from "./useMedications";

// Due today, so the refill buttons show.
const med: Medication = { id: "m1", brandName: "Keppra", refillDate: formatLocalDate() };

const prompt = vi.fn<(question: string, initial: string) => string | null>();
const alert = vi.fn<(text: string) => void>();
beforeEach(() => {
  prompt.mockReset();
  alert.mockReset();
  vi.stubGlobal("prompt", prompt);
  vi.stubGlobal("alert", alert);
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

async function resetWith(...answers: (string | null)[]) {
  for (const answer of answers) prompt.mockReturnValueOnce(answer);
  prompt.mockReturnValue(null);
  const api = { resetRefillTimer: vi.fn().mockResolvedValue(undefined) };
  render(<MedicationCard med={med} api={api as unknown as MedicationsApi} onEdit={() => {}} onDelete={() => {}} />);
  await userEvent.click(screen.getByRole("button", { name: /Reset Timer/ }));
  return api.resetRefillTimer;
}

describe("Reset Timer", () => {
  it.each([
    ["2026-02-31", "Refill date 2026-02-31 is not a day on the calendar."],
    ["9999-99-99", "Refill date 9999-99-99 is not a day on the calendar."],
    ["31/12/2026", 'Refill date "31/12/2026" could not be read: write it as YYYY-MM-DD (year, month, day).'],
  ])("refuses %s with a sentence and asks again with the answer kept", async (answer, sentence) => {
    const reset = await resetWith(answer);
    expect(alert).toHaveBeenCalledWith(sentence);
    expect(prompt).toHaveBeenLastCalledWith("Enter new refill date (YYYY-MM-DD):", answer);
    expect(reset).not.toHaveBeenCalled();
  });

  it("takes a corrected answer after a refused one", async () => {
    const reset = await resetWith("2026-02-31", " 2026-02-28 ");
    expect(reset).toHaveBeenCalledExactlyOnceWith("m1", "2026-02-28");
  });

  it("changes nothing on Cancel or an empty answer", async () => {
    expect(await resetWith("")).not.toHaveBeenCalled();
    expect(alert).not.toHaveBeenCalled();
  });

  it("is refused by the action too, whoever calls it", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await expect(resetRefillTimer([med], "m1", "2026-02-31")).rejects.toThrow("Refill date 2026-02-31 is not a day on the calendar.");
  });
});
