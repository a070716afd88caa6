import { describe, expect, it } from "vitest";
import { stepSeverity } from "./SeverityScale";
import { addTag } from "./TagInput";
import { stepDate } from "./DateBar";
import { splitTimestamp, toTimestamp } from "@/lib/trackers/when";

describe("severity stepping", () => {
  it.each([
    ["up from no value", undefined, 1, 0, 1],
    ["down from no value", undefined, -1, 0, 0],
    ["down from no value on a benefit scale", undefined, -1, 1, 1],
    ["held at the top", 10, 1, 0, 10],
    ["held at the floor", 1, -1, 1, 1],
  ] as const)("%s", (_name, value, step, floor, expected) => {
    expect(stepSeverity(value, step, floor, 10)).toBe(expected);
  });
});

describe("tags", () => {
  it("add trimmed text once, keep case variants and stop at the limit", () => {
    let tags = addTag([], " flare ");
    tags = addTag(tags, "flare");
    tags = addTag(tags, "Flare");
    tags = addTag(tags, "   ");
    expect(tags).toEqual(["flare", "Flare"]);
    expect(addTag(tags, "calm", 2)).toEqual(["flare", "Flare"]);
  });
});

describe("when field", () => {
  it("gives noon for an empty time and splits it back", () => {
    const iso = toTimestamp("2024-03-10", "");
    expect(splitTimestamp(iso)).toEqual({ date: "2024-03-10", time: "12:00" });
  });
});

describe("date bar", () => {
  it.each([
    ["forward over a clock change", "2024-03-09", 1, "2024-03-10"],
    ["back over a month end", "2024-03-01", -1, "2024-02-29"],
    ["forward over a year end", "2024-12-31", 1, "2025-01-01"],
  ])("steps %s", (_name, date, days, expected) => {
    expect(stepDate(date, days)).toBe(expected);
  });
});
