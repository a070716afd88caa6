import { describe, expect, it } from "vitest";
import { getImmediateActions, getRedFlags } from "./definitions/pain";
import { painAnalyticsSummary, painHistorySummary, painRules, painWhatHelps, severityBins, withPainAliases } from "./pain-log";
import type { TrackerEntry } from "./storage";

const first = (flags: string[]) => flags.map((f) => f.split(" — ")[0].split(". ")[0]);

describe("pain red flags at their edges", () => {
  it.each([
    ["level 9", { painLevel: 9 }, ["Pain 9/10"]],
    ["level 8", { painLevel: 8 }, []],
    ["chest radiating to the jaw", { painLocations: ["Chest"], radiatesTo: ["Into jaw"] }, ["Chest pain with radiation"]],
    ["chest radiating to the groin", { painLocations: ["Chest"], radiatesTo: ["Into groin"] }, []],
    ["chest with shortness of breath", { painLocations: ["chest (left)"], shortnessOfBreath: true }, ["Chest pain with shortness of breath / sweating / nausea"]],
    ["back with saddle anaesthesia", { painLocations: ["Lower back"], saddleAnesthesia: true }, ["Back pain with leg weakness / bowel-bladder change / saddle numbness"]],
    ["neck with saddle anaesthesia", { painLocations: ["Neck"], saddleAnesthesia: true }, []],
    ["abdomen at 7 with a pulsatile mass", { painLocations: ["Abdomen (lower)"], painLevel: 7, pulsatileMass: true }, ["Severe abdominal pain with pulsating mass"]],
    ["pelvis at 7 with rigidity", { painLocations: ["Pelvis"], painLevel: 7, abdominalRigidity: true }, ["Severe abdominal pain with rigidity or fever"]],
    ["abdomen at 6 with mass and rigidity", { painLocations: ["Abdomen (upper)"], painLevel: 6, pulsatileMass: true, abdominalRigidity: true }, []],
    ["tearing character and thunderclap pattern, in order", { painCharacter: ["Tearing / Ripping"], painPattern: ["Thunderclap (peaked in <60 seconds)"], painLevel: 10 }, ["Pain 10/10", "Tearing or ripping pain", "Thunderclap pain (peaked in seconds)"]],
  ])("%s", (_case, values, expected) => {
    expect(first(getRedFlags(values))).toEqual(expected);
  });

  it("gives the cauda equina action through leg weakness, and the breathing action", () => {
    const actions = getImmediateActions({ painLocations: ["Lower back"], painLevel: 7, legWeakness: true, shortnessOfBreath: true });
    expect(actions.map((a) => a.split(" ")[0] + " " + a.split(" ")[1])).toEqual(["Stay still.", "Sit upright,"]);
  });
});

describe("stored pain entries", () => {
  it("reads older names and a missing type without overriding the current names", () => {
    const old = withPainAliases({ id: "1", date: "2024-01-02", painType: ["Dull"], painQuality: ["Constant"], painTriggers: ["Cold"], activity: "walking", created_at: "2024-01-02T08:00:00.000Z" });
    expect(old).toMatchObject({ episodeType: "general", painCharacter: ["Dull"], painPattern: ["Constant"], triggers: ["Cold"], activityAtOnset: "walking", timestamp: "2024-01-02T08:00:00.000Z" });
    expect(withPainAliases({ id: "2", date: "2024-01-02", episodeType: "acute", painCharacter: ["Sharp"], painType: ["Dull"] })).toMatchObject({ episodeType: "acute", painCharacter: ["Sharp"] });
  });

  it("empties the post-surgical and flare fields when the type changes away", () => {
    const surgery = { episodeType: "post-surgical", daysPostSurgery: "5", surgeryType: "knee" };
    expect(painRules(surgery, { ...surgery, episodeType: "acute" })).toMatchObject({ daysPostSurgery: "", surgeryType: "" });
    const flare = { episodeType: "chronic-flare", baselinePainLevel: 3, flareLikelyTrigger: "rain" };
    expect(painRules(flare, { ...flare, episodeType: "general" })).toMatchObject({ baselinePainLevel: undefined, flareLikelyTrigger: "" });
    expect(painRules(flare, { ...flare, notes: "x" })).toMatchObject({ baselinePainLevel: 3 });
  });
});

const entry = (n: number, fields: Partial<TrackerEntry>): TrackerEntry => ({ id: String(n), date: "2024-05-01", ...fields });

describe("pain figures", () => {
  const entries = [
    entry(1, { painLevel: 8, abdominalRigidity: true, erVisitRequired: true, effectiveness: 6, treatments: ["Ice"], medications: ["Ibuprofen"] }),
    entry(2, { painLevel: 4, legWeakness: true, effectiveness: 8, treatments: ["Ice", "Heat"], medications: ["Ibuprofen"] }),
    entry(3, { episodeType: "chronic-flare", painLevel: 7, baselinePainLevel: 3, effectiveness: 2, treatments: ["Heat"] }),
    entry(4, { treatments: ["Rest"], effectiveness: 9 }),
  ];

  it("counts rigidity as a red flag in the analytics only", () => {
    expect(painHistorySummary(entries)).toEqual({ episodes: 4, avgLevel: 4.8, peakLevel: 8, redFlags: 1, erVisits: 1 });
    const now = new Date(2024, 4, 1, 20);
    expect(painAnalyticsSummary(entries, null, now)).toMatchObject({ redFlags: 2, flareDelta: 4, perWeek: 28 });
    expect(painAnalyticsSummary(entries, 30, now).perWeek).toBe(0.9);
  });

  it("ranks treatments and medications used at least twice by their mean effectiveness", () => {
    expect(painWhatHelps(entries)).toEqual([
      { name: "Ice", uses: 2, mean: 7 },
      { name: "💊 Ibuprofen", uses: 2, mean: 7 },
      { name: "Heat", uses: 2, mean: 5 },
    ]);
  });

  it("bins levels 0..10 with a missing level as 0", () => {
    expect(severityBins([...entries, entry(5, { painLevel: 12 })])).toEqual([1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0]);
  });
});
