import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { exportAllData, importData } from "@/lib/backup/exportImport";
import { saveNewMedication } from "@/lib/records/medications/store";
import { loadMedications } from "@/lib/records/medications";
import { db } from "@/lib/store";
import { labelsOf, type MedicalEvent } from "./medicalEvent";
import { timelinePrintHtml } from "./printTimeline";
import { deleteMedicalEvent, hideMedicationEvent, loadMedicalTimeline, saveMedicalEvent } from "./storage";
import { ALL_TYPES, filterEvents, groupByYearMonth } from "./view";

const event = (fields: Partial<MedicalEvent> = {}): MedicalEvent => ({
  id: "medical-1",
  type: "diagnosis",
  title: "Hashimoto's",
  date: "2024-01-01",
  description: "",
  status: "active",
  tags: [],
  createdAt: "",
  updatedAt: "",
  ...fields,
});

describe("timeline view rules", () => {
  it("groups the 1st of January under its own year and month, oldest first within a month", () => {
    const groups = groupByYearMonth([event({ id: "a", date: "2024-01-31" }), event({ id: "b", date: "2024-01-01" }), event({ id: "c", date: "2023-12-31" })]);
    expect(groups.map((y) => [y.year, y.months.map((m) => [m.month, m.events.map((e) => e.id)])])).toEqual([
      ["2024", [["January", ["b", "a"]]]],
      ["2023", [["December", ["c"]]]],
    ]);
  });

  it("searches title, description and provider, and filters by type", () => {
    const events = [event({ id: "a", provider: "Heart Cardiology Associates" }), event({ id: "b", type: "surgery", title: "Cardioversion" }), event({ id: "c" })];
    expect(filterEvents(events, { search: "CARDIO", type: ALL_TYPES }).map((e) => e.id)).toEqual(["a", "b"]);
    expect(filterEvents(events, { search: "cardio", type: "surgery" }).map((e) => e.id)).toEqual(["b"]);
    expect(filterEvents([event({ description: "Thyroid" })], { search: "hashimoto's thyroid", type: ALL_TYPES })).toEqual([]);
  });

  it("prints markup in a title as text and labels unknown kinds plainly", () => {
    const html = timelinePrintHtml([event({ title: "<img src=x onerror=alert(1)>", type: "lab" })]);
    expect(html).toContain("&lt;img src=x onerror=alert(1)&gt;");
    expect(html).not.toContain("<img");
    expect(labelsOf("lab")).toMatchObject({ color: "grey", print: "lab" });
  });
});

describe("timeline store", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
    vi.spyOn(console, "log").mockImplementation(() => {});
  });

  const eventRows = async () => (await db.daily_data.toArray()).filter((r) => r.subcategory.startsWith("medical-events-")).map((r) => r.date);

  it("keeps one row for an event whose date changed", async () => {
    await saveMedicalEvent(event());
    await saveMedicalEvent(event({ date: "2024-02-15" }));
    expect(await eventRows()).toEqual(["2024-02-15"]);
    expect((await loadMedicalTimeline()).events).toMatchObject([{ id: "medical-1", date: "2024-02-15" }]);
  });

  it.each([
    ["an empty date", { date: "" }, "Date is required."],
    ["31 February", { date: "2024-02-31" }, "Date 2024-02-31 is not a day on the calendar."],
    ["month 99", { date: "2024-99-01" }, "Date 2024-99-01 is not a day on the calendar."],
    ["a year before 1900", { date: "1899-06-01" }, "Date cannot be before 1900."],
    ["an end before its start", { date: "2024-03-10", endDate: "2024-03-09" }, "End date cannot be before the start date."],
  ])("refuses %s with a sentence and stores nothing", async (_case, fields, sentence) => {
    await expect(saveMedicalEvent(event(fields))).rejects.toThrow(sentence);
    expect(await eventRows()).toEqual([]);
  });

  it("keeps a deleted event deleted when an older copy is merged back", async () => {
    await saveMedicalEvent(event());
    const olderCopy = await exportAllData();
    expect(await deleteMedicalEvent("medical-1")).toBe(1);
    await importData(olderCopy);
    expect(await eventRows()).toEqual([]);
  });

  it("derives medication events, lets an edit replace one and a delete hide it for good", async () => {
    await saveNewMedication({ id: "42", brandName: "Levo", dose: "50 mcg", dateStarted: "2023-05-01", tags: ["thyroid"] });
    const first = (await loadMedicalTimeline()).events;
    expect(first).toMatchObject([{ id: "med-42", title: "Levo 50 mcg", type: "medication", tags: ["medication", "auto-from-tracker", "thyroid"] }]);

    await saveMedicalEvent({ ...first[0], title: "Levothyroxine 50 mcg" });
    expect((await loadMedicalTimeline()).events.map((e) => e.title)).toEqual(["Levothyroxine 50 mcg"]);

    await hideMedicationEvent("med-42");
    expect((await loadMedicalTimeline()).events).toEqual([]);
    expect((await loadMedications({ heal: false }))[0].showOnTimeline).toBe(false);
  });

  it("skips an unreadable event row with a warning", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    await db.daily_data.add({ date: "2024-01-01", category: "user", subcategory: "medical-events-x", content: "{oops", tags: [], metadata: { created_at: "", updated_at: "", user_id: "", version: 1 } });
    await saveMedicalEvent(event());
    const timeline = await loadMedicalTimeline();
    expect(timeline.events.map((e) => e.id)).toEqual(["medical-1"]);
    expect(timeline.unreadable).toBe(1);
    expect(warn).toHaveBeenCalledWith("⚠️ Skipped unparseable medical event:", "2024-01-01", "medical-events-x", "SyntaxError");
  });
});

describe("an event's form open while a merge changes the event", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("2468");
  });

  it("saves the form's change into the merged event: a status changed elsewhere stays, both notes stand", async () => {
    const event = { id: "ev1", type: "diagnosis", title: "Asthma", date: "2024-05-01", description: "", status: "active", tags: [], notes: "Inhaler.", createdAt: "", updatedAt: "" } as MedicalEvent;
    const opened = await saveMedicalEvent(event);
    await saveMedicalEvent({ ...opened, status: "resolved", notes: "Inhaler. Seen in May." }, opened);
    await saveMedicalEvent({ ...opened, title: "Allergic asthma", notes: "Blue inhaler." }, opened);
    expect((await loadMedicalTimeline()).events).toMatchObject([{ id: "ev1", title: "Allergic asthma", status: "resolved", notes: "Blue inhaler. Seen in May." }]);
  });
});
