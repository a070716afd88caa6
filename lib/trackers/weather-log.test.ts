import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { getSpecificData, saveData } from "@/lib/daily-data";
import type { TrackerEntry } from "./storage";
import { addEntry, deleteEntry, editEntry, environmentFigures, formatImpact, impactLabel, loadDayEntries, normalizeImpact } from "./weather-log";

describe("the impact scale", () => {
  it.each([
    [5, 5, "A little", "5/10 (A little)"],
    [6, 6, "Yes", "6/10 (Yes)"],
    ["A LOT", 10, "A LOT", "10/10 (A LOT)"],
    [12.4, 10, "A LOT", "10/10 (A LOT)"],
    [undefined, 0, "Not recorded", "Not recorded"],
    ["loads", 0, "Not recorded", "Not recorded"],
  ])("%j reads as %i, %s", (value, n, label, text) => {
    expect([normalizeImpact(value), impactLabel(value), formatImpact(value)]).toEqual([n, label, text]);
  });
});

describe("weather day lists", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });
  const row = () => getSpecificData("2024-05-01", "tracker", "weather");

  it("read a single stored object as one entry and write the day back as a bare list", async () => {
    await saveData("2024-05-01", "tracker", "weather", { weatherType: "Rainy", impact: "A LOT", timestamp: "2024-05-01T08:00:00.000Z" });
    expect(await loadDayEntries("weather", "2024-05-01")).toHaveLength(1);
    await addEntry("weather", "2024-05-01", { weatherTypes: ["Sunny"], tags: ["storm-front"] }, new Date("2024-05-01T09:00:00.000Z"));
    const stored = await row();
    expect(Array.isArray(stored?.content)).toBe(true);
    expect((stored?.content as TrackerEntry[]).map((e) => e.timestamp)).toEqual(["2024-05-01T08:00:00.000Z", "2024-05-01T09:00:00.000Z"]);
    expect(stored?.tags).toEqual(["storm-front"]);
  });

  it("edit the entry of a timestamp in place, and a delete of the last entry leaves an empty list with no tags", async () => {
    await addEntry("weather", "2024-05-01", { weatherTypes: ["Sunny"], impact: 3, tags: ["a"] }, new Date("2024-05-01T09:00:00.000Z"));
    await editEntry("weather", "2024-05-01", "2024-05-01T09:00:00.000Z", { weatherTypes: ["Humid"], impact: undefined, description: "sticky", tags: ["b"] });
    expect((await row())?.content).toEqual([{ weatherTypes: ["Humid"], description: "sticky", tags: ["b"], timestamp: "2024-05-01T09:00:00.000Z" }]);
    await deleteEntry("weather", "2024-05-01", "2024-05-01T09:00:00.000Z");
    const left = await row();
    expect([left?.content, left?.tags]).toEqual([[], []]);
  });
});

describe("environment figures", () => {
  const at = (iso: string, fields: Partial<TrackerEntry> = {}): TrackerEntry => ({ id: iso, date: iso.slice(0, 10), timestamp: iso, weatherTypes: ["Rainy"], ...fields });

  it("count an older labelled impact as high, leave unrecorded ones out, and name Monday on a Monday/Thursday tie", () => {
    const weather = [at("2024-05-06T10:00:00"), at("2024-05-09T10:00:00", { impact: "A LOT" }), at("2024-05-13T10:00:00", { impact: 5 }), at("2024-05-16T10:00:00", { tags: ["NOPE"] }), at("2024-05-16T11:00:00")];
    const f = environmentFigures(weather, [], 30);
    expect(f.high).toBe(1);
    expect(f.byImpact).toEqual([{ label: "Not at all", count: 0 }, { label: "A little", count: 1 }, { label: "Yes", count: 0 }, { label: "A LOT", count: 1 }]);
    expect(f.insights).toContain("📅 Most weather entries logged on Mondays.");
    expect(f.insights).toContain("🎯 Rainy weather affects you most (1 high-impact entries).");
  });
});
