import { describe, expect, it } from "vitest";
import { normalizeTrackerKey } from "./analytics";
import { TRACKER_PROFILES } from "./analytics-profiles";
import { DEFINITIONS } from "./definitions";
import { trackerKeyFromSubcategory } from "./pattern-labels";
import { TRACKERS, TRACKER_IDS, type TrackerRecord, newEntryId, rowSubcategory } from "./registry";

const records = TRACKER_IDS.map((id) => TRACKERS[id]);

/** The subcategory of every kind of row the tracker writes, for one new entry. */
function sampleSubcategories(record: TrackerRecord): string[] {
  const s = record.storage;
  const now = 1712345678901;
  switch (s.model) {
    case "dayList":
      return [rowSubcategory(s, newEntryId(null, now))];
    case "softDeleteRow":
      return [rowSubcategory(s, newEntryId(null, now))];
    case "entryRow":
      return s.kinds.map((kind, i) => rowSubcategory(s, newEntryId(kind, now), i));
    case "dayRecord":
    case "ownRows":
      return s.subcategories.map((_, i) => rowSubcategory(s, "", i));
  }
}

describe("tracker registry", () => {
  it("holds one record per tracker under its own route", () => {
    expect(Object.keys(TRACKERS).sort()).toEqual([...TRACKER_IDS].sort());
    for (const r of records) expect(r.route).toBe(`/${r.id}`);
  });

  it.each(records.map((r) => [r.id, r] as const))("%s: engine keys match what its stored rows normalise to", (_, record) => {
    const subcategories = sampleSubcategories(record);
    if (record.analyticsKeys.length === 0) return;
    expect(subcategories.map(normalizeTrackerKey)).toEqual(record.analyticsKeys);
    expect(subcategories.map(trackerKeyFromSubcategory).every((k) => record.patternKeys.includes(k))).toBe(true);
  });

  it("stores rows exactly as the existing data lays them out", () => {
    expect(sampleSubcategories(TRACKERS.hydration)).toEqual(["hydration-hydration-1712345678901"]);
    expect(sampleSubcategories(TRACKERS["self-care-tracker"])).toEqual(["selfcare-selfcare-1712345678901"]);
    expect(sampleSubcategories(TRACKERS.gu)).toEqual(["gu-1712345678901"]);
    expect(sampleSubcategories(TRACKERS["anxiety-tracker"])).toEqual(["anxiety"]);
    expect(sampleSubcategories(TRACKERS["work-disability"])).toEqual([
      "missed-work-missed-1712345678901",
      "employment-history-emp-1712345678901",
      "disability-application-app-1712345678901",
    ]);
    expect(TRACKERS["mental-health"].storage).toMatchObject({ model: "dayList", alsoReads: ["mind-mood"] });
    expect(TRACKERS.diabetes.storage).toMatchObject({ model: "dayRecord", category: "health", subcategories: ["diabetes"] });
  });

  it("names celebrations, hubs and emergency cards by their stored ids", () => {
    const ids = (field: "celebrationId" | "emergencyKey") => Object.fromEntries(records.filter((r) => r[field]).map((r) => [r.id, r[field]]));
    expect(ids("celebrationId")).toMatchObject({
      "mental-health": "mental-health-general",
      "anxiety-tracker": "anxiety-tracker",
      bathroom: "digestive-health",
      seizure: "seizure-tracking",
      pain: "pain-tracking",
      diabetes: "endocrine",
    });
    for (const r of records.filter((r) => r.storage.model === "softDeleteRow")) expect(r.celebrationId).toBeNull();
    expect(TRACKERS.journal.celebrationId).toBeNull();
    expect(Object.keys(ids("emergencyKey")).sort()).toEqual(
      ["anxiety-tracker", "autoimmune", "bathroom", "cardiac", "food-allergens", "head-pain", "mental-health", "neuro", "pain", "respiratory", "seizure", "skin"].sort(),
    );
    for (const key of Object.values(ids("emergencyKey"))) expect(key).toMatch(/-(911|988)-acknowledged$/);
    expect(TRACKERS.thyroid.hubId).toBe("endocrine");
  });

  it("points at definitions and analytics profiles that exist", () => {
    const defined = records.map((r) => r.definition).filter((d) => d !== null);
    expect(new Set(defined)).toEqual(new Set(Object.keys(DEFINITIONS)));
    for (const key of ["seizure", "sleep", "self-care", "anxiety", "hydration", "movement", "energy"]) {
      expect(records.some((r) => r.analyticsKeys.includes(key)), key).toBe(true);
      expect(TRACKER_PROFILES[key], key).toBeDefined();
    }
  });

  it("cross-lists neuro and joint both ways", () => {
    expect(TRACKERS.neuro.storage).toMatchObject({ crossListedWith: "joint" });
    expect(TRACKERS.joint.storage).toMatchObject({ crossListedWith: "neuro" });
  });
});

describe("tracker identity", () => {
  it("gives every tracker a name, a description and a hub section", () => {
    for (const r of records) {
      expect(r.label.trim(), r.id).not.toBe("");
      expect(r.description.trim(), r.id).not.toBe("");
      expect(["body", "mind", "choice", "maintain", "manage"], r.id).toContain(r.section);
    }
  });
});
