import { describe, expect, it } from "vitest";
import { getWarnings } from "./definitions/thyroid";
import { THYROID_RULES, tshPoints } from "./thyroid-log";

describe("the thyroid warnings and badges", () => {
  it.each([
    ["fever alone", { feverPresent: true }, [], "primary", []],
    ["fever with confusion", { feverPresent: true, confusionAgitation: true }, ["destructive"], "destructive", ["⚠ Thyroid storm"]],
    ["extreme cold and drowsy", { extremeColdDrowsy: true }, ["destructive"], "destructive", ["⚠ Myxedema"]],
    ["eye changes among hyper symptoms", { hyperSymptoms: ["tremor", "eye-changes"] }, ["warning"], "warning", ["👁 Graves' eye"]],
  ])("%s", (_case, values, levels, border, badges) => {
    expect(getWarnings(values).map((w) => w.level)).toEqual(levels);
    expect(THYROID_RULES.border(values)).toBe(border);
    expect(THYROID_RULES.todayFlags.filter((f) => f.when(values)).map((f) => f.label)).toEqual(badges);
  });

  it("counts hyper and hypo entries by direction or symptoms", () => {
    const entries = [
      { id: "1", date: "2024-03-01", direction: "hyper" },
      { id: "2", date: "2024-03-01", hypoSymptoms: ["fatigue"] },
      { id: "3", date: "2024-03-01", direction: "mixed" },
    ];
    const counters = Object.fromEntries(THYROID_RULES.historyCounters.map((c) => [c.label, c.count(entries)]));
    expect(counters).toMatchObject({ Events: 3, Hyper: 1, Hypo: 1 });
  });

  it("draws TSH over time from two values, even on one date", () => {
    const one = [{ id: "1", date: "2024-03-01", timestamp: "2024-03-01T08:00:00.000Z", tsh: 4.5 }];
    expect(tshPoints(one)).toHaveLength(1);
    const two = [...one, { id: "2", date: "2024-03-01", timestamp: "2024-03-01T07:00:00.000Z", tsh: 3.1 }];
    expect(tshPoints(two).map((p) => p.value)).toEqual([3.1, 4.5]);
  });
});
