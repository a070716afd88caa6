import { describe, expect, it } from "vitest";
import { crossTrackerInsights } from "./pattern-insights";
import { canonicalEpisodeType, episodeTypeLabel, trackerKeyFromSubcategory } from "./pattern-labels";
import {
  type TrackerData,
  dailyValue,
  medicationChangeEffects,
  seriesTrend,
  trendSentence,
  trendsByEpisodeType,
} from "./pattern-trends";
import { mannKendall } from "./stats";
import type { TrackerRow } from "./values";

/** "2024-03-01" plus `n` days. */
const day = (n: number) => {
  const d = new Date(Date.UTC(2024, 2, 1 + n));
  return d.toISOString().slice(0, 10);
};

const dayRow = (subcategory: string, date: string, entries: object[], tags?: string[]): TrackerRow => ({
  date,
  category: "tracker",
  subcategory,
  content: { entries },
  tags,
});

describe("seriesTrend", () => {
  it("calls eight rising daily severities a strong worsening", () => {
    const trend = seriesTrend([2, 3, 4, 5, 6, 7, 8, 9].map((value, i) => ({ date: day(i), value })))!;
    expect(trend).toMatchObject({ n: 8, earlyAvg: 2.5, lateAvg: 8.5, direction: "worsening", strength: "strong", preliminary: false });
    expect(trend.pValue).toBeCloseTo(0.000837, 5);
    const sentence = trendSentence("Seizure", trend);
    expect(sentence).toMatch(/^Seizure: WORSENING — 2\.5 → 8\.5 \(6\.0 points\) \(.+–.+\), n=8\. Consistent across the period \(p≈0\.001\)\.$/);
  });

  it("needs three points and then compares first and last value", () => {
    expect(seriesTrend([{ date: day(0), value: 4 }, { date: day(1), value: 6 }])).toBeNull();
    const trend = seriesTrend([5, 1, 8].map((value, i) => ({ date: day(i), value })))!;
    expect([trend.earlyAvg, trend.lateAvg]).toEqual([5, 8]);
    expect(trend.preliminary).toBe(true);
  });

  it("calls a 30% rise worsening even when the test is noisy", () => {
    const values = [5, 1, 9, 2, 8, 3, 9, 5, 7];
    const trend = seriesTrend(values.map((value, i) => ({ date: day(i), value })))!;
    expect(trend.pValue).toBeGreaterThan(0.1);
    expect(trend.percentChange).toBeGreaterThanOrEqual(25);
    expect(trend.direction).toBe("worsening");
    expect(trendSentence("Pain", trend)).toContain("Direction is not consistent entry-to-entry (p≈");
  });

  it("corrects Mann-Kendall for tied values, tied dates and continuity", () => {
    const valueTies = mannKendall([1, 2, 2, 3], ["a", "b", "c", "d"]);
    expect(valueTies.s).toBe(5);
    expect(valueTies.tau).toBeCloseTo(0.9129, 4);
    expect(valueTies.pValue).toBeCloseTo(0.1486, 4);
    expect(mannKendall([1, 2, 3, 4], ["a", "a", "c", "d"]).pValue).toBeCloseTo(0.071, 3);
    expect(mannKendall([3, 3, 3], ["a", "b", "c"]).pValue).toBe(1);
  });

  it("writes a flat series as no clear direction", () => {
    const trend = seriesTrend([5, 5, 5, 5, 5, 5].map((value, i) => ({ date: day(i), value })))!;
    expect(trend.direction).toBe("no-clear-direction");
    expect(trendSentence("Sleep", trend)).toContain(
      'NO CLEAR DIRECTION — averaged 5.0 early vs 5.0 recently',
    );
  });
});

describe("daily values", () => {
  it.each([
    ["pulse-oximetry desaturation", dayRow("pulse-oximetry", day(0), [{ spo2: 97 }, { spo2: 95 }]), 4],
    ["vitals systolic", dayRow("vitals", day(0), [{ systolic: 120 }, { systolic: 130 }]), 125],
    ["mood words", dayRow("mental-health", day(0), [{ mood: "Good" }, { mood: "okay" }]), 5.5],
    ["zero severities", dayRow("seizure", day(0), [{ severity: 0 }, { severity: "0" }]), null],
    ["first severity field", dayRow("pain", day(0), [{ painLevel: "6" }, { severity: 4 }]), 5],
  ])("%s", (_, row, expected) => {
    expect(dailyValue(row)).toBe(expected);
  });
});

describe("names", () => {
  it.each([
    ["hydration-hydration-1712345678901", "hydration"],
    ["gu-1712345678901", "gu"],
    ["missed-work-missed-1712345678901", "missed-work-missed"],
    ["selfcare-selfcare-1712345678901", "selfcare"],
    ["custom-3f2b8c1d-aaaa-4bbb-8ccc-0123456789AB", "custom"],
    ["seizure", "seizure"],
  ])("tracker key of %s is %s", (subcategory, key) => {
    expect(trackerKeyFromSubcategory(subcategory)).toBe(key);
  });

  it("labels episode types, legacy seizure names included", () => {
    expect(episodeTypeLabel("seizure", "Generalized Tonic-Clonic")).toBe("Tonic-Clonic");
    expect(canonicalEpisodeType("seizure", "Generalized Tonic-Clonic")).toBe("tonic-clonic");
    expect(episodeTypeLabel("upper-digestive", "reflux")).toBe("Reflux/Heartburn");
    expect(episodeTypeLabel("mind-mood", "regulation")).toBe("Emotional Regulation");
    expect(episodeTypeLabel("custom", "night__sweat-episode")).toBe("Night Sweat Episode");
    expect(episodeTypeLabel("seizure", "")).toBe("Unspecified");
  });
});

describe("medication change effects", () => {
  const seizureRows = [7, 8, 7, 6, 4, 3, 5, 4].map((severity, i) =>
    dayRow("seizure", day(i * 3), [{ episodeType: "focal-aware", severity }]),
  );

  it("compares before and after a start with Mann-Whitney U", () => {
    const [effect] = medicationChangeEffects({ seizure: seizureRows }, [{ brandName: "Keppra", dateStarted: day(12) }]);
    expect(effect).toMatchObject({ beforeAvg: 7, sinceAvg: 4, beforeN: 4, sinceN: 4, direction: "improving", symptomLabel: "Focal Aware" });
    expect(effect.pValue).toBeCloseTo(0.0284, 4);
    expect(effect.effect).toBe(-1);
    expect(effect.summary).toBe(
      `Focal Aware improved since ${day(12)}, during which this treatment was started: Keppra. 7.0 before (n=4) → 4.0 after (n=4), 3.0 points (p≈0.028).`,
    );
  });

  it("clusters starts within 30 days and opens a new cluster after that", () => {
    const meds = [
      { brandName: "Keppra", dateStarted: day(10) },
      { genericName: " lamotrigine ", dateStarted: day(30) },
      { brandName: "Later", dateStarted: day(45) },
      { brandName: "Undated" },
    ];
    const effects = medicationChangeEffects({ seizure: seizureRows }, meds);
    expect(effects).toHaveLength(1);
    expect(effects[0].medications).toEqual(["Keppra", "lamotrigine"]);
    expect(effects[0].summary).toContain(`since ${day(10)} (through ${day(30)}), during which these treatments were started: Keppra, lamotrigine.`);
    expect(effects[0].summary).toMatch(/This data cannot distinguish between treatments started in the same window\.$/);
  });

  it("leaves out rows and entries tagged NOPE in any casing", () => {
    const noisy: TrackerRow[] = [
      ...seizureRows,
      dayRow("seizure", day(13), [{ episodeType: "focal-aware", severity: 10 }], ["NOPE"]),
      dayRow("seizure", day(14), [{ episodeType: "focal-aware", severity: 10, tags: ["NOPE"] }]),
      dayRow("seizure", day(15), [{ episodeType: "focal-aware", severity: 10 }], ["nope"]),
      dayRow("seizure", day(16), [{ episodeType: "focal-aware", severity: 10, tags: ["Nope"] }]),
    ];
    const [effect] = medicationChangeEffects({ seizure: noisy }, [{ brandName: "Keppra", dateStarted: day(12) }]);
    expect([effect.sinceN, effect.sinceAvg]).toEqual([4, 4]);
  });
});

describe("cross-tracker insights", () => {
  const pair = (a: number[], b: number[]): TrackerData => ({
    pain: a.map((severity, i) => dayRow("pain", day(i), [{ severity }])),
    sleep: b.map((severity, i) => dayRow("sleep", day(i), [{ severity }])),
  });

  it("finds a strong Pearson correlation between daily values", () => {
    const result = crossTrackerInsights(pair([1, 2, 3, 4, 5], [2, 4, 5, 4, 5]));
    const corr = result.correlations.find((i) => i.id === "corr-pain-sleep")!;
    expect(corr.title).toBe("Pain ↔ Sleep");
    expect(corr.description).toBe("Pain severity increases with Sleep severity (strong correlation, r=0.77, based on 5 days)");
    expect(corr.confidence).toBe(82);
    expect(corr.impact).toBe("high");
  });

  it("names a mood or energy value as a score and every other value as a severity", () => {
    const moods = ["bad", "okay", "okay", "good", "great"];
    const data: TrackerData = {
      "mental-health": moods.map((mood, i) => dayRow("mental-health", day(i), [{ mood }])),
      vitals: [110, 118, 121, 130, 142].map((systolic, i) => dayRow("vitals", day(i), [{ systolic }])),
      pain: [8, 6, 6, 3, 2].map((severity, i) => dayRow("pain", day(i), [{ severity }])),
    };
    const { correlations } = crossTrackerInsights(data);
    const said = (id: string) => correlations.find((i) => i.id === id)!.description.replace(/ \(.*$/, "");
    expect(said("corr-mental-health-vitals")).toBe("Mental Health score increases with Vitals severity");
    expect(said("corr-mental-health-pain")).toBe("Mental Health score decreases as Pain increases");
    expect(said("corr-pain-vitals")).toBe("Pain severity decreases as Vitals increases");
  });

  it("ignores days tagged NOPE when correlating", () => {
    const data = pair([1, 2, 3, 4, 5], [2, 4, 5, 4, 5]);
    const withNope: TrackerData = {
      pain: [...data.pain, dayRow("pain", day(5), [{ severity: 10 }], ["NOPE"])],
      sleep: [...data.sleep, dayRow("sleep", day(5), [{ severity: 1, tags: ["NOPE"] }])],
    };
    const corr = crossTrackerInsights(withNope).correlations.find((i) => i.id === "corr-pain-sleep")!;
    expect(corr.data).toMatchObject({ sampleSize: 5 });
    expect((corr.data.correlation as number).toFixed(2)).toBe("0.77");
  });

  it("reports a same-day pattern at 60% of the smaller tracker's days and not below", () => {
    const rows = (key: string, days: number[]) => days.map((d) => dayRow(key, day(d), [{ note: "x" }]));
    const at60 = crossTrackerInsights({ cardiac: rows("cardiac", [0, 1, 2, 3, 4]), neuro: rows("neuro", [0, 1, 2, 10, 11, 12]) });
    const insight = at60.correlations.find((i) => i.id === "cooccur-cardiac-neuro")!;
    expect(insight.description).toBe("On 60% of days you tracked cardiac, you also tracked neuro (3 of 5 days).");
    const small = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16];
    const below = crossTrackerInsights({
      cardiac: rows("cardiac", small),
      neuro: rows("neuro", [...small.slice(0, 10), 40, 41, 42, 43, 44, 45, 46, 47]),
    });
    expect(below.correlations.some((i) => i.id.startsWith("cooccur-"))).toBe(false);
  });

  it("counts a trigger once whatever its case, shown as first written", () => {
    const rows = ["Stress", "stress", "STRESS"].map((t, i) => dayRow("seizure", day(i), [{ triggers: [t], severity: 4 }]));
    const [trigger] = crossTrackerInsights({ seizure: rows }).triggers;
    expect(trigger.title).toBe("Stress Trigger Pattern");
    expect(trigger.description).toBe('"Stress" appeared 3 times in Seizure with avg severity 4.0/10.');
  });

  it("turns clear episode-type trends into insights and counts them", () => {
    const rows = [2, 3, 4, 5, 6, 7, 8, 9].map((severity, i) => dayRow("seizure", day(i), [{ episodeType: "absence", severity }]));
    const result = crossTrackerInsights({ seizure: rows });
    const trend = result.trends.find((t) => t.id === "trend-seizure-absence")!;
    expect(trend.title).toBe("Absence — WORSENING 6.0 pts");
    expect(trend.impact).toBe("high");
    expect(result.summary).toMatchObject({ totalEntries: 8, activeTrackers: 1, topTracker: "Seizure", worseningCount: 1, improvingCount: 0 });
    expect(trendsByEpisodeType({ seizure: rows }).map((t) => t.symptomLabel)).toEqual(["Absence", "Seizure (overall)"]);
  });

  it("swaps the direction on a scale where higher is better", () => {
    const rows = [6, 6, 5, 4, 3, 3].map((n, i) => dayRow("mental-health", day(i), [{ episodeType: "mood", mood: n }]));
    const [mood] = trendsByEpisodeType({ "mental-health": rows });
    expect([mood.scaleDirection, mood.direction]).toEqual(["higher-is-better", "worsening"]);
    const anxious = [6, 6, 5, 4, 3, 3].map((n, i) => dayRow("anxiety", day(i), [{ episodeType: "social", anxietyLevel: n }]));
    expect(trendsByEpisodeType({ anxiety: anxious })[0].direction).toBe("improving");
  });
});
