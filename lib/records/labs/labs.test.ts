import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { saveData } from "@/lib/daily-data";
import { db } from "@/lib/store";
import { referenceText, withAutoFlag, type LabReport } from "./labReport";
import { deleteLabReport, loadLabReports, saveLabReport } from "./storage";

const range = { reference_low: 12, reference_high: 150 };

describe("lab result flags", () => {
  it.each([
    [7, "", "L", true],
    [200, "", "H", true],
    [100, "", "", false],
    [100, "HH", "HH", true],
    [null, "", "", false],
  ])("value %s with chosen flag %j → %j", (value, chosen, flag, abnormal) => {
    expect(withAutoFlag({ value, ...range }, chosen)).toMatchObject({ flag, is_abnormal: abnormal });
  });

  it("writes the range only when both bounds are known", () => {
    expect(referenceText(12, 150, "ng/mL")).toBe("12-150 ng/mL");
    expect(referenceText(12, null, "ng/mL")).toBe("");
  });
});

describe("lab report store", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });

  const report: LabReport = { id: "lab-1-abcdefg", date: "2024-05-01", filename: "Manual Entry", addedDate: "2024-05-02", results: [] };

  it("reads a report stored as an object under the older subcategory the same", async () => {
    await saveData("2024-04-01", "user", "lab-results", { ...report, id: "old", date: "2024-04-01", results: [{ test_name: "TSH", value: 2.1, unit: "mIU/L" }] });
    await saveLabReport(report);
    const reports = await loadLabReports();
    expect(reports.map((r) => r.id)).toEqual(["lab-1-abcdefg", "old"]);
    expect(reports[1].results[0]).toMatchObject({ test_name: "TSH", value: 2.1, reference_low: null, flag: "" });
  });

  it("keeps one row when a report moves to another date, and deletes it everywhere", async () => {
    await saveLabReport(report);
    await saveLabReport({ ...report, date: "2024-06-01" });
    expect((await db.daily_data.toArray()).map((r) => r.date)).toEqual(["2024-06-01"]);
    await deleteLabReport(report.id);
    expect(await loadLabReports()).toEqual([]);
  });

  it.each([
    ["a report dated 30 February", { date: "2024-02-30" }, "Date 2024-02-30 is not a day on the calendar."],
    ["a report moved before 1900", { date: "1850-05-01" }, "Date cannot be before 1900."],
    ["a result dated month 99", { results: [{ test_name: "TSH", date: "2024-99-01" }] }, "TSH date 2024-99-01 is not a day on the calendar."],
  ])("refuses %s with a sentence and keeps the stored report", async (_case, fields, sentence) => {
    await saveLabReport(report);
    await expect(saveLabReport({ ...report, ...fields } as LabReport)).rejects.toThrow(sentence);
    expect((await loadLabReports()).map((r) => r.date)).toEqual(["2024-05-01"]);
  });
});
