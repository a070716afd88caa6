import { describe, expect, it } from "vitest";
import type { Block } from "../blocks";
import { createContext } from "../context";
import type { ReportOptions } from "../options";
import { reportOptions } from "../testOptions";
import { hydrationAnalytics } from "@/lib/trackers/hydration-log";
import { correlations } from "./correlations";
import { detectedPatterns } from "./detectedPatterns";
import { fisherCI } from "./fisher";
import { trackerOverview } from "./trackerOverview";
import { directionOfChange, executiveSummary } from "./trends";

const texts = (blocks: Block[] | undefined) =>
  (blocks ?? []).flatMap((block) => ("text" in block ? [block.text] : block.kind === "table" ? [block.headers.join("|"), ...block.rows.map((row) => row.join("|"))] : []));

const withSnapshot = (v1: unknown, overrides: Partial<ReportOptions> = {}) =>
  createContext(reportOptions({ trackerData: [{ date: "2026-01-02", subcategory: "pain", content: {} }], patternSnapshot: { runAt: "2026-03-01T10:00:00Z", v1 }, ...overrides }));

const correlation = (r: number, sampleSize: number) => ({ type: "correlation", data: { trackerA: "head-pain", trackerB: "sleep", correlation: r, sampleSize } });

describe("fisherCI", () => {
  it.each([
    [0.5, 12, -0.1, 0.83],
    [0.4, 3, 0.4, 0.4],
    [-0.2, 2, -0.2, -0.2],
  ])("r=%s over %s days", (r, n, low, high) => {
    const [a, b] = fisherCI(r, n);
    expect(a).toBeCloseTo(low, 2);
    expect(b).toBeCloseTo(high, 2);
  });

  it("stays finite for a perfect correlation", () => {
    const [low, high] = fisherCI(1, 10);
    expect(Number.isFinite(low) && Number.isFinite(high)).toBe(true);
    expect(high).toBeLessThanOrEqual(1);
  });
});

describe("correlation section", () => {
  it("lists measured correlations with intervals, and short ones only as preliminary signals", () => {
    const text = texts(correlations(withSnapshot({ correlations: [correlation(0.5, 12), correlation(0.9, 4)] })));
    expect(text).toContain("Symptom Correlations");
    expect(text).toContain("Head Pain|Sleep|0.50|-0.10 to 0.83|12");
    expect(text.some((line) => line.startsWith("Preliminary signals") && line.includes("Head Pain / Sleep (r=0.90, n=4)"))).toBe(true);
    expect(text.filter((line) => line.includes("|0.90|"))).toEqual([]);
    expect(text[1]).toBe("Patterns as analyzed in-app on 3/1/2026 (Patterns page run).");
  });

  it("words strength in plain language for the user", () => {
    const text = texts(correlations(withSnapshot({ correlations: [correlation(-0.72, 9)] }, { reportStyle: "human", audience: "personal" })));
    expect(text).toContain("Patterns Found");
    expect(text).toContain("Head Pain|Sleep|strong inverse|9");
  });

  it("is left out when patterns are not included", () => {
    expect(correlations(withSnapshot({ correlations: [correlation(0.5, 12)] }, { includePatterns: false }))).toBeUndefined();
  });
});

describe("detected patterns", () => {
  const insight = (impact: string) => ({ type: "trigger", title: "Poor sleep before flares", description: "Seen 5 times", impact, confidence: 80 });

  it("says pattern for exactly one, and counts the low ones", () => {
    const text = texts(detectedPatterns(withSnapshot({ all: [insight("high"), insight("low"), insight("low")] })));
    expect(text).toContain("Pattern engine detected 1 high-impact and 0 medium-impact pattern in tracked data:");
    expect(text).toContain("Seen 5 times (high impact, confidence 80%)");
    expect(text).toContain("(2 low-impact/preliminary patterns omitted — visible in the app's Patterns tab)");
  });

  it.each([
    ["2026-03-01", "2026-03-31", "31-day window"],
    ["2026-01-01", "2026-03-31", "90-day window"],
    ["2026-03-08", "2026-03-08", "1-day window"],
  ])("computed over %s to %s, speaks of the report's days (%s)", (start, end, phrase) => {
    const seizure = { date: start, subcategory: "seizure", content: { entries: [{ id: "s1", date: start, statusEpilepticus: true }] } };
    const text = texts(detectedPatterns(createContext(reportOptions({ dateRange: { start, end }, trackerData: [seizure] })))).join("\n");
    expect(text).toContain(phrase);
  });

  it("never appears in an attorney's report", () => {
    expect(detectedPatterns(withSnapshot({ all: [insight("high")] }, { audience: "attorney" }))).toBeUndefined();
  });
});

describe("trends and overview", () => {
  const trend = (label: string, direction: string, percentChange: number) => ({
    symptomId: label,
    symptomLabel: label,
    trackerLabel: "Pain",
    direction,
    percentChange,
    earlyAvg: 6,
    lateAvg: 3.04,
    absoluteChange: -2.96,
    firstDate: "2026-01-01",
    lastDate: "2026-03-01",
    n: 20,
    preliminary: false,
    strength: "strong",
  });

  it.each([
    [["pain"], "Based on 1 day of tracked health data across 1 symptom category."],
    [["food-allergens", "food-choice", "head-pain", "sleep-1", "sleep-2", "hydration-1"], "Based on 1 day of tracked health data across 5 symptom categories."],
    [[], "No tracked health data in this period."],
  ])("counts the days and the trackers of %j", (subcategories, phrase) => {
    const trackerData = subcategories.map((subcategory) => ({ date: "2026-01-02", subcategory, content: {} }));
    expect(texts(executiveSummary(createContext(reportOptions({ trackerData, includePatterns: false }))))[1]).toContain(phrase);
  });

  it("summarises direction and lists each series", () => {
    const context = withSnapshot({ symptomTrends: [trend("Back", "improving", -20), trend("Neck", "improving", -50), trend("Hip", "no-clear-direction", 2)] });
    const summary = texts(executiveSummary(context))[1];
    expect(summary).toBe(
      "Direction of change over the reporting period: 2 symptoms improving, 1 with no clear direction. Largest improvements: neck (6.0 to 3.0); back (6.0 to 3.0). Based on 1 day of tracked health data across 1 symptom category.",
    );
    const table = texts(directionOfChange(context));
    expect(table).toContain("Pain|Neck|6.0 to 3.0|-3.0|2026-01-01 to 2026-03-01|20|strong");
    expect(table.some((line) => line.endsWith("Hip (Pain, n=20)."))).toBe(true);
  });

  it("leaves a tracker with two entries out of the overview", () => {
    const row = (date: string, intensity: number) => ({ date, subcategory: "pain", content: { entries: [{ intensity, time: "10:00" }] } });
    const two = createContext(reportOptions({ trackerData: [row("2026-01-01", 5), row("2026-01-02", 6)] }));
    expect(trackerOverview(two)).toBeUndefined();
    const many = createContext(reportOptions({ trackerData: Array.from({ length: 8 }, (_, i) => row(`2026-01-0${i + 1}`, 3 + i)) }));
    expect(texts(trackerOverview(many))[3]).toMatch(/^Pain\|8\|/);
  });

  it("gives hydration the app's daily intake and the trend of daily totals, not single drinks", () => {
    // One row per drink, as the page stores them: big cups early, more smaller ones later, so
    // cups shrink while the days' intake rises (and coffee counts at 0.85, as on the page).
    const drink = (date: string, at: number, amount: number, drinkType = "water") => ({
      date,
      subcategory: `hydration-hydration-${Date.parse(`${date}T0${at}:00:00`)}`,
      content: { id: `hydration-${at}`, date, time: `0${at}:00`, amount, drinkType },
    });
    const days = ["2026-01-01", "2026-01-02", "2026-01-03", "2026-01-04", "2026-01-05", "2026-01-06"];
    const rows = days.flatMap((date, day) =>
      day < 3 ? [drink(date, 8, 20), drink(date, 9, 20, "coffee")] : [1, 2, 3, 4].map((at) => drink(date, at, 14)),
    );
    const [, , , hydration] = texts(trackerOverview(createContext(reportOptions({ trackerData: rows }))));
    const app = hydrationAnalytics(rows.map((row) => row.content), () => 64);
    expect(app.average).toBe(47);
    expect(hydration).toBe("Hydration|18|—|46.5 oz|56.0 oz|Improving|—");
  });
});
