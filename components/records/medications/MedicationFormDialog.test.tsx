// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import type { Medication, MedicationForm } from "@/lib/records/medications";
import { MedicationFormDialog } from "./MedicationFormDialog";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
});
afterEach(cleanup);

function renderForm(onSubmit: (values: MedicationForm) => Promise<void>, editing?: Medication) {
  const onOpenChange = vi.fn();
  render(<MedicationFormDialog open editing={editing} onOpenChange={onOpenChange} onSubmit={onSubmit} />);
  return onOpenChange;
}

describe("medication form", () => {
  it("stays open with what was typed when the save fails, and closes once it succeeds", async () => {
    const onSubmit = vi.fn().mockRejectedValueOnce(new Error("disk full")).mockResolvedValueOnce(undefined);
    const onOpenChange = renderForm(onSubmit);
    const submit = screen.getByRole("button", { name: "💊 Add Medication" });
    expect(submit.hasAttribute("disabled")).toBe(true);
    await userEvent.type(screen.getByLabelText(/^Brand Name/), "Keppra");
    await userEvent.click(submit);
    await waitFor(() => expect(onSubmit).toHaveBeenCalledTimes(1));
    expect(onOpenChange).not.toHaveBeenCalled();
    expect((screen.getByLabelText(/^Brand Name/) as HTMLInputElement).value).toBe("Keppra");
    await userEvent.click(screen.getByRole("button", { name: "💊 Add Medication" }));
    await waitFor(() => expect(onOpenChange).toHaveBeenCalledWith(false));
  });

  it("refuses a bad phone number until the field changes", async () => {
    const onSubmit = vi.fn().mockResolvedValue(undefined);
    renderForm(onSubmit);
    await userEvent.type(screen.getByLabelText(/^Generic Name/), "ibuprofen");
    await userEvent.type(screen.getByLabelText(/^Pharmacy Phone/), "555-12");
    await userEvent.click(screen.getByRole("button", { name: "💊 Add Medication" }));
    expect(screen.getByText("Please enter a valid phone number")).toBeTruthy();
    expect(onSubmit).not.toHaveBeenCalled();
    await userEvent.type(screen.getByLabelText(/^Pharmacy Phone/), "34567");
    expect(screen.queryByText("Please enter a valid phone number")).toBeNull();
  });

  it("writes dose times on a 12-hour clock, each once, and keeps a stored refill interval", async () => {
    const onSubmit = vi.fn().mockResolvedValue(undefined);
    renderForm(onSubmit, { id: "m1", brandName: "Lamictal", refillIntervalDays: 60 });
    fireEvent.change(screen.getByLabelText("New dose time"), { target: { value: "21:00" } });
    await userEvent.click(screen.getByRole("button", { name: "+ Add time" }));
    await userEvent.click(screen.getByRole("button", { name: "+ Add time" }));
    expect(screen.getAllByRole("button", { name: "Remove dose time 9:00 PM" })).toHaveLength(1);
    await userEvent.click(screen.getByRole("button", { name: "✏️ Update Medication" }));
    await waitFor(() => expect(onSubmit).toHaveBeenCalled());
    expect(onSubmit.mock.calls[0][0]).toMatchObject({ brandName: "Lamictal", reminderTimes: ["9:00 PM"], refillIntervalDays: 60 });
  });
});
