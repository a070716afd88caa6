import { beforeEach, describe, expect, it, vi } from "vitest";
import { unlockProfile } from "@/lib/session/crypto";
import { saveLabReport } from "@/lib/records/labs/storage";
import { loadMedicalTimeline } from "@/lib/records/timeline/storage";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { formatLocalDate } from "@/lib/store/constants";
import { parseLabText } from "@/lib/labs/parseLabReport";
import { notesBesideLabs } from "./labTableLines";
import { parsePastedNotes } from "./pastedNotes";
import { sortHeld } from "./readDocument";
import { abnormalLabEvent, gutCheck, labsByFile, savedMessage, type ReviewLab } from "./saveGate";
import { saveImportedEvents, toMedicalEvent } from "./saveImported";

const lab = (test_name: string, value: number, flag = "", extra: Partial<ReviewLab> = {}): ReviewLab => ({
  test_name,
  value,
  value_text: String(value),
  unit: "mmol/L",
  reference_low: null,
  reference_high: null,
  reference_text: "",
  flag,
  is_abnormal: flag !== "",
  context: "",
  confidence: 0.9,
  _id: "row-" + test_name,
  _filename: "labs.pdf",
  _included: true,
  ...extra,
});

describe("the save gate", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });

  it("counts results already saved under the same name, value, unit and date, and names files without the user's name", async () => {
    await saveLabReport({ id: "old", date: "2024-03-04", filename: "labs.pdf", addedDate: "2024-03-05", results: [lab("Potassium", 6.9, "H")] });
    const rows = [lab("Potassium", 6.9, "H"), lab(" potassium ", 6.9), lab("Sodium", 140), lab("Chloride", 100, "", { _included: false })];
    const gate = await gutCheck(rows, { "labs.pdf": "2024-03-04" }, ["mum.pdf", "mum.pdf"], "2024-06-01");
    expect(gate).toEqual({ dupCount: 2, dupExamples: ["Potassium 6.9 mmol/L (2024-03-04)", " potassium  6.9 mmol/L (2024-03-04)"], nameFiles: ["mum.pdf"] });
    expect((await gutCheck(rows, {}, [], "2024-06-01")).dupCount).toBe(0);
  });

  it("hands over included rows per file and one event for a file's abnormal results", () => {
    const [file] = labsByFile([lab("Potassium", 2.1, "LL", { _read: { value_text: "2.1", printedFlag: "LL" } }), lab("Sodium", 128, "L"), lab("Calcium", 9.1)], { "labs.pdf": "2024-03-04" });
    expect(file.results.map((r) => Object.keys(r).some((k) => k.startsWith("_")))).toEqual([false, false, false]);
    expect(abnormalLabEvent(file)).toMatchObject({
      title: "Abnormal labs: labs.pdf",
      date: "2024-03-04",
      description: "2 abnormal results. Potassium: 2.1 mmol/L (LL), Sodium: 128 mmol/L (L)",
      severity: "severe",
      status: "needs_review",
    });
    expect(savedMessage(3, 2, 1)).toBe("Saved 3 lab results to your Labs dashboard • Added 2 items to your timeline (incl. 1 abnormal lab)");
    expect(savedMessage(0, 0, 0)).toBe("Nothing new to save.");
  });

  it("saves events with the defaults filled in, and skips a failing one without logging its words", async () => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(await saveImportedEvents([{ title: "Asthma" }, { title: "" }, { title: "Hepatitis C", date: "last spring" }])).toBe(1);
    expect(logged).toHaveBeenCalledTimes(2);
    expect(logged.mock.calls.flat().map(String).join(" ")).not.toContain("Hepatitis");
    logged.mockRestore();
    const [event] = (await loadMedicalTimeline()).events;
    expect(event).toMatchObject({ title: "Asthma", type: "diagnosis", status: "needs_review", date: formatLocalDate(), tags: ["imported"] });
    expect(toMedicalEvent({ title: "x", id: "e1", tags: [] }).id).toBe("e1");
  });
});

describe("pasted notes without the model", () => {
  it("reads a short list as one event per line", () => {
    const events = parsePastedNotes("Appendectomy 2015\nAsthma\nMRI brain 2021", new Date(2025, 5, 1));
    expect(events.map((e) => [e.type, e.date, e.status, e.needsReview])).toEqual([
      ["surgery", "2015-01-01", "resolved", true],
      ["diagnosis", "2025-06-01", "ongoing", true],
      ["test", "2021-01-01", "ongoing", true],
    ]);
  });

  // Portal pages print a test's fields one per line, under titles of their own or labelled, in any order.
  it.each([
    ["titled fields", ["Component", "Hemoglobin A1c", "Your Value", "6.9 %", "Standard Range", "4.0 - 5.6 %", "High"], ["Hemoglobin A1c", "6.9", "%", "4.0 - 5.6", "H"]],
    ["the range labelled before the value", ["WBC", "Normal range: 4.0 - 10.5 K/uL", "Value", "11.2", "High"], ["WBC", "11.2", "K/uL", "4.0 - 10.5", "H"]],
    ["labelled fields", ["Sodium", "Your value: 131 mmol/L", "Standard range: 135 - 145 mmol/L", "Flag: Low"], ["Sodium", "131", "mmol/L", "135 - 145", "L"]],
    ["a result card, range first", ["Iron Saturation", "Reference range: 15-55 %", "Result: 9 %", "Flag: Low"], ["Iron Saturation", "9", "%", "15-55", "L"]],
    ["fields under one line of their titles", ["Creatinine", "Your Value Standard Range", "0.92 mg/dL 0.57 - 1.00 mg/dL"], ["Creatinine", "0.92", "mg/dL", "0.57 - 1.00", ""]],
    [
      "a result card with its dates and status",
      ["Red Blood Cell Count", "Result: 3.9 M/uL", "Analysis Date: 02/10/2025", "Status: Final", "Interpretation: L", "Reference range: 4.2-5.4 M/uL"],
      ["Red Blood Cell Count", "3.9", "M/uL", "4.2-5.4", "L"],
    ],
    [
      "references per group over two lines",
      ["Hemoglobin", "Reference range:", "Male: 13.2-16.6 g/dL", "Female: 11.6-15.0 g/dL", "Result: 12.8 g/dL"],
      ["Hemoglobin", "12.8", "g/dL", "Male: 13.2-16.6 Female: 11.6-15.0", ""],
    ],
  ])("reads a portal page of %s as its result and leaves no line to be read as notes", (_, lines, result) => {
    const text = ["Collected: 02/10/2025 06:55", "Resulted: 02/10/2025 09:12", ...lines].join("\n");
    const { labs, held } = sortHeld(parseLabText(text), null);
    expect(labs.map((l) => [l.test_name, l.value_text, l.unit, l.reference_text, l.flag])).toEqual([result]);
    expect(held).toEqual([]);
    expect(notesBesideLabs(text, labs).trim()).toBe("");
  });

  it.each([
    [
      "the title, date line and column titles of a panel, and a second part's title",
      "COMPREHENSIVE METABOLIC PANEL\nCollected: 2026-12-14\nTest Result Flag Units Reference Range\nGlucose 212 H mg/dL 70-99\n\nCBC\nWBC 14.2 H K/uL 4.0-10.5\nDiagnosed with asthma in 2019",
      ["Diagnosed with asthma in 2019"],
    ],
    ["a row of a unit the table lacks", "Platelet Count  96  Low  Thousand/uL  140 - 400\nFerritin 8 ng/mL (L) [12-150]\nHistory of appendectomy 2015", ["History of appendectomy 2015"]],
    [
      "a portal page one field per line, its value unread",
      "Component\nHemoglobin A1c\nYour Value\nSee Note\nStandard Range\n4.0 - 5.6 %\nFlag\nHigh",
      [],
    ],
    [
      "a report's banners around its rows",
      "LIPID PANEL\nPatient: Jane Doe  MRN: 12345\nTest Result Flag Units Reference Range\nLDL 190 H mg/dL <100\nPage 1 of 2\nFollow up in 3 months",
      ["Follow up in 3 months"],
    ],
    [
      "titles with their code or collection date beside them, over column titles kept by blanks",
      "Basic Metabolic Panel (8)\nTest     Current Result and Flag     Previous Result and Date     Units     Reference Interval\nSodium     140     139     01/02/2025     mmol/L     134-144\n\nHEMATOLOGY     Collected: 12/14/2025 06:10\nTest     Result     Reference Range\nWBC     14.2 K/uL (H)     4.0-10.5 K/uL\nSeen by cardiology in 2024",
      ["Seen by cardiology in 2024"],
    ],
    [
      "comments between and after the rows of a printed report",
      "Test Result Flag Units Reference Range\nPotassium 2.4 LL mmol/L 3.5-5.1\nCritical result called to and read back by J. Smith RN at 06:02.\nINR 6.2 HH 0.8-1.2\nComment: Patient on warfarin therapy.\nSeen in clinic 2024",
      ["Seen in clinic 2024"],
    ],
    ["result cards whose fields stand under one line of their titles", "Hemoglobin A1c\nYour Value Standard Range Flag\n7.4 % 4.0 - 5.6 % High\nAsthma since 2010", ["Asthma since 2010"]],
    // Notes that only look a little like lab lines stay notes.
    [
      "notes beside one lab row",
      "Hypertension\nStarted metformin 500 mg twice daily\nBP 140/90\nASTHMA\nGlucose 212 mg/dL 70-99 H",
      ["Hypertension", "Started metformin 500 mg twice daily", "BP 140/90", "ASTHMA"],
    ],
    [
      "notes beside rows without column titles",
      "Glucose 212 mg/dL 70-99 H\nPhysician: Dr Smith said it was nothing\nReported dizziness after the dose on 3/4/2025",
      ["Physician: Dr Smith said it was nothing", "Reported dizziness after the dose on 3/4/2025"],
    ],
    ["notes without a table", "ASTHMA\nMRI brain 2021\nAge: 34, told it was normal", ["ASTHMA", "MRI brain 2021", "Age: 34, told it was normal"]],
  ])("reads as no event %s", (_, text, notes) => {
    const kept = notesBesideLabs(text, []).split("\n").filter((line) => line.trim());
    expect(kept).toEqual(notes);
  });

  it("reads a row's name printed on a line of its own above its cells as part of the table", () => {
    const text = "Test Result Flag Units Reference\nAlanine Aminotransferase (ALT/SGPT)\n  88 H U/L 7-56\nSeen in clinic 2024";
    const { labs } = sortHeld(parseLabText(text), null);
    expect(labs.map((l) => [l.test_name, l.value_text, l.flag])).toEqual([["Alanine Aminotransferase (ALT/SGPT)", "88", "H"]]);
    expect(notesBesideLabs(text, labs).split("\n").filter((line) => line.trim())).toEqual(["Seen in clinic 2024"]);
  });
});
