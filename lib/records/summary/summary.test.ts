import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getAllCategoryData, saveData } from "@/lib/daily-data";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { deleteFamilyHistoryEntry, familyHistoryOf, newFamilyHistoryEntry, saveFamilyHistoryEntry } from "./familyHistory";
import { EMPTY_SUMMARY, ageOn, formatSummaryDate, loadMedicalSummary, summaryHeader, type MedicalSummary } from "./summary";

const shortDate = (year: number, month: number, day: number) =>
  new Date(year, month - 1, day).toLocaleDateString(undefined, { month: "short", day: "numeric", year: "numeric" });

describe("dates", () => {
  const zone = process.env.TZ;
  afterEach(() => {
    process.env.TZ = zone;
  });

  it.each(["Pacific/Kiritimati", "America/Los_Angeles", "UTC"])("reads date-only texts as local days in %s", (tz) => {
    process.env.TZ = tz;
    expect(formatSummaryDate("2021-07-04")).toBe(shortDate(2021, 7, 4));
    expect(formatSummaryDate("2021-07-04")).toMatch(/4/);
    expect(ageOn("1990-03-05", new Date(2026, 2, 4, 23, 59))).toBe(35);
    expect(ageOn("1990-03-05", new Date(2026, 2, 5, 0, 1))).toBe(36);
  });

  it.each([
    ["", ""],
    ["2019", "2019"],
    ["2019-01-01", "2019"],
    ["1990-01-01", "1990"],
    ["not a date", "not a date"],
  ])("%j prints as %j", (value, printed) => expect(formatSummaryDate(value)).toBe(printed));

  it("gives no age outside 0–199 years", () => {
    expect(ageOn("2030-01-01", new Date(2026, 0, 1))).toBeUndefined();
    expect(ageOn("1800-01-01", new Date(2026, 0, 1))).toBeUndefined();
    expect(ageOn("", new Date())).toBeUndefined();
  });
});

const demographicsRow = (content: unknown, date = "2024-01-01") => ({
  id: 1,
  date,
  category: "user",
  subcategory: "demographics",
  content: typeof content === "string" ? content : JSON.stringify(content),
  tags: [],
  metadata: { created_at: "", updated_at: "", user_id: "default", version: 1 },
});

describe("header", () => {
  it.each([
    [{ preferredName: "  ", legalName: "Robin Vale" }, { displayName: "Robin Vale" }],
    [{ preferredName: "Robin", legalName: "Roberta Vale" }, { displayName: "Robin", legalName: "Roberta Vale" }],
    [{ preferredName: "Robin", legalName: "Roberta Vale", hideLegalName: true }, { displayName: "Robin" }],
    [{ legalName: "", dateOfBirth: "1990-01-01" }, { displayName: "—", birthDate: "1990-01-01", age: 36 }],
  ])("%j", (record, header) => {
    expect(summaryHeader([demographicsRow(record)], new Date(2026, 5, 1))).toEqual(header);
  });

  it("is only a dash without a readable row", () => {
    expect(summaryHeader([])).toEqual({ displayName: "—" });
    expect(summaryHeader([demographicsRow("{not json")])).toEqual({ displayName: "—" });
  });
});

describe("loading the summary", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("8642");
  });

  const load = async () => {
    let last: MedicalSummary = EMPTY_SUMMARY;
    await loadMedicalSummary((summary) => (last = summary));
    return last;
  };
  const event = (id: string, type: string, date: string, status = "active") =>
    saveData(date, "user", `medical-events-${id}`, JSON.stringify({ id, type, title: `${type} ${id}`, date, status }));
  const medication = (id: string, fields: Record<string, unknown>, date = "2024-01-01") =>
    saveData(date, "tracker", `medications-${id}`, { id, ...fields });

  it("sorts the sections, leaves out stopped and inactive medications, and shows one row per medication", async () => {
    await event("a", "diagnosis", "2020-05-01");
    await event("b", "dismissed_findings", "2023-01-01", "needs_review");
    await event("c", "surgery", "2019-01-01");
    await event("d", "test", "2024-01-01");
    await medication("m1", { brandName: "Zoloft", dose: "50 mg", conditionTreating: "Anxiety" });
    await medication("m2", { genericName: "amoxicillin", dateStopped: "2024-02-01" });
    await medication("m3", { genericName: "aspirin", active: false });
    await medication("m4", { genericName: "levothyroxine", dose: "25 mcg" }, "2024-01-01");
    await medication("m4", { genericName: "levothyroxine", dose: "50 mcg" }, "2024-03-01");
    const summary = await load();
    expect(summary.diagnoses.map((e) => e.id)).toEqual(["b", "a"]);
    expect(summary.surgical.map((e) => e.id)).toEqual(["c"]);
    expect(summary.medications).toEqual([
      { id: "m4", name: "levothyroxine", dose: "50 mcg" },
      { id: "m1", name: "Zoloft", dose: "50 mg", condition: "Anxiety" },
    ]);
  });

  it("shows what it can read when an event, a family-history entry and a medication cannot be read, and counts those", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    await event("a", "diagnosis", "2020-05-01");
    await medication("m1", { brandName: "Zoloft" });
    await saveFamilyHistoryEntry(newFamilyHistoryEntry({ relation: "Aunt", condition: "Lupus", ageOfOnset: "", note: "" })!);
    await saveData("2020-05-02", "user", "medical-events-x", "{cut off");
    await saveData("2020-05-02", "user", "family-history-x", JSON.stringify({ relation: 5 }));
    await saveData("2020-05-02", "tracker", "medications-x", "{cut off");
    const summary = await load();
    expect([summary.diagnoses.length, summary.family.length, summary.medications.length, summary.unreadable]).toEqual([1, 1, 1, 3]);
  });

  it("ignores softly deleted rows", async () => {
    await event("a", "diagnosis", "2020-05-01");
    const row = (await db.daily_data.toArray())[0];
    await db.daily_data.put({ ...row, metadata: { ...row.metadata, deleted_at: "2024-01-01T00:00:00.000Z" } });
    expect((await load()).diagnoses).toEqual([]);
  });
});

describe("family history", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("8642");
  });

  it("adds entries sorted by relation, leaves blanks out, and removes them", async () => {
    const blank = { ageOfOnset: "", note: "" };
    expect(newFamilyHistoryEntry({ relation: "  ", condition: "Diabetes", ...blank })).toBeUndefined();
    const father = newFamilyHistoryEntry({ relation: "Father", condition: " Diabetes ", ageOfOnset: "50", note: "" })!;
    const aunt = newFamilyHistoryEntry({ relation: "Aunt", condition: "Lupus", ...blank })!;
    expect(father).toMatchObject({ relation: "Father", condition: "Diabetes", ageOfOnset: "50" });
    expect(father).not.toHaveProperty("note");
    expect(father.id).toMatch(/^fh-\d+-[0-9a-z]{1,6}$/);
    await saveFamilyHistoryEntry(father);
    await saveFamilyHistoryEntry(aunt);
    const rows = await getAllCategoryData("user");
    expect(rows.map((row) => row.tags)).toEqual([["family-history"], ["family-history"]]);
    const entries = familyHistoryOf(rows).records;
    expect(entries.map((entry) => entry.relation)).toEqual(["Aunt", "Father"]);
    await deleteFamilyHistoryEntry(entries[0]);
    expect(familyHistoryOf(await getAllCategoryData("user")).records.map((entry) => entry.relation)).toEqual(["Father"]);
  });
});
