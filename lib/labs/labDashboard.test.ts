import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { saveLabReport } from "@/lib/records/labs/storage";
import { deleteMedicalEvent, loadMedicalTimeline } from "@/lib/records/timeline/storage";
import type { LabReport, LabResult } from "@/lib/records/labs/labReport";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import {
  applyEdit,
  loadShownReports,
  promoteReport,
  promotionMessage,
  shownRows,
  startingEdit,
  trendOf,
  valueEditProblem,
  writeShownReport,
  type PromotionOutcome,
  type ValueEdit,
} from "./labDashboard";

const result = (test_name: string, value: number, flag = ""): LabResult => ({
  test_name,
  value,
  value_text: String(value),
  unit: "mmol/L",
  reference_low: 3.5,
  reference_high: 5.1,
  reference_text: "3.5-5.1",
  flag,
  is_abnormal: flag !== "",
  context: "",
  confidence: 1,
});
const report = (id: string, date: string, results: LabResult[]): LabReport => ({ id, date, filename: id + ".pdf", results, addedDate: date });

describe("promotion message", () => {
  it.each<[PromotionOutcome, string]>([
    [{ ok: true, count: 1 }, "Added 1 result to timeline!"],
    [{ ok: true, count: 3 }, "Added 3 results to timeline!"],
    [{ ok: false, reason: "none" }, "No abnormal results to add!"],
    [{ ok: false, reason: "failed" }, "Failed to add to timeline"],
  ])("%o → %s", (outcome, message) => {
    expect(promotionMessage(outcome)).toBe(message);
  });
});

describe("lab dashboard rules", () => {
  it("trends a test over reports by date and names the direction", () => {
    const reports = [report("c", "2024-03-01", [result("Potassium", 4.5)]), report("a", "2024-01-01", [result("potassium", 4.0)]), report("b", "2024-02-01", [result("Potassium", 4.1)])];
    expect(trendOf(reports, "POTASSIUM")).toEqual({ direction: "up", values: [4, 4.1, 4.5] });
    expect(trendOf(reports.slice(0, 1), "Potassium")).toBeNull();
  });

  it("edits the row shown, flagging from the range when no flag is typed", () => {
    const edited = applyEdit(result("Potassium", 4), { testName: "", value: "6.1", unit: "", low: "3.5", high: "5.1", date: "2024-03-01", flag: "" });
    expect(edited).toMatchObject({ test_name: "Potassium", value: 6.1, value_text: "6.1 mmol/L", flag: "H", is_abnormal: true, reference_text: "3.5 mmol/L-5.1 mmol/L" });
    const rows = shownRows(report("r", "2024-03-01", [result("A", 9, "H"), result("B", 4), result("C", 1, "L")]), true);
    expect(rows.map((row) => row.index)).toEqual([0, 2]);
  });

  it("refuses an edited reference range that runs high to low", () => {
    const edit = { testName: "", value: "40", unit: "", low: "150", high: "12", date: "", flag: "" };
    expect(valueEditProblem(edit)).toBe("Ref Low (150) is above Ref High (12): swap them, or correct the one that is wrong.");
    expect(valueEditProblem({ ...edit, low: "12", high: "150" })).toBeUndefined();
    expect(valueEditProblem({ ...edit, low: "", high: "12" })).toBeUndefined();
  });
});

describe("an edited row's numbers, read the way the browser's locale writes them", () => {
  afterEach(() => vi.unstubAllGlobals());
  const edit = (typed: Partial<ValueEdit>): ValueEdit => ({ testName: "", value: "", unit: "", low: "", high: "", date: "", flag: "", ...typed });

  it.each<[string, Partial<ValueEdit>, Partial<LabResult> | string]>([
    ["de-DE", { value: "5,4", low: "3,5", high: "5,1" }, { value: 5.4, reference_low: 3.5, reference_high: 5.1, flag: "H" }],
    ["ar-EG", { value: "٤٫٢" }, { value: 4.2 }],
    ["en-US", { value: "5,4" }, "Value is written with a decimal point here (for example 70.5); “5,4” has a comma."],
    ["en-US", { value: "0x10" }, "Value must be a number; “0x10” is not one."],
    ["de-DE", { value: "4", low: "1e3" }, "Reference low must be a number; “1e3” is not one."],
    ["fr-FR", { value: "4", high: "5 100" }, { value: 4, reference_high: 5100 }],
    ["fr-FR", { value: "4", high: "5 10" }, "Reference high must be a number; “5 10” is not one."],
    ["de-DE", { value: "4", low: "5,5", high: "3,5" }, "Ref Low (5,5) is above Ref High (3,5): swap them, or correct the one that is wrong."],
  ])("in %s, %j", (locale, typed, expected) => {
    vi.stubGlobal("navigator", { language: locale, languages: [locale] });
    const problem = valueEditProblem(edit(typed));
    if (typeof expected === "string") return expect(problem).toBe(expected);
    expect(problem).toBeUndefined();
    expect(applyEdit(result("Potassium", 4), edit(typed))).toMatchObject(expected);
  });
});

describe("an edited result's flag", () => {
  beforeEach(() => vi.stubGlobal("navigator", { language: "de-DE", languages: ["de-DE"] }));
  afterEach(() => vi.unstubAllGlobals());
  // HbA1c stored as 6.9 % against 4.0–5.6, flagged High.
  const stored: LabResult = { ...result("HbA1c", 6.9, "H"), unit: "%", reference_low: 4, reference_high: 5.6, reference_text: "4.0-5.6" };
  const word: Partial<LabResult> = { value: null, value_text: "Positive", flag: "ABNORMAL", reference_low: null, reference_high: null, reference_text: "Negative" };

  // [case, the result as stored, boxes typed over the form as it opened, flag saved]
  it.each<[string, Partial<LabResult>, Partial<ValueEdit>, string]>([
    ["value corrected into range", {}, { value: "5,4" }, ""],
    ["value corrected out of range", { value: 5.2, value_text: "5.2", flag: "", is_abnormal: false }, { value: "6,9" }, "H"],
    ["value corrected below range", {}, { value: "3,1" }, "L"],
    ["range corrected", {}, { high: "7,0" }, ""],
    ["range cleared", {}, { low: "", high: "" }, ""],
    ["only the date edited: the stored flag stays", { value: 5.2, value_text: "5.2" }, { date: "2024-03-02" }, "H"],
    ["stored bound, range lowered under it", { value: 6, value_text: "<6", flag: "", is_abnormal: false }, { high: "5,0" }, ""],
    ["stored bound, range lowered to it", { value: 6, value_text: ">6", reference_high: 8, flag: "", is_abnormal: false }, { high: "6" }, "H"],
    ["word result, range typed", word, { low: "0", high: "1" }, "ABNORMAL"],
    ["word result, name edited", word, { testName: "HCV antibody" }, "ABNORMAL"],
    ["flag picked by hand with the value", {}, { value: "5,4", flag: "HH" }, "HH"],
    ["flag picked by hand alone", {}, { flag: "L" }, "L"],
  ])("%s", (_case, asStored, typed, flag) => {
    const old = { ...stored, ...asStored };
    const saved = applyEdit(old, { ...startingEdit(old, "2024-03-01"), ...typed });
    expect(saved).toMatchObject({ flag, is_abnormal: flag !== "" });
  });

  it("keeps a bound as stored while its value is untouched", () => {
    const old = { ...stored, value: 6, value_text: "<6", flag: "" };
    expect(applyEdit(old, { ...startingEdit(old, "2024-03-01"), high: "5,0" }).value_text).toBe("<6");
    expect(applyEdit(old, { ...startingEdit(old, "2024-03-01"), value: "5,4" }).value_text).toBe("5.4 %");
  });
});

describe("lab dashboard store", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });

  it("moves a report to another date leaving no row under the old one", async () => {
    await saveLabReport(report("r1", "2024-03-01", [result("Sodium", 140)]));
    const [shown] = (await loadShownReports()).records;
    await writeShownReport(shown, { ...shown.report, date: "2024-02-28" });
    expect((await db.daily_data.toArray()).map((row) => row.date)).toEqual(["2024-02-28"]);
  });

  it("promotes a report, counts promotions and forgets those whose event was deleted", async () => {
    await saveLabReport(report("r1", "2024-03-01", [result("Potassium", 2.1, "LL"), result("Sodium", 140)]));
    let [shown] = (await loadShownReports()).records;
    expect(await promoteReport(shown, true)).toEqual({ ok: true, count: 1 });
    [shown] = (await loadShownReports()).records;
    expect(await promoteReport(shown, false)).toEqual({ ok: true, count: 2 });
    [shown] = (await loadShownReports()).records;
    expect(shown.report.addedToTimelineEntries).toHaveLength(2);
    const events = (await loadMedicalTimeline()).events;
    expect(events.map((e) => [e.title, e.severity, e.status]).sort()).toEqual([
      ["Lab Results (Abnormal): r1.pdf", "severe", "needs_review"],
      ["Lab Results: r1.pdf", "severe", "needs_review"],
    ]);
    for (const event of events) await deleteMedicalEvent(event.id);
    [shown] = (await loadShownReports()).records;
    expect(shown.report.addedToTimelineEntries).toEqual([]);
    await saveLabReport(report("r2", "2024-03-02", [result("Sodium", 140)]));
    const normal = (await loadShownReports()).records.find((s) => s.report.id === "r2")!;
    expect(await promoteReport(normal, true)).toEqual({ ok: false, reason: "none" });
  });
});
