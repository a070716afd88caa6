// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { QuickEventForm } from "./QuickEventForm";

const alert = vi.fn<(text: string) => void>();
beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.stubGlobal("alert", alert);
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("quick add event", () => {
  it("says in a sentence that the date is missing, keeps what was typed and stores nothing", async () => {
    render(<QuickEventForm />);
    fireEvent.change(screen.getByLabelText("Date *"), { target: { value: "" } });
    await userEvent.type(screen.getByLabelText("Title *"), "ER visit");
    await userEvent.click(screen.getByRole("button", { name: "Save Event" }));
    await waitFor(() => expect(alert).toHaveBeenCalledWith("Failed to save event: Date is required."));
    expect((screen.getByLabelText("Title *") as HTMLInputElement).value).toBe("ER visit");
    expect(await db.daily_data.count()).toBe(0);
  });
});
