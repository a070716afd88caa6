import { describe, expect, it } from "vitest";
import type { TrackerAnalytics, TrendResult } from "./analytics";
import { directionVerdict, frequencyLine } from "./summary-text";

const trend = (direction: TrendResult["direction"], extra: Partial<TrendResult> = {}): TrendResult => ({
  direction, change: null, firstHalfMean: null, secondHalfMean: null, n: 0, ...extra,
});
const series = (label: string, direction: TrendResult["direction"]) => ({ label, mean: 5, peak: 8, n: 6, higherIsBetter: false, trend: trend(direction) });
const summary = (over: Partial<TrackerAnalytics>) => ({ series: [], trend: trend(null), frequencyTrend: trend(null), higherIsBetter: false, ...over }) as TrackerAnalytics;

describe("summary card wording", () => {
  it.each([
    [["improving", "improving", "worsening"], "Mostly improving", "Across 3 scales: 2 improving, 1 worsening. c is the exception."],
    [["stable", "stable"], "Steady", "Across 2 scales: 2 steady."],
    [["improving", "worsening"], "Mixed", "Across 2 scales: 1 improving, 1 worsening. b is the exception."],
    [["worsening", "stable"], "Worsening", "Across 2 scales: 1 steady, 1 worsening."],
  ] as const)("combines %j into one verdict", (directions, heading, detail) => {
    const a = summary({ series: directions.map((d, i) => series("ABC"[i], d)) });
    expect(directionVerdict(a, "severity")).toMatchObject({ heading, detail });
  });

  it("states the severity trend, or why it stays blank", () => {
    const moved = summary({ trend: trend("worsening", { firstHalfMean: 2.5, secondHalfMean: 8.5, change: 6, n: 8 }) });
    expect(directionVerdict(moved, "pain").detail).toBe(
      "Average pain moved from 2.5 in the earlier half of this window to 8.5 in the later half (+6.0, 8 entries).",
    );
    const thin = summary({ trend: trend(null, { suppressedBecause: "5 of 6 entries needed" }) });
    expect(directionVerdict(thin, "severity")).toEqual({
      heading: null,
      tone: "plain",
      detail: "Not enough entries yet to state a direction in severity — 5 of 6 entries needed. This stays blank rather than guessing.",
    });
    expect(frequencyLine(thin)).toBeNull();
  });
});
