import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { getAllCategoryData, saveData } from "@/lib/daily-data";
import { formOfRecord, recordOfForm } from "./forms/work";
import { readWork, missedWorkFigures, saveWork, sortWork, type WorkRecord } from "./work-log";

const day = (date: string, fields: Partial<WorkRecord> = {}): WorkRecord => ({ id: `missed-${date}`, date, duration: "full", impactLevel: "moderate", workType: "paid job", ...fields });
const NOW = new Date(2024, 5, 15, 12);

describe("missed-work figures", () => {
  it("count two full days and a 4-hour partial day as 20 hours lost", () => {
    const f = missedWorkFigures([day("2024-06-01"), day("2024-06-02"), day("2024-06-03", { duration: "partial", hoursMissed: 4 })], new Map(), NOW);
    expect([f.daysLogged, f.fullDays, f.partialHours, f.hoursLost]).toEqual([3, 2, 4, 20]);
  });

  it("compare symptoms on missed dates against the other dates, with the coverage", () => {
    const symptoms = new Map([["2024-06-01", 6], ["2024-06-05", 4], ["2024-06-06", 4]]);
    const f = missedWorkFigures([day("2024-06-01"), day("2024-06-02")], symptoms, NOW);
    expect([f.missedMean, f.otherMean, f.coverage]).toEqual([6, 4, 50]);
    expect(missedWorkFigures([day("2024-06-02")], new Map([["2024-06-05", 4]]), NOW).missedMean).toBeNull();
  });

  it.each([
    ["up", ["2024-06-01", "2024-05-01", "2024-04-01", "2024-03-01"], 3, 1],
    ["down", ["2024-06-01", "2024-03-01", "2024-02-01", "2024-01-01"], 1, 3],
  ])("set the last 3 months against the 3 before (trending %s)", (_dir, dates, last3, prior3) => {
    const f = missedWorkFigures(dates.map((d) => day(d)), new Map(), NOW);
    expect([f.last3, f.prior3]).toEqual([last3, prior3]);
  });

  it("leave a day of 13 months ago out of every month but in the days logged", () => {
    const f = missedWorkFigures([day("2023-05-10")], new Map(), NOW);
    expect(f.daysLogged).toBe(1);
    expect(f.months.every((m) => m.count === 0)).toBe(true);
    expect(f.months.map((m) => m.key)).toEqual(expect.arrayContaining(["2023-07", "2024-06"]));
  });
});

describe("work records in the store", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });
  const rows = async () => (await getAllCategoryData("user")).map((r) => `${r.date}/${r.subcategory}`).sort();

  it("read the legacy names and the singular prefix the page writes", async () => {
    await saveData("2023-01-01", "user", "missed-work", JSON.stringify({ id: "m1", date: "2023-01-01" }));
    await saveData("2023-01-02", "user", "employment-history", { id: "e1", employer: "Acme" });
    await saveData("2023-01-03", "user", "disability-applications", JSON.stringify({ id: "a1" }));
    await saveData("2023-01-04", "user", "disability-application-app-1", JSON.stringify({ id: "app-1" }));
    await saveData("2023-01-05", "user", "missed-workout", JSON.stringify({ id: "x" }));
    const kinds = (await readWork()).records.map((w) => `${w.kind}:${w.record.id}`).sort();
    expect(kinds).toEqual(["application:a1", "application:app-1", "employment:e1", "missed:m1"]);
  });

  it("move an edited day to its new date and update a same-key edit in place", async () => {
    const first = await saveWork("missed", day("2024-06-01", { id: "missed-1" }), null);
    const moved = await saveWork("missed", day("2024-06-03", { id: "missed-1", reason: "flare" }), first);
    expect(await rows()).toEqual(["2024-06-03/missed-work-missed-1"]);
    await saveWork("missed", { ...moved.record, reason: "migraine" }, moved);
    const [row] = await getAllCategoryData("user");
    expect(row.metadata.version).toBe(2);
    expect(JSON.parse(row.content as string).reason).toBe("migraine");
  });

  it.each([
    ["a first new application", null, false, ""],
    ["a new application after a saved one", null, true, "Social Security Administration"],
    ["an application being edited", { id: "app-1", agency: "State office" }, true, "State office"],
  ])("start the agency of %s as the form resets it", (_, record, afterSave, agency) => {
    expect(formOfRecord("application", record, "2024-06-01", afterSave).agency).toBe(agency);
  });

  it("keep an employment record without a start date in its first row when edited on a later day", async () => {
    const form = { ...formOfRecord("employment", null, "2024-06-01"), employer: "Acme" };
    const saved = await saveWork("employment", recordOfForm("employment", form, "emp-1", null), null, { today: "2024-06-01" });
    expect(saved.record).toMatchObject({ active: true, tags: [], accommodationsRequested: { date: "", details: "" } });
    await saveWork("employment", { ...saved.record, jobTitle: "Clerk" }, saved, { today: "2024-06-09" });
    expect(await rows()).toEqual(["2024-06-01/employment-history-emp-1"]);
  });

  it("leave the old record as it was when the save fails", async () => {
    const first = await saveWork("missed", day("2024-06-01", { id: "missed-1", reason: "old" }), null);
    const writes = await import("@/lib/daily-data/writes");
    const spy = vi.spyOn(writes, "saveDataFrom").mockRejectedValueOnce(new Error("disk full"));
    await expect(saveWork("missed", day("2024-06-03", { id: "missed-1", reason: "new" }), first)).rejects.toThrow("disk full");
    spy.mockRestore();
    const [kept] = (await readWork()).records;
    expect([kept.rowDate, kept.record.reason]).toEqual(["2024-06-01", "old"]);
  });
});

it("sorts applications by submission date, newest first, empty dates last", () => {
  const app = (id: string, dateSubmitted: string) => ({ kind: "application" as const, record: { id, dateSubmitted }, rowDate: "x", subcategory: id });
  expect(sortWork("application", [app("a", ""), app("b", "2024-01-01"), app("c", "2024-03-01")]).map((w) => w.record.id)).toEqual(["c", "b", "a"]);
});
