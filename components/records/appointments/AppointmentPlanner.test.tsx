// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { loadAppointments } from "@/lib/records/appointments/storage";
import { EMPTY_PROVIDER_FIELDS } from "@/lib/records/providers/provider";
import { deleteProvider, saveProvider } from "@/lib/records/providers/storage";
import { AppointmentPlanner } from "./AppointmentPlanner";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(cleanup);

describe("appointment planner", () => {
  it("saves nothing for a provider deleted meanwhile and keeps the form open", async () => {
    const provider = await saveProvider({ ...EMPTY_PROVIDER_FIELDS, name: "Dr. Gone" });
    const onSave = vi.fn();
    render(<AppointmentPlanner onSave={onSave} preSelectedProviderId={provider.id} />);
    await screen.findByText("Dr. Gone", { selector: "span" });
    const user = userEvent.setup();
    await user.type(screen.getByLabelText("Date *"), "2030-01-10");
    await user.type(screen.getByLabelText("Goals for This Appointment"), "keep me");
    await deleteProvider(provider.id);
    await user.click(screen.getByRole("button", { name: "Save Appointment Plan" }));
    expect(await screen.findByRole("alert")).toHaveProperty("textContent", "That provider no longer exists — pick another.");
    expect(onSave).not.toHaveBeenCalled();
    expect((screen.getByLabelText("Goals for This Appointment") as HTMLTextAreaElement).value).toBe("keep me");
    expect((await loadAppointments()).plans).toEqual([]);
  });

  it("says so when there is nothing to import, and never writes fixed sentences", async () => {
    render(<AppointmentPlanner onSave={vi.fn()} />);
    await userEvent.setup().click(screen.getByRole("button", { name: "Auto-Import from Tags" }));
    await waitFor(() => expect(screen.getByRole("status").textContent).toBe("Nothing tagged or tracked in the last 30 days to import."));
    expect((screen.getByLabelText("New Symptoms to Discuss") as HTMLTextAreaElement).value).toBe("");
  });
});
