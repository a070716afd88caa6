import { describe, expect, it } from "vitest";
import { brainFogSummary, missingLevelOrSymptom, storedBrainFog, withTimestamp } from "./brain-fog-log";
import { inWindow } from "./entry-log";
import type { TrackerEntry } from "./storage";

const entry = (n: number, fields: Record<string, unknown>): TrackerEntry => ({ id: String(n), date: "2024-05-01", time: "09:30", ...fields });

describe("brain fog rules", () => {
  it.each([
    ["a level but no symptom", { severity: "6", symptoms: [] }, true],
    ["a symptom but no level", { severity: "", symptoms: ["confusion"] }, true],
    ["a level and a symptom", { severity: "6", symptoms: ["confusion"] }, false],
  ])("a save with %s is refused: %s", (_case, values, refused) => {
    const missing = missingLevelOrSymptom(values);
    expect(missing === null).toBe(!refused);
    if (refused) expect(missing).toEqual({ title: "Missing Information", description: "Please select severity and at least one symptom." });
  });

  it("stores its own time and creation fields in place of the layer's timestamp, and keeps them on edit", () => {
    const now = new Date(2024, 4, 1, 10, 0);
    const fresh = storedBrainFog({ id: "1", date: "2024-05-01", timestamp: new Date(2024, 4, 1, 9, 30).toISOString(), severity: "4", symptoms: ["confusion"] }, null, now);
    expect(fresh).toEqual({
      id: "1", date: "2024-05-01", time: "09:30", severity: "4", symptoms: ["confusion"], triggers: [], treatments: [], notes: "", tags: [],
      createdAt: now.toISOString(), updatedAt: now.toISOString(),
    });
    const later = new Date(2024, 4, 2, 8, 0);
    const edited = storedBrainFog({ ...withTimestamp(fresh), severity: "7" }, fresh, later);
    expect(edited).toMatchObject({ id: "1", time: "09:30", severity: "7", createdAt: now.toISOString(), updatedAt: later.toISOString() });
    expect(edited).not.toHaveProperty("timestamp");
  });

  it("sums the window: text levels as whole numbers (missing as 0), distinct days, ranked symptoms with their share", () => {
    const entries = [
      entry(1, { severity: "8", symptoms: ["confusion", "word_finding"], triggers: ["Stress"] }),
      entry(2, { severity: "3", symptoms: ["confusion"], treatments: ["Rest"] }),
      entry(3, { date: "2024-05-02", symptoms: ["made_up"] }),
    ];
    const s = brainFogSummary(entries);
    expect(s).toMatchObject({ total: 3, avgSeverity: "3.7", daysAffected: 2, triggers: [{ label: "Stress", count: 1 }], treatments: [{ label: "Rest", count: 1 }] });
    expect(s.symptoms).toEqual([
      { label: "confusion", count: 2, text: "😵 Feeling confused or mixed up", percent: 67 },
      { label: "word_finding", count: 1, text: "💭 Can't find the right words", percent: 33 },
      { label: "made_up", count: 1, text: "made_up", percent: 33 },
    ]);
  });

  it("leaves an entry of 10 days ago out of the last 7 days", () => {
    const now = new Date(2024, 4, 20, 12, 0);
    const entries = [entry(1, { date: "2024-05-10" }), entry(2, { date: "2024-05-18" })];
    expect(inWindow(entries, 7, now).map((e) => e.id)).toEqual(["2"]);
  });
});
