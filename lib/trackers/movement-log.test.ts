import { describe, expect, it } from "vitest";
import { analysedEntries, durationToMinutes, energyProblems, minutesToDuration, movementAnalytics, movementEntryOf, movementExport } from "./movement-log";

describe("the duration slider's wording", () => {
  it.each([
    [0, ""],
    [45, "45 min"],
    [60, "1 hour"],
    [90, "1.5 hours"],
    [120, "2 hours"],
  ])("%s minutes read %j", (minutes, text) => {
    expect(minutesToDuration(minutes)).toBe(text);
  });

  it.each([
    ["", 0],
    ["2 hours", 120],
    ["1.5 hours", 90],
    ["hour", 60],
    ["30 min", 30],
    ["45 min", 45],
    ["min", 5],
    ["abc", 5],
  ])("%j reads back as %s minutes", (text, minutes) => {
    expect(durationToMinutes(text)).toBe(minutes);
  });
});

describe("the energy boxes", () => {
  it.each<[string, string, string[]]>([
    ["1", "10", []],
    ["", "5", []],
    ["0", "5", ["Energy before must be between 1 and 10; 0 is outside that range."]],
    ["5", "50", ["Energy after must be between 1 and 10; 50 is outside that range."]],
    ["5.5", "5", ["Energy before must be a whole number."]],
  ])("before %j, after %j: %j", (energyBefore, energyAfter, problems) => {
    expect(energyProblems({ energyBefore, energyAfter })).toEqual(problems);
  });
});

describe("movement rows", () => {
  const entry = { id: "movement-1", date: "2024-05-01", type: "walking", bodyFeel: ["Proud"] };
  it.each([
    ["JSON text", JSON.stringify(entry)],
    ["an object", entry],
    ["a list", [entry]],
    ["a list of JSON texts", [JSON.stringify(entry)]],
  ])("read from %s", (_case, content) => {
    expect(movementEntryOf(content)).toMatchObject({ id: "movement-1", type: "walking", bodyFeel: ["Proud"], tags: [] });
  });

  it("skips content that cannot be read or lacks an id or date", () => {
    expect(movementEntryOf("{broken")).toBeNull();
    expect(movementEntryOf({ date: "2024-05-01" })).toBeNull();
  });
});

describe("movement analytics and export", () => {
  const entries = analysedEntries([
    { id: "1", date: "2024-05-02", type: "walking", energyBefore: 3, energyAfter: 6, bodyFeel: ["Proud"], intensity: "moderate" },
    { id: "2", date: "2024-05-01", type: "walking", energyBefore: 0, energyAfter: 4, bodyFeel: ["Proud", "Tired"] },
    { id: "3", date: "2024-05-01", energyBefore: 5, energyAfter: 5 },
    { id: "4", date: "2024-05-01", type: "yoga", tags: ["nope"] },
  ]);

  it("reads a zero energy as 5, counts a missing type as other and a missing intensity as gentle", () => {
    const a = movementAnalytics(entries);
    expect([a.total, a.avgChange, a.boostRate, a.topType]).toEqual([3, 0.7, 33, "Walking (any distance)"]);
    expect(a.types).toEqual([{ label: "walking", count: 2 }, { label: "other", count: 1 }]);
    expect(a.intensities).toEqual([{ label: "gentle", count: 2 }, { label: "moderate", count: 1 }]);
    expect(a.byType[0]).toEqual({ type: "walking", mean: 1, count: 2 });
  });

  it("writes the export file's members", () => {
    const file = movementExport(entries, 30, { start: "2024-04-02", end: "2024-05-01" });
    expect(Object.keys(file)).toEqual(["summary", "patterns", "insights", "trends", "rawEntries"]);
    expect(file.summary).toEqual({ totalSessions: 3, avgEnergyChange: 0.7, energyBoostRate: 33, timeRange: 30, dateRange: { start: "2024-04-02", end: "2024-05-01" } });
    expect(file.patterns.energyImpactByType).toEqual({ walking: { totalChange: 2, count: 2 }, other: { totalChange: 0, count: 1 } });
    expect(file.trends).toEqual({ "2024-05-01": { entries: 2, totalEnergyChange: -1 }, "2024-05-02": { entries: 1, totalEnergyChange: 3 } });
    expect(file.insights).toEqual({ topType: "walking", topBodyFeel: "Proud", positiveEnergySessions: 1 });
    expect(Object.keys(file.rawEntries[0])).toEqual(["date", "type", "duration", "intensity", "energyBefore", "energyAfter", "bodyFeel", "notes"]);
  });
});
