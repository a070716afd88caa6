// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import * as dailyData from "@/lib/daily-data";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { MedicalSummaryDialog } from "./MedicalSummaryDialog";
import { CLOSING_SENTENCE } from "./SummaryPrint";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("1357");
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const printCopy = () => document.querySelector<HTMLElement>(".quorv-summary-print")!;
const box = (name: string) => screen.getByRole("textbox", { name });

async function openWith(demographics: Record<string, unknown>) {
  await dailyData.saveData("2024-01-01", "user", "demographics", JSON.stringify(demographics));
  render(<MedicalSummaryDialog open onOpenChange={() => {}} />);
  await within(await screen.findByRole("dialog")).findByText(/^DOB:/);
}
const dialog = () => within(screen.getByRole("dialog"));

describe("medical summary dialog", () => {
  it.each([
    ["1990-01-01", /^DOB: 1990 \(age \d+\)$/],
    ["1990-03-05", /^DOB: Mar 5, 1990 \(age \d+\)$/],
  ])("shows the birth date %s as %s", async (dateOfBirth, line) => {
    await openWith({ legalName: "Robin Vale", dateOfBirth });
    expect(dialog().getByText(/^DOB:/).textContent).toMatch(line);
    expect(within(printCopy()).getByText(/^DOB:/).textContent).toMatch(line);
  });

  it("prints every empty section as None recorded and closes with its sentence", async () => {
    await openWith({ legalName: "Robin Vale", dateOfBirth: "1990-03-05" });
    const copy = printCopy();
    expect(within(copy).getAllByText("None recorded.")).toHaveLength(4);
    expect(copy.lastElementChild?.textContent).toBe(CLOSING_SENTENCE);
    expect(within(copy).getByText("Robin Vale")).toBeTruthy();
  });

  // Each save goes through the store's encryption: the waits get room on a busy machine, and
  // the boxes are filled by pasting, since every typed key re-renders the whole dialog.
  it("adds family history as plain text, sorted by relation, and removes it", async () => {
    const user = userEvent.setup();
    await openWith({ legalName: "Robin Vale", dateOfBirth: "1990-03-05" });
    expect((screen.getByRole("button", { name: "Add" }) as HTMLButtonElement).disabled).toBe(true);
    const fill = async (name: string, text: string) => (await user.click(box(name)), await user.paste(text));
    await fill("Relation (e.g. Mother)", "Mother");
    await fill("Condition", "<b>Lupus</b>");
    await fill("Note (optional)", "mild");
    await user.keyboard("{Enter}");
    await within(printCopy()).findByText("Mother:", {}, { timeout: 30_000 });
    await fill("Relation (e.g. Mother)", "Aunt");
    await fill("Condition", "Asthma");
    await user.click(screen.getByRole("button", { name: "Add" }));
    await within(printCopy()).findByText("Aunt:", {}, { timeout: 30_000 });
    const rows = within(printCopy()).getAllByText(/:$/).map((element) => element.textContent);
    expect(rows).toEqual(["Aunt:", "Mother:"]);
    expect(within(printCopy()).getByText(/<b>Lupus<\/b>/)).toBeTruthy();
    expect(printCopy().querySelector("b")).toBeNull();
    await user.click(screen.getByRole("button", { name: "Remove Aunt Asthma" }));
    await waitFor(() => expect(within(printCopy()).queryByText("Aunt:")).toBeNull(), { timeout: 30_000 });
    expect(within(printCopy()).getAllByText(/:$/).map((element) => element.textContent)).toEqual(["Mother:"]);
  }, 60_000);

  it("keeps what was typed when the save fails", async () => {
    const user = userEvent.setup();
    await openWith({ legalName: "Robin Vale", dateOfBirth: "1990-03-05" });
    vi.spyOn(console, "error").mockImplementation(() => {});
    vi.spyOn(dailyData, "saveData").mockRejectedValueOnce(new Error("disk full"));
    await user.type(box("Relation (e.g. Mother)"), "Father");
    await user.type(box("Condition"), "Gout");
    await user.click(screen.getByRole("button", { name: "Add" }));
    expect((box("Relation (e.g. Mother)") as HTMLInputElement).value).toBe("Father");
    expect(dialog().getByText("No family history added yet — add relatives & conditions below.")).toBeTruthy();
  });

  it("keeps what was typed into the boxes while the save before it ran", async () => {
    const user = userEvent.setup();
    await openWith({ legalName: "Robin Vale", dateOfBirth: "1990-03-05" });
    let finishSave = () => {};
    vi.spyOn(dailyData, "saveData").mockImplementationOnce(() => new Promise<void>((resolve) => (finishSave = resolve)));
    await user.type(box("Relation (e.g. Mother)"), "Father");
    await user.type(box("Condition"), "Gout");
    await user.click(screen.getByRole("button", { name: "Add" }));
    await user.type(box("Note (optional)"), "late onset");
    finishSave();
    await within(printCopy()).findByText("Father:");
    expect((box("Note (optional)") as HTMLInputElement).value).toBe("late onset");
  });
});
