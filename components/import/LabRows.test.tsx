// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { unlockProfile } from "@/lib/session/crypto";
import { saveImportedLabReport, type LabHandover } from "@/lib/import/saveImported";
import { loadLabReports } from "@/lib/records/labs/storage";
import { resetBrowserStorage } from "@/lib/testing/fakeBrowser";
import { DocumentImporter } from "./DocumentImporter";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
});
afterEach(cleanup);

async function pasteNotes(text: string, onLabsExtracted = vi.fn<(labs: LabHandover) => void>()) {
  render(
    <MemoryRouter>
      <DocumentImporter onEventsExtracted={vi.fn()} onLabsExtracted={onLabsExtracted} />
    </MemoryRouter>,
  );
  const user = userEvent.setup();
  await user.click(screen.getByRole("button", { name: "Paste Text" }));
  fireEvent.change(screen.getByLabelText(/Your notes/), { target: { value: text } });
  await user.click(screen.getByRole("button", { name: "Parse & Extract" }));
  return { user, review: await screen.findByRole("dialog"), onLabsExtracted };
}

describe("lab rows of the review", () => {
  it("dates pasted results by the collection date the paste prints", async () => {
    const { user, review, onLabsExtracted } = await pasteNotes("Date Collected: 01/22/2025 07:40\nGlucose 212 mg/dL 70-99 H");
    expect((within(review).getByLabelText(/Collection date/) as HTMLInputElement).value).toBe("2025-01-22");
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    await waitFor(() => expect(onLabsExtracted).toHaveBeenCalledTimes(1));
    const { date, results } = onLabsExtracted.mock.calls[0][0];
    expect([date, results[0].collection_date]).toEqual(["2025-01-22", "2025-01-22"]);
  });

  it("holds a row with a range printed high to low unticked with its reason, and saves the range as mended", async () => {
    const { user, review, onLabsExtracted } = await pasteNotes("Ferritin 200 ng/mL 150-12\nIron 80 ug/dL 50-170");
    expect(within(review).getByText(/Held back: its reference range reads high to low \(150-12\)/)).toBeTruthy();
    const ferritin = within(review).getByRole("checkbox", { name: "Include Ferritin" }) as HTMLInputElement;
    expect([ferritin.checked, (within(review).getByRole("checkbox", { name: "Include Iron" }) as HTMLInputElement).checked]).toEqual([false, true]);
    // Rows read with confidence come first, held rows after them.
    const ranges = () => within(review).getAllByLabelText("Reference range") as HTMLInputElement[];
    expect(ranges().map((input) => input.value)).toEqual(["50-170", "150-12"]);
    fireEvent.change(ranges()[1], { target: { value: "12-150" } });
    fireEvent.change(within(review).getAllByLabelText("Flag")[1], { target: { value: "H" } });
    await user.click(ferritin);
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    await waitFor(() => expect(onLabsExtracted).toHaveBeenCalledTimes(1));
    const saved = onLabsExtracted.mock.calls[0][0].results.find((result) => result.test_name === "Ferritin");
    expect(saved).toMatchObject({ reference_text: "12-150", reference_low: 12, reference_high: 150, flag: "H", is_abnormal: true });
    expect(saved && "_held" in saved).toBe(false);
  });

  it("offers a pasted lab table as lab rows only, and says so when none of its rows could be read", async () => {
    const { review, user } = await pasteNotes(
      "Diagnosed with asthma in 2019\n\nCOMPREHENSIVE METABOLIC PANEL\nCollected: 2026-12-14\nTest Result Flag Units Reference Range\nGlucose 212 H mg/dL 70-99\nCBC\nPlatelet Count  96  Low  Thousand/uL  140 - 400",
    );
    expect(within(review).getAllByRole("article").map((card) => card.getAttribute("aria-label"))).toEqual(["Diagnosed with asthma in 2019"]);
    expect(within(review).getAllByLabelText("Test name").map((input) => (input as HTMLInputElement).value)).toEqual(["Glucose", "Platelet Count"]);
    expect((within(review).getByLabelText(/Collection date/) as HTMLInputElement).value).toBe("2026-12-14");
    await user.click(within(review).getByRole("button", { name: "Continue Editing" }));
    await user.click(screen.getByRole("button", { name: "Paste Text" }));
    fireEvent.change(screen.getByLabelText(/Your notes/), { target: { value: "CBC\nTest Result Flag Units Reference Range" } });
    await user.click(screen.getByRole("button", { name: "Parse & Extract" }));
    expect(await screen.findByText(/This looks like a lab table, but none of its results could be read/)).toBeTruthy();
    expect((screen.getByLabelText(/Your notes/) as HTMLTextAreaElement).value).toContain("CBC");
  });

  it("ticks with All only rows that hold a value, and stores a held row with the value and flag it was printed with", async () => {
    const { user, review, onLabsExtracted } = await pasteNotes("Ferritin 200 ng/mL 150-12 H\nIron 80 ug/dL 50-170\nSodium 139 mmol/L 135-145");
    const box = (name: string) => within(review).getByRole("checkbox", { name: "Include " + name }) as HTMLInputElement;
    // Sodium (second of the rows read with confidence) loses its value: it cannot be kept until one is typed again.
    fireEvent.change(within(review).getAllByLabelText("Value")[1], { target: { value: "" } });
    expect([box("Sodium").checked, box("Sodium").disabled]).toEqual([false, true]);
    expect(within(review).getByText(/No value was read for this row/)).toBeTruthy();
    await user.click(within(review).getByRole("button", { name: "All" }));
    expect(["Ferritin", "Iron", "Sodium"].map((name) => box(name).checked)).toEqual([true, true, false]);
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    await waitFor(() => expect(onLabsExtracted).toHaveBeenCalledTimes(1));
    const { results, notReadCount } = onLabsExtracted.mock.calls[0][0];
    expect(results.map((r) => [r.test_name, r.value_text, r.flag, r.is_abnormal])).toEqual([
      ["Iron", "80", "", false],
      ["Ferritin", "200", "H", true],
    ]);
    expect(notReadCount).toBe(1);
  });

  it("keeps a row whose result is a note in the review as printed, and never ticks or stores it", async () => {
    const { user, review, onLabsExtracted } = await pasteNotes("HCV Antibody See Note Non-Reactive\nIron 80 ug/dL 50-170");
    const note = within(review).getByRole("checkbox", { name: "Include HCV Antibody" }) as HTMLInputElement;
    expect([note.checked, note.disabled]).toEqual([false, true]);
    expect(within(review).getByDisplayValue("See Note")).toBeTruthy();
    expect(within(review).getByText(/Held back: its result reads "See Note", not a value/).id).toBe(note.getAttribute("aria-describedby"));
    await user.click(within(review).getByRole("button", { name: "All" }));
    expect(note.checked).toBe(false);
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    await waitFor(() => expect(onLabsExtracted).toHaveBeenCalledTimes(1));
    const { results, notReadCount } = onLabsExtracted.mock.calls[0][0];
    expect(results.map((r) => r.test_name)).toEqual(["Iron"]);
    expect(notReadCount).toBe(1);
  });
});

describe("lab mode", () => {
  const PANEL = "Date Collected: 03/04/2026\nGlucose 212 mg/dL 70-99 H\nSodium 139 mmol/L 135-145\n";
  function renderLabMode(text: string) {
    render(
      <MemoryRouter>
        <DocumentImporter mode="lab" onEventsExtracted={vi.fn()} onLabsExtracted={async (labs) => void (await saveImportedLabReport(labs))} />
      </MemoryRouter>,
    );
    const user = userEvent.setup();
    const importPanel = () => user.upload(screen.getByLabelText("Choose files to import"), new File([text], "cmp.txt", { type: "text/plain" }));
    return { user, importPanel };
  }
  const reportCount = async () => (await loadLabReports()).length;

  it("adds a panel's held row, once approved, to the report the panel went into", async () => {
    const { user, importPanel } = renderLabMode(PANEL + "Ferritin 200 ng/mL 150-12 H\n");
    await importPanel();
    await waitFor(async () => expect(await reportCount()).toBe(1));
    expect((await loadLabReports())[0]).toMatchObject({ date: "2026-03-04", notReadCount: 1 });
    await user.click(await screen.findByRole("button", { name: "Review" }));
    const review = await screen.findByRole("dialog");
    expect((within(review).getByLabelText(/Collection date/) as HTMLInputElement).value).toBe("2026-03-04");
    await user.click(within(review).getByRole("checkbox", { name: "Include Ferritin" }));
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    await waitFor(async () => expect((await loadLabReports())[0].results).toHaveLength(3));
    const [report] = await loadLabReports();
    expect([await reportCount(), report.date, report.notReadCount]).toEqual([1, "2026-03-04", undefined]);
  });

  it("stores a panel at once, and asks before storing the same panel again", async () => {
    const { user, importPanel } = renderLabMode(PANEL);

    await importPanel();
    await waitFor(async () => expect(await reportCount()).toBe(1));
    const [first] = await loadLabReports();
    expect([first.date, first.results.length]).toEqual(["2026-03-04", 2]);

    await importPanel();
    const gate = await screen.findByRole("dialog", { name: "Quick gut-check before saving" });
    expect(within(gate).getByText(/2 of these results are already in your records/).textContent).toContain(
      "Saving again would double-count them on your trends.",
    );
    await user.click(within(gate).getByRole("button", { name: "Go back" }));
    expect(await screen.findByText(/not saved again, as they are already in your records/)).toBeTruthy();
    expect(await reportCount()).toBe(1);

    await importPanel();
    await user.click(await screen.findByRole("button", { name: "Save anyway" }));
    await waitFor(async () => expect(await reportCount()).toBe(2));
  });
});
