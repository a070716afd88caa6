import { beforeEach, describe, expect, it, vi } from "vitest";
import { getAllCategoryData, saveData } from "@/lib/daily-data";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { fieldTrend, responseRate, summarizeField, trendTone } from "./analytics";
import { FIELD_TYPES, customField, fieldDefaults, fieldFromTerm, severityButtonCount, type CustomTrackerDef } from "./definitions";
import { historyOf, loadDayValues, saveCustomEntry } from "./entries";
import { customTrackersOf, deployTags, deployTracker, loadCustomTrackers } from "./store";
import { dateValueProblem, displayValue, durationMinutes, numberBoxValues, parseTags } from "./values";

describe("field types", () => {
  it.each([
    ["severity", { min: 1, max: 10 }],
    ["scale", { min: 1, max: 10 }],
    ["dropdown", { options: ["Option 1", "Option 2", "Option 3"] }],
    ["multiselect", { options: ["Option 1", "Option 2", "Option 3"] }],
    ["number", { min: 0, max: 1000 }],
    ["percentage", { min: 0, max: 100 }],
    ...(["checkbox", "text", "duration", "tags", "date", "time", "datetime"] as const).map((type) => [type, {}] as const),
  ] as const)("%s starts with %j", (type, defaults) => {
    expect(fieldDefaults(type)).toEqual(defaults);
  });

  it("offers all thirteen types", () => {
    expect(FIELD_TYPES).toHaveLength(13);
  });

  it("adds a term as a field named after it, with the type's defaults", () => {
    const field = fieldFromTerm("Pain", "number", 5);
    expect(field).toMatchObject({ name: "Pain", type: "number", required: false, medicalTerm: "Pain", description: "Track pain", min: 0, max: 1000 });
    expect(field.id).toMatch(/^field-5-[0-9a-z]{1,9}$/);
    expect(customField("Spoons", "dropdown")).toMatchObject({ description: "Custom dropdown field", options: ["Option 1", "Option 2", "Option 3"] });
  });

  it.each([
    [7, 7],
    [5, 5],
    [12, 10],
    [undefined, 10],
    [1, 10],
    [Number.NaN, 10],
  ])("a severity field with max %s shows %i buttons", (max, count) => {
    expect(severityButtonCount({ max })).toBe(count);
  });
});

describe("value encodings", () => {
  it.each([
    [1, 30, 90],
    ["2", "5", 125],
    ["1.5", "", 90],
    [0.25, 0.5, 16],
    ["-1", "30", Number.NaN],
    [-1, 30, 30],
    ["", "", 0],
  ])("duration %j h %j m is %i minutes", (h, m, total) => {
    expect(durationMinutes(h, m)).toBe(total);
  });

  it.each([
    ["date", "2024-02-31", "Onset 2024-02-31 is not a day on the calendar."],
    ["date", "1850-05-01", "Onset cannot be before 1900."],
    ["time", "25:00", 'Onset "25:00" could not be read: write it as HH:mm on the 24-hour clock.'],
    ["datetime", "2024-02-30T08:00", "Onset 2024-02-30 is not a day on the calendar."],
    ["datetime", "2024-02-29T08:00", undefined],
    ["text", "2024-02-31", undefined],
  ] as const)("a %s field holding %s: %s", (type, value, sentence) => {
    const field = { ...customField("Onset", type), id: "f" };
    expect(dateValueProblem([field], { f: value })).toBe(sentence);
  });

  it("splits tags at commas and drops empty items", () => {
    expect(parseTags(" a, b ,, c ,")).toEqual(["a", "b", "c"]);
  });

  it("reads number boxes at save: typed texts become numbers, a text that is no number refuses the save by the field's name", () => {
    const fields = [
      { ...customField("Weight", "number"), id: "w" },
      { ...customField("Done", "percentage"), id: "p" },
      { ...customField("Nap", "duration"), id: "d" },
    ];
    expect(numberBoxValues(fields, { w: "70.5", p: "", d: 90 })).toEqual({ values: { w: 70.5, p: "", d: 90 } });
    expect(numberBoxValues(fields, { w: "0x10" })).toEqual({ problem: "Weight must be a number; “0x10” is not one." });
    expect(numberBoxValues(fields, { d: durationMinutes("1", "x") })).toEqual({ problem: "Nap must be hours and minutes written as numbers." });
  });

  it.each([
    ["de-DE", { w: "1.234,5", d: ["1,5", ""] }, { values: { w: 1234.5, d: 90 } }],
    ["fr-FR", { w: "1\u202F234,5", p: "97,5" }, { values: { w: 1234.5, p: 97.5 } }],
    ["en-GB", { w: "1,234.5", p: "97.5" }, { values: { w: 1234.5, p: 97.5 } }],
    ["en-GB", { w: "1,234" }, { problem: "Weight: “1,234” could mean 1234 or 1.234; write it as one of these." }],
    ["de-DE", { p: "97.5.1" }, { problem: "Done: “97.5.1” has marks where neither a decimal mark nor thousands separators can stand; write it as digits with one decimal mark (for example 1234,5)." }],
  ])("reads number boxes as %s writes numbers: %j", (locale, { d, ...boxes }: Record<string, string | string[]>, read) => {
    vi.stubGlobal("navigator", { language: locale, languages: [locale] });
    try {
      // A duration is read as its hours and minutes are typed (see `durationMinutes`).
      const typed = Array.isArray(d) ? { ...boxes, d: durationMinutes(d[0], d[1]) } : boxes;
      const fields = [
        { ...customField("Weight", "number"), id: "w" },
        { ...customField("Done", "percentage"), id: "p" },
        { ...customField("Nap", "duration"), id: "d" },
      ];
      expect(numberBoxValues(fields, typed)).toEqual(read);
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it.each([
    [{ type: "checkbox" }, false, "No"],
    [{ type: "severity", max: 5 }, 3, "3/5"],
    [{ type: "severity" }, 0, "None (didn't bother me)"],
    [{ type: "duration" }, 95, "1h 35m"],
    [{ type: "duration" }, 45, "45m"],
    [{ type: "percentage" }, 97, "97%"],
    [{ type: "multiselect" }, ["a"], ["a"]],
    [{ type: "text" }, "", undefined],
  ])("%j with %j reads %j", (field, value, shown) => {
    expect(displayValue({ id: "f", name: "F", ...field }, value)).toEqual(shown);
  });
});

describe("field analytics", () => {
  it.each([
    [[1, 2, 3, 4, 9], "stable"],
    [[10, 10, 10, 10, 10, 11, 11, 11, 11, 11], "stable"],
    [[10, 10, 10, 10, 10, 11.1, 11.1, 11.1, 11.1, 11.1], "increasing"],
    [[10, 10, 10, 10, 10, 8.9, 8.9, 8.9, 8.9, 8.9], "decreasing"],
    [[0, 0, 0, 0, 0, 1, 1, 1, 1, 1], "increasing"],
    [[0, 0, 0, 0, 0, 0], "stable"],
    [[4, 1, 1, 1, 1, 1], "decreasing"],
  ])("values %j trend %s", (values, trend) => {
    expect(fieldTrend(values)).toBe(trend);
  });

  it("colours a rising severity red and a rising number green", () => {
    expect(trendTone("increasing", "severity")).toBe("bad");
    expect(trendTone("increasing", "number")).toBe("good");
    expect(trendTone("decreasing", "severity")).toBe("good");
  });

  it("counts answers and the response rate over all entries", () => {
    const entries = [{ a: 2 }, { a: "" }, {}, { a: 4 }].map((values, i) => ({ date: `2024-01-0${i + 1}`, values }));
    expect(summarizeField({ id: "a", name: "A", type: "number" }, entries)).toMatchObject({ kind: "numeric", answers: 2, rate: 50, average: 3, highest: 4, lowest: 2 });
    expect(responseRate(1, 3)).toBe(33);
    const tags = [{ t: ["x", "y"] }, { t: "x, z" }].map((values) => ({ date: "2024-01-01", values }));
    expect(summarizeField({ id: "t", name: "T", type: "tags" }, tags)).toMatchObject({ distinct: 3, top: [{ value: "x", count: 2 }, expect.anything(), expect.anything()] });
  });
});

describe("definitions in the store", () => {
  const tracker = (id: string, updatedAt: string, name = id): CustomTrackerDef => ({ id, name, fields: [], updatedAt });
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("1357");
  });

  it("reads the union of every row by id, the newest updatedAt winning (a tracker deployed elsewhere survives)", async () => {
    await saveData("2024-01-01", "user", "custom-trackers", { trackers: [tracker("a", "2024-01-01T00:00:00Z", "A old"), tracker("b", "2024-01-01T00:00:00Z")] });
    await saveData("2024-02-01", "user", "custom-trackers", JSON.stringify({ trackers: [tracker("a", "2024-02-01T00:00:00Z", "A new")] }));
    await saveData("2024-01-15", "user", "custom-trackers", { tracker: tracker("c", "2024-01-15T00:00:00Z") });
    expect((await loadCustomTrackers()).map((t) => t.name)).toEqual(["A new", "b", "c"]);
  });

  it("deploys into today's row with the whole list, twice a day updating the same row", async () => {
    const day = new Date(2024, 2, 3, 10);
    const first = await deployTracker({ name: "Knees", fields: [customField("Ache", "severity")] }, day);
    await deployTracker({ ...first, name: "Knees 2" }, new Date(2024, 2, 3, 11));
    await deployTracker({ name: "Spoons", fields: [customField("Count", "number")] }, new Date(2024, 2, 4, 9));
    const rows = (await getAllCategoryData("user")).filter((r) => r.subcategory === "custom-trackers");
    expect(rows.map((r) => r.date).sort()).toEqual(["2024-03-03", "2024-03-04"]);
    const [edited, added] = customTrackersOf(rows);
    expect(edited).toMatchObject({ id: first.id, name: "Knees 2", createdAt: first.createdAt, category: "custom", description: "" });
    expect(added.name).toBe("Spoons");
    expect(rows.find((r) => r.date === "2024-03-04")!.tags).toEqual(["custom-tracker", "spoons"]);
    expect(deployTags({ name: "Mood", category: "mind" })).toEqual(["custom-tracker", "mind-tracker", "mood"]);
  });

  it("keeps one entry row per tracker and day under the tracker's category", async () => {
    const mind: CustomTrackerDef = { id: "custom-1-abc", name: "Mood", category: "mind", fields: [] };
    await saveCustomEntry(mind, "2024-05-01", { f: 2, cleared: undefined });
    await saveCustomEntry(mind, "2024-05-01", { f: 7 });
    const rows = await getAllCategoryData("mind");
    expect(rows).toHaveLength(1);
    expect(rows[0]).toMatchObject({ subcategory: "custom-custom-1-abc", tags: ["custom-tracker", "mood"], content: { trackerId: mind.id, trackerName: "Mood", values: { f: 7 } } });
    expect(await loadDayValues(mind, "2024-05-01")).toEqual({ f: 7 });
    expect(historyOf({ ...mind, category: "body" }, rows)).toEqual({ records: [], unreadable: 0 });
  });

  it.each<[string, unknown]>([
    ["text that is not JSON", '{"trackerId": "cut off'],
    ["a number", 42],
    ["a word", "true"],
  ])("a history with a day holding %s lists the other days and counts that one", async (_, content) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const mind: CustomTrackerDef = { id: "custom-1-abc", name: "Mood", category: "mind", fields: [] };
    await saveCustomEntry(mind, "2024-05-01", { f: 2 });
    await saveCustomEntry(mind, "2024-05-03", { f: 7 });
    await saveData("2024-05-02", "mind", "custom-custom-1-abc", content);
    const { records, unreadable } = historyOf(mind, await getAllCategoryData("mind"));
    expect(records.map((row) => row.date)).toEqual(["2024-05-03", "2024-05-01"]);
    expect(unreadable).toBe(1);
  });
});
