import { describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { quickEvent, quickLabReport, type QuickEventForm, type QuickLabForm } from "./quickAdd";
import { loadLabReports, saveLabReport } from "./labs/storage";
import { loadMedicalTimeline, saveMedicalEvent } from "./timeline/storage";

const lab = (fields: Partial<QuickLabForm>): QuickLabForm => ({ testName: "Ferritin", date: "2024-05-01", value: "", unit: "", low: "", high: "", flag: "", ...fields });
const eventForm: QuickEventForm = { type: "diagnosis", date: "2024-03-01", title: " Hashimoto's diagnosis ", provider: "", location: " ER ", status: "active", severity: "", description: "", notes: "" };

describe("quick add", () => {
  it("flags a high result from its range and writes the range as text", () => {
    const [result] = quickLabReport(lab({ value: "200", unit: " ng/mL", low: "12", high: "150" }), new Date(2024, 4, 2)).results;
    expect(result).toMatchObject({ value: 200, value_text: "200", flag: "H", is_abnormal: true, reference_text: "12-150 ng/mL", context: "Manual entry", confidence: 1 });
  });

  it("stores a result without value or range unflagged", () => {
    const report = quickLabReport(lab({}), new Date(2024, 4, 2));
    expect(report).toMatchObject({ filename: "Manual Entry", addedDate: "2024-05-02", date: "2024-05-01" });
    expect(report.id).toMatch(/^lab-\d+-[0-9a-z]{7}$/);
    expect(report.results[0]).toMatchObject({ value: null, value_text: "", reference_text: "", flag: "", is_abnormal: false });
  });

  it("files an event on the 1st under that day, leaves empty fields out and never reuses an id", async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
    const first = quickEvent(eventForm);
    const second = quickEvent(eventForm);
    expect(first.id).not.toBe(second.id);
    expect(first).toMatchObject({ title: "Hashimoto's diagnosis", location: "ER", tags: ["manual-entry"] });
    expect("provider" in first && first.provider).toBeFalsy();
    await saveMedicalEvent(first);
    await saveMedicalEvent(second);
    await saveLabReport(quickLabReport(lab({ value: "7", low: "12", high: "150" })));
    expect((await db.daily_data.toArray()).filter((r) => r.subcategory.startsWith("medical-events-")).map((r) => r.date)).toEqual(["2024-03-01", "2024-03-01"]);
    expect((await loadMedicalTimeline()).events).toHaveLength(2);
    expect((await loadLabReports())[0].results[0].flag).toBe("L");
  });
});
