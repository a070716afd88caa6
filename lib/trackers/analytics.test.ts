import { describe, expect, it } from "vitest";
import {
  collectTrackerEntries,
  computeTrackerAnalytics,
  frequencyTrend,
  normalizeTrackerKey,
  severityTrend,
} from "./analytics";
import { getTrackerProfile } from "./analytics-profiles";
import type { Entry } from "./values";

const at = (dayOffset: number, fields: Entry = {}): Entry => {
  const d = new Date(2024, 0, 1 + dayOffset, 9);
  return { date: d.toISOString().slice(0, 10), timestamp: d.toISOString(), ...fields };
};
const severities = (...values: number[]) => values.map((severity, i) => at(i, { severity }));

describe("tracker keys of stored subcategories", () => {
  it.each([
    ["hydration-hydration-1712345678901", "hydration"],
    ["hydration", "hydration"],
    ["gu-1712345678901", "gu"],
    ["selfcare-selfcare-1712345678901", "self-care"],
    ["crisis-crisis-1712345678901", "crisis-support"],
    ["sensory-sensory-1712345678901", "sensory"],
    ["anxiety", "anxiety"],
    ["  custom-0f8fad5b-d9cb-469f-a165-70867728950e ", "custom"],
    ["", ""],
  ])("%s → %s", (subcategory, key) => {
    expect(normalizeTrackerKey(subcategory)).toBe(key);
  });
});

describe("collectTrackerEntries", () => {
  it("reads every storage shape and leaves out what is tagged NOPE", () => {
    const rows = [
      { date: "2024-01-02", subcategory: "seizure", content: JSON.stringify({ entries: [{ id: "1" }, { id: "2", date: "2024-01-01" }] }) },
      { date: "2024-01-03", subcategory: "seizure", content: { entries: JSON.stringify([{ id: "3" }, { id: "4", tags: ["NOPE"] }]) } },
      { date: "2024-01-04", subcategory: "seizure", content: { entries: [{ id: "5" }] }, tags: ["NOPE"] },
      { date: "2024-01-04", subcategory: "seizure", content: { entries: "[{ not json" } },
      { date: "2024-01-05", subcategory: "sleep-sleep-1712345678901", content: JSON.stringify({ id: "s", hoursSlept: 7 }) },
      { date: "2024-01-05", subcategory: "cardiac", content: { entries: [{ id: "c" }] } },
    ];
    expect(collectTrackerEntries(rows, "seizure").map((e) => [e.id, e.date])).toEqual([
      ["1", "2024-01-02"],
      ["2", "2024-01-01"],
      ["3", "2024-01-03"],
    ]);
    expect(collectTrackerEntries(rows, "sleep")).toEqual([{ id: "s", hoursSlept: 7, date: "2024-01-05" }]);
  });

  it("reads a day's medication record as one entry of doses taken over doses listed, its ticks not as entries", () => {
    const expected = [{ id: "a", name: "A" }, { id: "b", name: "B" }];
    const rows = [
      // Ticks as entries, joined from two devices; the map holds one side's.
      { date: "2024-01-02", subcategory: "medication-adherence", content: { date: "2024-01-02", expected, taken: { a: "x" }, entries: [{ id: "a", takenAt: "x" }, { id: "b", takenAt: "" }] } },
      // An older record with the map alone, a tick of unknown time included.
      { date: "2024-01-03", subcategory: "medication-adherence", content: JSON.stringify({ date: "2024-01-03", expected, taken: { b: "" } }) },
    ];
    expect(collectTrackerEntries(rows, "medication-adherence")).toEqual([
      { date: "2024-01-02", expected: 2, taken: 2 },
      { date: "2024-01-03", expected: 2, taken: 1 },
    ]);
  });
});

describe("severityTrend", () => {
  const lowerIsBetter = { severityFields: ["severity"], higherIsBetter: false };

  it("stays blank below six values and compares halves from six on", () => {
    expect(severityTrend(severities(1, 2, 3, 4, 5), lowerIsBetter)).toMatchObject({
      direction: null,
      n: 5,
      suppressedBecause: "5 of 6 entries needed",
    });
    expect(severityTrend(severities(1, 2, 3, 9, 4, 5, 6), lowerIsBetter)).toMatchObject({
      firstHalfMean: 2,
      secondHalfMean: 5,
      change: 3,
      direction: "worsening",
    });
  });

  it("holds a change of exactly 0.35 as stable", () => {
    const t = severityTrend(severities(2, 2, 2, 2.35, 2.35, 2.35), lowerIsBetter);
    expect(t.change).toBeCloseTo(0.35, 10);
    expect(t.direction).toBe("stable");
    expect(severityTrend(severities(2, 2, 2, 2.4, 2.4, 2.4), lowerIsBetter).direction).toBe("worsening");
  });

  it("calls more sleep improving", () => {
    const nights = [5, 5, 6, 7, 8, 8].map((hoursSlept, i) => at(i, { hoursSlept }));
    expect(severityTrend(nights, getTrackerProfile("sleep")).direction).toBe("improving");
  });
});

describe("frequencyTrend", () => {
  it.each([
    ["six entries on one day", [0, 0, 0, 0, 0, 0], "needs at least 14 days of history"],
    ["five entries", [0, 5, 10, 15, 20], "5 of 6 entries needed"],
    ["lopsided halves", [0, 1, 2, 3, 4, 20], "needs 3+ entries in each half of the window (have 5 and 1)"],
  ])("is suppressed for %s", (_, offsets, reason) => {
    expect(frequencyTrend(offsets.map((d) => at(d)))).toMatchObject({ direction: null, suppressedBecause: reason });
  });

  it("is stable under a change of 0.25 per week and moves at exactly 0.25", () => {
    // 28 days: halves of 14 days each, so a count difference of 1 is 0.5/week.
    const rising = frequencyTrend([0, 5, 10, 14, 18, 22, 28].map((d) => at(d)));
    expect(rising.change).toBeCloseTo(0.5, 10);
    expect(rising.direction).toBe("worsening");
    // 56 days: halves of 28 days, one more entry later is exactly 0.25/week.
    const quarter = frequencyTrend([0, 10, 20, 30, 40, 50, 56].map((d) => at(d)));
    expect(quarter.change).toBeCloseTo(0.25, 10);
    expect(quarter.direction).toBe("worsening");
  });
});

describe("computeTrackerAnalytics", () => {
  it("summarises counts, rate, severities, hours, tallies and flags", () => {
    const entries = [
      at(0, { severity: 4, episodeType: "absence", triggers: ["Stress", "Stress"], injuriesOccurred: true }),
      at(3, { severity: "6", episodeType: "absence", triggers: "Alcohol" }),
      at(7, { severity: 9, episodeType: "tonic-clonic", triggers: ["Stress"], injuriesOccurred: "yes" }),
      at(14, { tags: ["NOPE"], severity: 10 }),
    ];
    const a = computeTrackerAnalytics(entries, getTrackerProfile("seizure"));
    expect(a).toMatchObject({ entries: 3, days: 3, spanDays: 7, ratePerWeek: 3, severityN: 3, severityPeak: 9 });
    expect(a.severityMean).toBeCloseTo(19 / 3, 10);
    expect(a.severityHistogram[4] + a.severityHistogram[6] + a.severityHistogram[9]).toBe(3);
    expect(a.hourHistogram[9]).toBe(3);
    expect(a.episodeTypes.map((r) => [r.label, r.count])).toEqual([["absence", 2], ["tonic-clonic", 1]]);
    expect(a.triggers[0]).toEqual({ label: "Stress", count: 2, share: 2 / 3 });
    expect(a.flags.Injuries).toBe(1);
    expect(a.trend.suppressedBecause).toBe("3 of 6 entries needed");
  });

  it("gives no rate under three entries or a week of span", () => {
    expect(computeTrackerAnalytics([at(0), at(10)], getTrackerProfile("cardiac")).ratePerWeek).toBeNull();
    expect(computeTrackerAnalytics([at(0), at(2), at(5)], getTrackerProfile("cardiac")).ratePerWeek).toBeNull();
  });

  it("compares treatments only with three severities on each side, rated ones first", () => {
    const entries = [
      ...[7, 8, 6].map((painLevel) => at(0, { painLevel, treatments: ["Ice"], effectiveness: 6 })),
      ...[5, 5, 6].map((painLevel) => at(1, { painLevel, treatments: ["Rest"] })),
      ...[4, 4].map((painLevel) => at(2, { painLevel, treatments: ["Heat"] })),
      ...[3, 3, 3, 3, 3, 3, 3, 3, 3, 3].map((painLevel) => at(3, { painLevel })),
    ];
    const [first, second, ...rest] = computeTrackerAnalytics(entries, getTrackerProfile("pain")).treatmentComparisons;
    expect(rest).toEqual([]);
    expect(first).toMatchObject({ label: "Ice", withMean: 7, withN: 3, ratedEffectiveness: 6, ratedN: 3 });
    expect(second).toMatchObject({ label: "Rest", withN: 3, withoutN: 15, ratedEffectiveness: null });
  });

  it("sums ratios, photos, baselines and extra scales", () => {
    const selfCare = computeTrackerAnalytics(
      [at(0, { completedCount: { a: true, b: false, c: 1 }, totalCount: 4 }), at(1, { completedCount: "3", totalCount: [1, 2, 3] })],
      getTrackerProfile("self-care"),
    );
    expect(selfCare.ratio).toEqual({ label: "Completed", completed: 5, expected: 7, pct: 5 / 7 });

    const skin = computeTrackerAnalytics([at(0, { photos: ["k1", "k2"] }), at(1, { photos: "k3" })], getTrackerProfile("skin"));
    expect(skin.attachments).toBe(2);

    const pain = computeTrackerAnalytics([at(0, { painLevel: 7, baselinePainLevel: 4 }), at(1, { painLevel: 5 })], getTrackerProfile("pain"));
    expect([pain.deltaMean, pain.deltaN]).toEqual([3, 1]);

    const mood = computeTrackerAnalytics(
      [1, 2, 3, 4, 5, 6].map((energyLevel, i) => at(i, { energyLevel, maniaLevel: 2 })),
      getTrackerProfile("mental-health"),
    );
    const energy = mood.series.find((s) => s.label === "Energy")!;
    expect(energy).toMatchObject({ mean: 3.5, peak: 6, n: 6, higherIsBetter: true });
    expect(energy.trend.direction).toBe("improving");
    expect(mood.severityN).toBe(0);
  });

  it("gives hydration a single histogram bucket", () => {
    const a = computeTrackerAnalytics([at(0, { amount: 8 }), at(1, { amount: 0 })], getTrackerProfile("hydration"));
    expect(a.severityHistogram).toEqual([1]);
    expect(a.unit).toBe("oz");
  });
});
