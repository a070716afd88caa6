// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { unlockProfile } from "@/lib/session/crypto";
import { saveImportedLabReport, type LabHandover } from "@/lib/import/saveImported";
import { loadLabReports } from "@/lib/records/labs/storage";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { chooseDateFormat, LOCALE_KEYS } from "@/lib/settings/localization";
import { DocumentImporter } from "./DocumentImporter";

beforeEach(async () => {
  resetBrowserStorage();
  // The panels here print their dates month first, as the user's chosen format does.
  chooseDateFormat("us");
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

// A paste that prints no collection date is saved only once its date is given.
const enterDate = (review: HTMLElement, date = "2025-02-03") => fireEvent.change(within(review).getByLabelText(/Collection date/), { target: { value: date } });

describe("lab rows of the review", () => {
  it("dates pasted results by the collection date the paste prints", async () => {
    const { user, review, onLabsExtracted } = await pasteNotes("Date Collected: 01/22/2025 07:40\nGlucose 212 mg/dL 70-99 H");
    expect((within(review).getByLabelText(/Collection date/) as HTMLInputElement).value).toBe("2025-01-22");
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    await waitFor(() => expect(onLabsExtracted).toHaveBeenCalledTimes(1));
    const { date, results } = onLabsExtracted.mock.calls[0][0];
    expect([date, results[0].collection_date]).toEqual(["2025-01-22", "2025-01-22"]);
  });

  it("names beside a pasted report the tests it gives no result for, and saves only the results", async () => {
    const { user, review, onLabsExtracted } = await pasteNotes("Date Collected: 01/22/2025\nGlucose 212 mg/dL 70-99 H\nLactate QNS mmol/L 0.5-2.2");
    expect(within(review).getByText(/no result for Lactate \(QNS\)/)).toBeTruthy();
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    await waitFor(() => expect(onLabsExtracted).toHaveBeenCalledTimes(1));
    expect(onLabsExtracted.mock.calls[0][0].results.map((result) => result.test_name)).toEqual(["Glucose"]);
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
    enterDate(review);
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
    enterDate(review);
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
    enterDate(review);
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    await waitFor(() => expect(onLabsExtracted).toHaveBeenCalledTimes(1));
    const { results, notReadCount } = onLabsExtracted.mock.calls[0][0];
    expect(results.map((r) => r.test_name)).toEqual(["Iron"]);
    expect(notReadCount).toBe(1);
  });
});

describe("collection dates in the review", () => {
  it("asks for the date of a paste that prints none, and saves nothing until it is given", async () => {
    const { user, review, onLabsExtracted } = await pasteNotes("Glucose 212 mg/dL 70-99 H\nSodium 139 mmol/L 135-145");
    const date = within(review).getByLabelText(/Collection date/) as HTMLInputElement;
    expect([date.value, date.getAttribute("aria-invalid")]).toEqual(["", "true"]);
    expect(document.getElementById(date.getAttribute("aria-describedby")!)?.textContent).toBe(
      "No collection date was found in this report; enter the date the sample was taken.",
    );
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    expect(within(review).getByRole("alert").textContent).toMatch(/^Enter the collection date of Pasted Notes before saving/);
    expect(onLabsExtracted).not.toHaveBeenCalled();
    enterDate(review, "2025-06-24");
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    await waitFor(() => expect(onLabsExtracted).toHaveBeenCalledTimes(1));
    const { date: saved, results } = onLabsExtracted.mock.calls[0][0];
    expect([saved, ...results.map((result) => result.collection_date)]).toEqual(["2025-06-24", "2025-06-24", "2025-06-24"]);
  });

  it("says in the file list that a file's collection date was not found", async () => {
    render(
      <MemoryRouter>
        <DocumentImporter onEventsExtracted={vi.fn()} onLabsExtracted={vi.fn()} />
      </MemoryRouter>,
    );
    await userEvent.setup().upload(screen.getByLabelText("Choose files to import"), new File(["Glucose 212 mg/dL 70-99 H\nSodium 139 mmol/L 135-145\nIron 80 ug/dL 50-170\n"], "bmp.txt", { type: "text/plain" }));
    expect(await screen.findByText("✅ Found 0 medical events + 3 lab results — no collection date was found in it: enter the date in the review.")).toBeTruthy();
  });

  it("says why a date that reads either way was not taken", async () => {
    const { review } = await pasteNotes("Collected: 03/04/2025\nReceived: 13/04/2025\nPrinted: 04/14/2025\nGlucose 212 mg/dL 70-99 H");
    expect(within(review).getByText(/The collection date "03\/04\/2025" may be read with the day or the month first/)).toBeTruthy();
    expect((within(review).getByLabelText(/Collection date/) as HTMLInputElement).value).toBe("");
  });

  it("never lets a row whose own draw cannot be dated be saved under another date", async () => {
    const { review } = await pasteNotes("Collected: 13/04/2025\nGlucose 212 mg/dL 70-99 H\nCollected: 03/04/2025\nGlucose 98 mg/dL 70-99\nPrinted 04/14/2025");
    const boxes = within(review).getAllByRole("checkbox", { name: "Include Glucose" }) as HTMLInputElement[];
    expect(boxes.map((box) => [box.checked, box.disabled])).toEqual([
      [true, false],
      [false, true],
    ]);
    expect(within(review).getByText(/The day it was drawn cannot be told from the document, so it is not saved from here/)).toBeTruthy();
  });

  it("saves the results of each draw of a paste as a report of that draw's day", async () => {
    const { user, review, onLabsExtracted } = await pasteNotes(
      "Collected: 12/01/2025\nGlucose 212 mg/dL 70-99 H\nSodium 139 mmol/L 135-145\nCollected: 09/14/2025\nGlucose 98 mg/dL 70-99",
    );
    expect((within(review).getByLabelText(/Collection date/) as HTMLInputElement).value).toBe("2025-12-01");
    expect(within(review).getByText(/Collected 2025-09-14, as its own column or collection line prints/)).toBeTruthy();
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    await waitFor(() => expect(onLabsExtracted).toHaveBeenCalledTimes(2));
    const reports = onLabsExtracted.mock.calls.map(([handover]) => [handover.date, handover.results.map((r) => `${r.test_name} ${r.value_text} ${r.collection_date}`)]);
    expect(reports).toEqual([
      ["2025-12-01", ["Glucose 212 2025-12-01", "Sodium 139 2025-12-01"]],
      ["2025-09-14", ["Glucose 98 2025-09-14"]],
    ]);
  });
});

describe("lab mode", () => {
  const PANEL = "Date Collected: 03/04/2026\nGlucose 212 mg/dL 70-99 H\nSodium 139 mmol/L 135-145\n";
  function renderLabMode(text: string, file = new File([text], "cmp.txt", { type: "text/plain" })) {
    render(
      <MemoryRouter>
        <DocumentImporter mode="lab" onEventsExtracted={vi.fn()} onLabsExtracted={async (labs) => void (await saveImportedLabReport(labs))} />
      </MemoryRouter>,
    );
    const user = userEvent.setup();
    const importPanel = () => user.upload(screen.getByLabelText("Choose files to import"), file);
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

  it("holds a panel without a collection date in the review until its date is given", async () => {
    const { user, importPanel } = renderLabMode("Glucose 212 mg/dL 70-99 H\nSodium 139 mmol/L 135-145\nPotassium 4.1 mmol/L 3.5-5.1\n");
    await importPanel();
    expect(await screen.findByText(/not saved yet: no collection date was found in it/)).toBeTruthy();
    expect(await reportCount()).toBe(0);
    await user.click(await screen.findByRole("button", { name: "Review" }));
    const review = await screen.findByRole("dialog");
    expect(within(review).getAllByRole("checkbox").map((box) => (box as HTMLInputElement).checked)).toEqual([true, true, true]);
    enterDate(review, "2026-02-11");
    await user.click(within(review).getByRole("button", { name: /^Save Approved/ }));
    await waitFor(async () => expect(await reportCount()).toBe(1));
    const [report] = await loadLabReports();
    expect([report.date, report.results.length]).toEqual(["2026-02-11", 3]);
  });

  it("holds a panel whose date may be read day or month first while no date format was chosen", async () => {
    localStorage.removeItem(LOCALE_KEYS.dateFormat);
    const { importPanel } = renderLabMode("Date Collected: 02/07/2025\nGlucose 212 mg/dL 70-99 H\nSodium 139 mmol/L 135-145\n");
    await importPanel();
    expect(await screen.findByText(/not saved yet/)).toBeTruthy();
    expect(await reportCount()).toBe(0);
  });

    it("says how many rows of a panel could not be read, and stores the count with the report", async () => {
    const { importPanel } = renderLabMode("Date Collected: 03/04/2026\nSodium\nYour value: 131 mmol/L\nStandard range: 135 - 145 mmol/L\nFlag: Low\nGlucose 212 H mg/dL 70-99\n");
    await importPanel();
    expect(await screen.findByText(/1 more row that looks like a result \(1 of them flagged\) could not be read: check it against the document\./)).toBeTruthy();
    await waitFor(async () => expect(await reportCount()).toBe(1));
    expect((await loadLabReports())[0]).toMatchObject({ date: "2026-03-04", notReadCount: 1 });
  });

  it("says which tests the report gives no result for, and stores the others", async () => {
    const { importPanel } = renderLabMode("Date Collected: 03/04/2026\nSodium 139 mmol/L 135-145\nLactate QNS mmol/L 0.5-2.2\nAmmonia Cancelled umol/L 11-32\n");
    await importPanel();
    expect(await screen.findByText(/The report gives no result for (?:Lactate \(QNS\), Ammonia \(Cancelled\)|Ammonia \(Cancelled\), Lactate \(QNS\))\./)).toBeTruthy();
    await waitFor(async () => expect(await reportCount()).toBe(1));
    expect((await loadLabReports())[0].results.map((result) => result.test_name)).toEqual(["Sodium"]);
  });

  it("says beside the results of a saved page that the parts it was saved without may show more", async () => {
    const table = "<table><tr><th>Test</th><th>Result</th><th>Units</th><th>Reference</th></tr><tr><td>Glucose</td><td>112</td><td>mg/dL</td><td>70-99</td></tr></table>";
    const page = `<p>Date Collected: 03/04/2026</p>${table}<lab-results></lab-results>`;
    const { importPanel } = renderLabMode(page, new File([page], "Results.html", { type: "text/html" }));
    await importPanel();
    expect(await screen.findByText(/Found 1 lab result\b.* This saved web page shows its results in parts the browser did not save with it/)).toBeTruthy();
    await waitFor(async () => expect(await reportCount()).toBe(1));
  });

    it("stores a cumulative panel as one report per draw, each value under its own column's date", async () => {
    const { importPanel } = renderLabMode("Test\t12/14/2025\t09/16/2025\tUnits\tRange\nHemoglobin\t10.9 L\t12.8\tg/dL\t12.0-15.5\nCreatinine\t1.45 H\t1.10 H\tmg/dL\t0.57-1.00\n");
    await importPanel();
    await waitFor(async () => expect(await reportCount()).toBe(2));
    const reports = (await loadLabReports()).map((report) => [report.date, report.results.map((r) => `${r.test_name} ${r.value_text}`).sort()]);
    expect(reports.sort()).toEqual([
      ["2025-09-16", ["Creatinine 1.10", "Hemoglobin 12.8"]],
      ["2025-12-14", ["Creatinine 1.45", "Hemoglobin 10.9"]],
    ]);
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
