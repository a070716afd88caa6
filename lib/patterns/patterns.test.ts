import { beforeEach, describe, expect, it } from "vitest";
import { saveData } from "@/lib/daily-data";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { TRACKERS } from "@/lib/trackers/registry";
import { trackerStore } from "@/lib/trackers/storage";
import type { TrackerRow } from "@/lib/trackers/values";
import { findPatterns, groupTrackerRows, isNonSymptomRow, loadSnapshots, resultsOf, saveSnapshot, snapshotOf } from "./analysis";
import { RED_FLAG_RULE_IDS, analyzeRedFlagPatterns } from "./redFlags";

type Item = Record<string, unknown>;
const day = (n: number) => `2024-03-${String(n + 1).padStart(2, "0")}`;
const rowsOf = (key: string, items: Item[]): TrackerRow[] => items.map((item, i) => ({ date: day(i), subcategory: key, content: { entries: [item] }, tags: [] }));
const times = (n: number, item: Item) => Array.from({ length: n }, () => ({ ...item }));
const run = (data: Record<string, Item[]>) =>
  analyzeRedFlagPatterns(Object.fromEntries(Object.entries(data).map(([k, items]) => [k, rowsOf(k, items)])), 90, new Date(2024, 2, 31)).insights;
const fired = (data: Record<string, Item[]>, prefix: string) => run(data).find((i) => i.id.startsWith(`${prefix}-`));

describe("red-flag rules at their thresholds", () => {
  it("has the 23 rules", () => {
    expect(RED_FLAG_RULE_IDS).toHaveLength(23);
  });

  it.each<[string, Record<string, Item[]>, Record<string, Item[]>, Record<string, unknown>]>([
    ["seizure-status", { seizure: [{ statusEpilepticus: true }] }, { seizure: [{}] }, { title: "🚨 1 status epilepticus event in 90-day window", confidence: 95, impact: "high" }],
    ["seizure-auto", { seizure: times(3, { episodeType: "autonomic" }) }, { seizure: times(2, { episodeType: "autonomic" }) }, { title: "3 autonomic seizure events", confidence: 76, impact: "high", data: { autonomicCount: 3 } }],
    ["seizure-aura", { seizure: [...times(3, { auraPresent: true }), ...times(2, {})] }, { seizure: [...times(2, { auraPresent: true }), ...times(3, {})] }, { title: "Aura present in 60% of seizures", data: { auraCount: 3, auraTotal: 5 } }],
    ["seizure-rescue", { seizure: times(3, { rescueMedicationUsed: true }) }, { seizure: times(2, { rescueMedicationUsed: true }) }, { type: "treatment", impact: "medium" }],
    ["pain-tearing", { pain: [{ tearingQuality: true }] }, { pain: [{}] }, { title: '🚨 "Tearing" pain reported (1×)', description: expect.stringMatching(/Dates: 2024-03-01\.$/) }],
    ["pain-thunderclap", { pain: [{ thunderclapPattern: true }] }, { pain: [{}] }, { confidence: 90 }],
    ["pain-cauda", { pain: [{ legWeakness: true, bowelBladderChanges: true }] }, { pain: [{ legWeakness: true }] }, { confidence: 95 }],
    [
      "pain-flare-delta",
      { pain: [...times(2, { episodeType: "chronic-flare", baselinePainLevel: 2, painLevel: 8 }), { episodeType: "chronic-flare", baselinePainLevel: 3, painLevel: 4 }] },
      { pain: times(2, { episodeType: "chronic-flare", baselinePainLevel: 2, painLevel: 9 }) },
      { title: "Chronic pain baseline +4.3 avg flare delta", impact: "high", data: { avgDelta: 4.3, extremeFlares: 2, total: 3 } },
    ],
    ["head-whol", { "head-pain": [{ episodeType: "worst-of-life" }] }, { "head-pain": [{}] }, { title: '🚨 "Worst headache of life" reported' }],
    ["head-multirescue", { "head-pain": [...times(2, { rescueRedosed: true }), { rescueMedicationsTaken: ["a", "b"] }] }, { "head-pain": [...times(2, { rescueRedosed: true }), { rescueMedicationsTaken: ["a"] }] }, { data: { multiRescueCount: 3 } }],
    ["head-extreme-flares", { "head-pain": [...times(2, { baselineHeadachePain: 2, painIntensity: 7 }), { baselineHeadachePain: 2 }] }, { "head-pain": [{ baselineHeadachePain: 2, painIntensity: 7 }, ...times(2, { baselineHeadachePain: 2, painIntensity: 6 })] }, { title: "2 extreme migraine flares (+5 above baseline)" }],
    ["food-anaph", { "food-allergens": [{ epipenUsed: true }] }, { "food-allergens": [{}] }, { title: "🚨 1 anaphylaxis event" }],
    [
      "food-celiac",
      { "food-allergens": [{ episodeType: "intolerance", fatigueAfter: true }, { episodeType: "celiac-autoimmune", brainFogAfter: true, fatigueAfter: true }, ...times(2, { episodeType: "intolerance" })] },
      { "food-allergens": [{ episodeType: "intolerance", fatigueAfter: true }, ...times(3, { episodeType: "intolerance" })] },
      { title: "Celiac/intolerance aftermath: fatigue in 50% of exposures", description: expect.stringMatching(/^2\/4 celiac\/intolerance events showed delayed brain fog \/ fatigue\./), data: { aftermathEvents: 2, total: 4, domains: { "brain fog": 1, fatigue: 2 } } },
    ],
    ["food-delayed", { "food-allergens": [...times(2, { episodeType: "intolerance", delayedReaction: true, delayedReactionHours: 5 }), { episodeType: "intolerance", delayedReaction: true, delayedReactionHours: 8 }] }, { "food-allergens": [...times(2, { episodeType: "intolerance", delayedReaction: true, delayedReactionHours: 5 }), { episodeType: "intolerance", delayedReaction: true, delayedReactionHours: 0 }] }, { title: "Delayed reaction averages ~6h post-exposure" }],
    ["anx-crisis", { anxiety: [{ selfHarmUrges: true }] }, { anxiety: [{}] }, { title: "💜 1 crisis check flagged in window", confidence: 100 }],
    ["anx-meltdown", { anxiety: [...times(3, { episodeType: "meltdown" }), { anxietyType: "meltdown" }] }, { anxiety: times(3, { episodeType: "meltdown" }) }, { data: { meltdownCount: 4 } }],
    ["mood-mixed", { "mental-health": times(2, { depressionLevel: 7, maniaLevel: 6 }) }, { "mental-health": [{ depressionLevel: 7, maniaLevel: 6 }, { depressionLevel: 7, maniaLevel: 5 }] }, { title: "🚨 2 mixed-state days (high dep + high mania)" }],
    ["mood-rapid", { "mental-health": times(2, { moodSwingDirection: "rapid-cycling" }) }, { "mental-health": [{ moodSwingDirection: "rapid-cycling" }] }, { impact: "high" }],
    ["bath-melena", { bathroom: [{ bloodColor: "black-tarry" }] }, { bathroom: [{ bloodColor: "red" }] }, { confidence: 95 }],
    ["bath-pyelo", { bathroom: [{ feverWithUrinary: true, flankPain: true }] }, { bathroom: [{ feverWithUrinary: true }] }, { data: { pyeloCount: 1 } }],
    ["card-syncope", { cardiac: [{ episodeType: "syncope" }, { locOccurred: true }] }, { cardiac: [{ episodeType: "syncope" }] }, { data: { syncopeCount: 2 } }],
    ["card-vt", { cardiac: [{ rhythmType: "VT" }] }, { cardiac: [{ rhythmType: "SVT" }] }, { confidence: 95 }],
    [
      "cross-panic-cardiac",
      { anxiety: times(3, { panicLevel: 9 }), cardiac: times(2, { chestPain: true }) },
      { anxiety: times(3, { panicLevel: 9 }), cardiac: [{ chestPain: true }] },
      { type: "correlation", title: "Severe panic events overlap with cardiac symptoms (2×)", data: { severePanicCount: 3, overlap: 2 } },
    ],
  ])("%s fires at its threshold and not below", (prefix, at, below, expected) => {
    expect(fired(at, prefix)).toMatchObject(expected);
    expect(fired(below, prefix)).toBeUndefined();
  });

  it("orders high before medium, then by confidence, gives unique ids, and leaves out entries tagged nope", () => {
    const insights = run({ seizure: [...times(3, { rescueMedicationUsed: true }), ...times(3, { episodeType: "autonomic" }), { statusEpilepticus: true }], anxiety: [{ suicidalIdeation: true, tags: ["nope"] }] });
    expect(insights.map((i) => i.id.split("-").slice(0, 2).join("-"))).toEqual(["seizure-status", "seizure-auto", "seizure-rescue"]);
    expect(new Set(insights.map((i) => i.id)).size).toBe(3);
    expect(insights.map((i) => i.impact)).toEqual(["high", "high", "medium"]);
  });

  it("reads episodes lists and whole-content items, dated by themselves or their row", () => {
    const data = {
      seizure: [
        { date: "2024-03-02", subcategory: "seizure", content: { episodes: [{ statusEpilepticus: true, date: "2024-03-01" }] } },
        { date: "2024-03-05", subcategory: "seizure-1717", content: JSON.stringify({ statusEpilepticus: true }) },
      ],
    };
    expect(analyzeRedFlagPatterns(data, 30).insights[0]).toMatchObject({ title: "🚨 2 status epilepticus events in 30-day window", data: { dates: ["2024-03-01", "2024-03-05"] } });
  });
});

describe("pattern analysis", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("1212");
  });

  it.each([
    ["missed-work-1717000000000", true],
    ["safety-plan", true],
    ["safety-planner", false],
    ["", true],
    ["seizure", false],
  ])("subcategory %j is non-symptom: %s", (subcategory, excluded) => {
    expect(isNonSymptomRow(subcategory)).toBe(excluded);
    expect(Object.keys(groupTrackerRows([{ date: "2024-01-01", category: "tracker", subcategory, content: {}, tags: [], metadata: {} as never }]).data)).toHaveLength(excluded ? 0 : 1);
  });

  it("reads only the last 90 days of tracker rows and stores one snapshot per run", async () => {
    const now = new Date(2024, 5, 30, 12);
    await saveData("2024-03-01", "tracker", "seizure", { entries: [{ statusEpilepticus: true }] });
    expect((await findPatterns(now)).v2.insights).toEqual([]);
    await saveData("2024-06-01", "tracker", "seizure", { entries: [{ statusEpilepticus: true }] });
    const results = await findPatterns(now);
    expect(results.v2.insights[0]).toMatchObject({ confidence: 95, data: { dates: ["2024-06-01"] } });
    const snapshot = snapshotOf(results, now);
    expect(snapshot).toMatchObject({ window_days: 90, high_priority_count: 1, is_auto: false, insight_count: results.v1.all.length + 1 });
    expect(snapshot.summary).toBe(`${snapshot.insight_count} ${snapshot.insight_count === 1 ? "insight" : "insights"} (1 high-priority)`);
    await saveSnapshot(snapshotOf(results, new Date(2024, 5, 1)));
    await saveSnapshot(snapshot);
    const [newest] = await loadSnapshots();
    expect(newest.run_at).toBe(now.toISOString());
    expect(resultsOf(newest)?.v2.insights[0].title).toBe("🚨 1 status epilepticus event in 90-day window");
  });

  it("counts a check-in once when a paired device brings back its older mind-mood row", async () => {
    const checkIns = Array.from({ length: 6 }, (_, i) => ({ id: `mind-mood-${i}`, date: `2024-06-0${i + 1}`, episodeType: "mood", mood: "okay", updatedAt: "2024-06-01T08:00:00Z" }));
    const store = trackerStore(TRACKERS["mental-health"]);
    for (const entry of checkIns) {
      await saveData(entry.date, "tracker", "mind-mood", { entries: [entry] });
      await store.update(entry, { ...entry, mood: "good", updatedAt: "2024-06-20T08:00:00Z" });
      // The peer's stale copy of the row, as its sync writes it back.
      await saveData(entry.date, "tracker", "mind-mood", { entries: [entry] });
    }
    // A check-in that only the older row holds still counts.
    await saveData("2024-06-07", "tracker", "mind-mood", { entries: [{ id: "mind-mood-9", episodeType: "mood", mood: "bad" }] });
    const { v1 } = await findPatterns(new Date(2024, 5, 30, 12));
    expect(v1.summary).toMatchObject({ totalEntries: 7, daysTracked: 7 });
    expect(v1.all.filter((insight) => insight.id.includes("mind-mood"))).toEqual([]);
  });
});
