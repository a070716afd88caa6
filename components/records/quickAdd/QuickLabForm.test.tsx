// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { loadLabReports } from "@/lib/records/labs/storage";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { QuickLabForm } from "./QuickLabForm";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
});
afterEach(cleanup);

const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
// Submitted as the browser does; the test DOM misjudges decimal steps, so its own validity check is skipped.
const save = () => fireEvent.submit(screen.getByRole("button", { name: "Save Lab Result" }).closest("form")!);

describe("quick add lab result", () => {
  it("refuses a reference range typed high to low with a sentence, keeps what was typed, and saves once it is mended", async () => {
    render(<QuickLabForm />);
    await userEvent.type(field("Test Name *"), "Ferritin");
    await userEvent.type(field("Value"), "200");
    await userEvent.type(field("Ref Low"), "150");
    await userEvent.type(field("Ref High"), "12");
    save();
    expect(screen.getByRole("alert").textContent).toBe("Ref Low (150) is above Ref High (12): swap them, or correct the one that is wrong.");
    expect([field("Test Name *").value, field("Value").value, field("Ref Low").value]).toEqual(["Ferritin", "200", "150"]);
    expect(await db.daily_data.count()).toBe(0);

    await userEvent.clear(field("Ref Low"));
    await userEvent.type(field("Ref Low"), "12");
    await userEvent.clear(field("Ref High"));
    await userEvent.type(field("Ref High"), "150");
    expect(screen.queryByRole("alert")).toBeNull();
    save();
    await waitFor(async () => expect((await loadLabReports())[0]?.results[0]).toMatchObject({ flag: "H", reference_low: 12, reference_high: 150 }));
  });
});
