import { describe, expect, it } from "vitest";
import type { DailyDataRecord } from "@/lib/store";
import { initialChoices, withAudience, type WizardChoices } from "../wizard/choices";
import { assembleReportOptions, entryTagsOf, type ReportSource } from "./assemble";

let nextId = 1;
const row = (date: string, category: string, subcategory: string, content: unknown, deleted = false): DailyDataRecord => ({
  id: nextId++,
  date,
  category,
  subcategory,
  content,
  metadata: { created_at: "", updated_at: "", user_id: "default-user", version: 1, ...(deleted ? { deleted_at: "2026-01-01" } : {}) },
});

const source = (overrides: Partial<ReportSource> = {}): ReportSource => ({
  trackerRows: [],
  userRows: [],
  journalRows: [],
  allUserRows: [],
  medicationRows: [],
  customRows: [],
  ...overrides,
});

const choices = (overrides: Partial<WizardChoices> = {}) => ({ ...initialChoices("2026-01-01", "2026-03-31"), ...overrides });

describe("assembleReportOptions", () => {
  it.each([
    [{ entries: [] }, false],
    [[], false],
    ["[]", false],
    [{ entries: "[]" }, false],
    [{ entries: [{ id: "p1", painLevel: 3 }] }, true],
    [[{ id: "w1" }], true],
    [{ id: "e1", morningSpoons: 9 }, true],
    ["{broken", false],
    ["", false],
    [null, false],
    [{}, false],
  ])("keeps a day row holding %j: %s", (content, kept) => {
    const options = assembleReportOptions(source({ trackerRows: [row("2026-01-02", "tracker", "pain", content)] }), choices({ selection: ["pain"] }));
    expect(options.trackerData.length).toBe(kept ? 1 : 0);
  });

  it("takes the selected trackers' rows through their aliases, without soft-deleted ones", () => {
    const entry = { id: "e1", severity: 4 };
    const trackerRows = [
      row("2026-01-02", "tracker", "crisis", entry),
      row("2026-01-02", "tracker", "crisis-17000", entry),
      row("2026-01-02", "tracker", "crisis-support", entry),
      row("2026-01-02", "tracker", "crisisline", entry),
      row("2026-01-03", "tracker", "mind-mood", entry),
      row("2026-01-03", "tracker", "pain", entry, true),
    ];
    const options = assembleReportOptions(source({ trackerRows }), choices({ selection: ["crisis-support", "mental-health", "pain"] }));
    expect(options.trackerData.map((r) => r.subcategory)).toEqual(["crisis", "crisis-17000", "crisis-support", "mind-mood"]);
  });

  it("drops entries with an excluded tag and the rows they emptied, keeping rows without entries", () => {
    const trackerRows = [
      row("2026-01-02", "tracker", "food-choice", { entries: [{ id: 1, tags: ["cake"] }, { id: 2, tags: ["salad"] }] }),
      row("2026-01-03", "tracker", "food-choice", { entries: [{ id: 3, tags: ["cake"] }] }),
      row("2026-01-04", "tracker", "food-choice", { level: 3 }),
    ];
    const options = assembleReportOptions(source({ trackerRows }), choices({ selection: ["food-choice"], excludedTags: ["cake"] }));
    expect(options.trackerData.map((r) => [r.date, r.content])).toEqual([
      ["2026-01-02", { entries: [{ id: 2, tags: ["salad"] }] }],
      ["2026-01-04", { level: 3 }],
    ]);
    expect(entryTagsOf(trackerRows)).toEqual(["cake", "salad"]);
  });

  it("reads work records by the work page's names, whatever their date, only when asked", () => {
    const allUserRows = [
      row("2025-06-01", "user", "missed-work-missed-1", JSON.stringify({ date: "2025-06-01", reason: "flare" })),
      row("2025-01-01", "user", "missed-work", JSON.stringify([{ date: "2024-12-01" }])),
      row("2020-01-01", "user", "employment-history-emp-1", { employer: "Acme" }),
      row("2026-02-01", "user", "disability-application-app-1", JSON.stringify({ type: "SSDI" })),
      row("2026-02-01", "user", "missed-workshop", JSON.stringify({ date: "x" })),
    ];
    const attorney = withAudience(choices(), "attorney");
    const work = assembleReportOptions(source({ allUserRows }), attorney).workData!;
    expect(work.missedWork.map((r) => r.date)).toEqual(["2025-06-01", "2024-12-01"]);
    expect(work.employment).toEqual([{ employer: "Acme" }]);
    expect(work.applications).toEqual([{ type: "SSDI" }]);
    expect(assembleReportOptions(source({ allUserRows }), choices()).workData).toBeNull();
  });

  it("keeps the newest row of each medication and drops duplicates", () => {
    const medicationRows = [
      row("2024-01-01", "tracker", "medications-a", { brandName: "Keppra", dose: "500 mg", time: "bid", active: true }),
      row("2026-02-01", "tracker", "medications-a", JSON.stringify({ brandName: "Keppra", dose: "750 mg", time: "bid", active: true })),
      row("2025-05-01", "tracker", "medications-b", { genericName: "keppra", dose: "750 mg", time: "bid", active: true }),
      row("2025-05-01", "tracker", "medications-c", {}),
    ];
    expect(assembleReportOptions(source({ medicationRows }), choices()).medications).toEqual([
      { brandName: "Keppra", dose: "750 mg", time: "bid", active: true },
    ]);
  });

  it("parses records and keeps journal text as text", () => {
    const userRows = [
      row("2026-01-05", "user", "lab-results-1", JSON.stringify({ date: "2026-01-05", results: [] })),
      row("2026-01-06", "user", "medical-events-1", JSON.stringify({ type: "diagnosis", title: "POTS" })),
      row("2026-01-07", "user", "medical-events-2", "not json"),
    ];
    const allUserRows = [
      row("2000-01-01", "user", "appointment-review-1", JSON.stringify({ providerName: "Dr. A" })),
      row("2000-01-01", "user", "appointment-plan-2", { providerName: "Dr. B" }),
      row("2026-01-01", "user", "demographics", JSON.stringify({ legalName: "Sam" })),
    ];
    const journalRows = [row("2026-01-02", "journal", "main", "42"), row("2026-01-03", "journal", "main", '{"text":"hi"}')];
    const options = assembleReportOptions(source({ userRows, allUserRows, journalRows }), choices({ includeJournal: true }));
    expect(options.labResults).toEqual([{ date: "2026-01-05", content: { date: "2026-01-05", results: [] } }]);
    expect(options.timelineEvents).toEqual([{ date: "2026-01-06", type: "diagnosis", title: "POTS" }, { date: "2026-01-07" }]);
    expect(options.appointments.map((a) => a._kind)).toEqual(["review", "plan"]);
    expect(options.demographics).toEqual({ legalName: "Sam" });
    expect(options.journalEntries.map((e) => e.content)).toEqual([{ text: "42" }, { text: "hi" }]);
  });

  it("gathers custom trackers from the union of their definition rows", () => {
    const allUserRows = [
      row("2026-01-01", "user", "custom-trackers", { trackers: [{ id: "t1", name: "Old", updatedAt: "2026-01-01" }] }),
      row("2026-02-01", "user", "custom-trackers", { trackers: [{ id: "t2", name: "Other device" }] }),
    ];
    const customRows = [row("2026-01-10", "custom", "custom-t1", JSON.stringify({ trackerId: "t1" })), row("2026-01-11", "body", "custom-t2", "{bad")];
    const options = assembleReportOptions(source({ allUserRows, customRows }), choices());
    expect(options.customTrackers?.definitions.map((d) => d.id).sort()).toEqual(["t1", "t2"]);
    expect(options.customTrackers?.entries).toEqual([{ date: "2026-01-10", content: { trackerId: "t1" } }]);
  });
});
