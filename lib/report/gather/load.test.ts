import { beforeEach, describe, expect, it } from "vitest";
import { getDateRange, saveData } from "@/lib/daily-data";
import { ACCESS_PREF, handleMcpRequest } from "@/lib/mcp/tools";
import { fingerprintOf } from "@/lib/patterns/analysis";
import { setPref } from "@/lib/prefs";
import { adherenceDayOf, saveAdherenceDay, slotsOfDay, type TakenMap } from "@/lib/records/adherence";
import { medicationSchema } from "@/lib/records/medications";
import { saveNewMedication } from "@/lib/records/medications/store";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { saveWork } from "@/lib/trackers/work-log";
import { buildReportPdf } from "../buildReportPdf";
import { pdfText } from "../testPdf";
import { ADHERENCE_TRACKER } from "../wizard/catalog";
import { initialChoices, withAudience } from "../wizard/choices";
import { assembleReportOptions } from "./assemble";
import { loadReportSource } from "./load";

const period = initialChoices("2026-01-01", "2026-03-31");

describe("gathering from the open profile", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("8642");
  });

  it("gives an attorney the work page's records, whatever their date", async () => {
    await saveWork("missed", { id: "missed-1", date: "2024-05-01", reason: "flare", impactLevel: "severe" }, null, { today: "2024-05-01" });
    await saveWork("employment", { id: "emp-1", employer: "Acme", dateStarted: "2019-02-01" }, null, { today: "2026-02-01" });
    await saveWork("application", { id: "app-1", applicationType: "SSDI", dateSubmitted: "" }, null, { today: "2026-02-01" });
    const options = assembleReportOptions(await loadReportSource(withAudience(period, "attorney")), withAudience(period, "attorney"));
    expect(options.workData?.missedWork.map((record) => record.reason)).toEqual(["flare"]);
    expect(options.workData?.employment.map((record) => record.employer)).toEqual(["Acme"]);
    expect(options.workData?.applications.map((record) => record.applicationType)).toEqual(["SSDI"]);
  });

  it("reads the newest pattern run, long-term medications and the period's rows", async () => {
    await saveData("2025-06-01", "tracker", "medications-m1", { brandName: "Keppra", active: true });
    await saveData("2026-02-01", "tracker", "pain", { entries: [{ id: 1, intensity: 4 }] });
    await saveData("2026-05-01", "tracker", "pain", { entries: [{ id: 2, intensity: 9 }] });
    const snapshot = { window_days: 90, insight_count: 1, high_priority_count: 0, summary: "", is_auto: false };
    const window = { start: "2026-01-01", end: "2026-03-01" };
    const seen = fingerprintOf(await getDateRange(window.start, window.end, "tracker"));
    await db.pattern_snapshots.add({ ...snapshot, run_at: "2026-03-01T10:00:00Z", snapshot_json: JSON.stringify({ v1: { all: [] }, trackers: ["pain"], window, seen }) });
    await db.pattern_snapshots.add({ ...snapshot, run_at: "2026-02-01T10:00:00Z", snapshot_json: JSON.stringify({ v1: { old: true } }) });
    const options = assembleReportOptions(await loadReportSource(period), period);
    expect(options.medications).toEqual([{ brandName: "Keppra", active: true }]);
    expect(options.trackerData.map((row) => row.date)).toEqual(["2026-02-01"]);
    expect(options.patternSnapshot).toEqual({ runAt: "2026-03-01T10:00:00Z", v1: { all: [] }, v2: undefined });
  });

  it("prints the dose times of the daily schedule and the adherence of the ticked doses", async () => {
    const med = medicationSchema.parse({ id: "m1", brandName: "Keppra", dose: "500 mg", active: true, dailyMaintain: true, reminderTimes: ["08:00", "20:00"] });
    await saveNewMedication(med);
    const slots = slotsOfDay([med], "2026-02-01");
    const taken: TakenMap[] = [{ "m1@08:00": "x", "m1@20:00": "x" }, { "m1@08:00": "x" }, { "m1@08:00": "x" }];
    for (const [index, map] of taken.entries()) await saveAdherenceDay(adherenceDayOf(`2026-02-0${index + 1}`, slots, map));
    const text = async (selection: string[]) => {
      const choices = { ...period, selection };
      return pdfText(await buildReportPdf(assembleReportOptions(await loadReportSource(choices), choices), new Date(2026, 2, 31), { aboutYouName: "" })).replace(/\s+/g, " ");
    };
    const chosen = await text([...period.selection]);
    expect(period.selection).toContain(ADHERENCE_TRACKER);
    expect(chosen).toContain("Keppra 500 mg 08:00, 20:00");
    expect(chosen).toContain("67% of scheduled doses were marked taken, over 3 logged days in this period.");
    expect(chosen).toContain("Keppra 20:00 1 of 3 days 33% Keppra 08:00 3 of 3 days 100%");
    const without = await text(period.selection.filter((id) => id !== ADHERENCE_TRACKER));
    expect(without).toContain("Keppra 500 mg 08:00, 20:00");
    expect(without).not.toContain("Adherence");
  });

  it("marks the entries an AI assistant added, in the counts and beside the reading", async () => {
    const reading = (id: string, heartRate: number) => ({ id, date: "2026-02-01", timestamp: "2026-02-01T09:00:00", heartRate });
    await saveData("2026-02-01", "tracker", "vitals", { entries: [reading("v1", 70), reading("v2", 74)] });
    setPref(ACCESS_PREF, "readwrite");
    const args = { date: "2026-02-02", subcategory: "vitals", entry: { heartRate: 91, timestamp: "2026-02-02T07:30:00" } };
    await handleMcpRequest({ id: 1, tool: "quorv_add_entry", args }, () => {});
    const pdf = await buildReportPdf(assembleReportOptions(await loadReportSource(period), period), new Date(2026, 2, 31), { aboutYouName: "" });
    const text = pdfText(pdf).replace(/\s+/g, " ");
    expect(text).toContain("Vitals 2 3 (1 AI-added)");
    expect(text).toContain("AI-added: entries the patient's AI assistant added through AI Access");
    expect(text).toContain("2026-02-02 07:30 (AI) — 91");
    expect(text).toContain("2026-02-01 09:00 — 70");
  });
});
