// Rows of one test drawn at several times take the test's name with their
// time point, from a line naming the test or from its first row; a time
// point under no test, or under two tests of one name, is held.
import { describe, expect, it } from "vitest";
import { COMMENT_OR_TEST_REASON, isTimePoint, SAME_TIME_POINT_REASON, seriesNames, TIME_POINT_REASON, timePointCell, type SeriesItem } from "./timePoints";

const heading = (name: string, line: number): SeriesItem => ({ name, heading: true, line });
const result = (name: string, line: number): SeriesItem => ({ name, heading: false, line });

describe("time points", () => {
  it.each([
    ["Fasting", true],
    ["1 Hour (60 min)", true],
    ["2 Hr", true],
    ["60 min", true],
    ["90 minutes post dose", true],
    ["8 AM", true],
    ["Baseline", true],
    ["Glucose", false],
    ["Glucose 2 Hr Post", false],
    ["Prothrombin Time", false],
    ["1,25-OH Vitamin D", false],
  ])("%s is a time point alone: %s", (name, only) => {
    expect(isTimePoint(name)).toBe(only);
  });

  it.each<[string, SeriesItem[], ReturnType<typeof seriesNames>]>([
    [
      "two tests, each named on a line of its own",
      [heading("Glucose", 0), result("Fasting", 1), result("1 Hour", 2), heading("Insulin", 3), result("Fasting", 4), result("1 Hour", 5)],
      [undefined, { name: "Glucose, Fasting" }, { name: "Glucose, 1 Hour" }, undefined, { name: "Insulin, Fasting" }, { name: "Insulin, 1 Hour" }],
    ],
    [
      "a test named on its first row",
      [result("Cortisol, Baseline", 0), result("30 min", 1), result("60 min", 2)],
      [undefined, { name: "Cortisol, 30 min" }, { name: "Cortisol, 60 min" }],
    ],
    ["a time point after a gap", [heading("Glucose", 0), result("1 Hour", 2)], [undefined, { held: TIME_POINT_REASON }]],
    ["a time point under a test of no time point", [result("Sodium", 0), result("2 Hour", 1)], [undefined, { held: TIME_POINT_REASON }]],
    [
      "a line of words under a series' time point, over a time point that opens no series",
      [heading("Glucose", 0), result("Fasting", 1), heading("Specimen hemolyzed", 2), result("1 Hour", 3), result("2 Hour", 4)],
      [undefined, { name: "Glucose, Fasting" }, undefined, { held: COMMENT_OR_TEST_REASON }, { held: COMMENT_OR_TEST_REASON }],
    ],
    [
      "two tests of one name",
      [heading("Glucose", 0), result("1 Hour", 1), heading("Glucose", 2), result("1 Hour", 3)],
      [undefined, { held: SAME_TIME_POINT_REASON }, undefined, { held: SAME_TIME_POINT_REASON }],
    ],
  ])("%s", (_, items, names) => {
    expect(seriesNames(items)).toEqual(names);
  });

  it.each<[string, string | undefined]>([
    ["Fasting", "Fasting"],
    ["1 Hour (60 min)", "1 Hour (60 min)"],
    // A clock time is when the sample was taken, which every row of the draw shares.
    ["8:30 AM", undefined],
    ["08:30", undefined],
    ["Final", undefined],
  ])("a column of no result's role printing %s gives the time point %s", (text, time) => {
    expect(timePointCell([{ text: "Glucose", role: "name" }, { text, role: "ignore" }, { text: "92", role: "value" }])).toBe(time);
  });

  it("takes no time point from a comment column's words", () => {
    expect(timePointCell([{ text: "LDL Cholesterol", role: "name" }, { text: "Fasting", role: "ignore", note: true }, { text: "148", role: "value" }])).toBeUndefined();
  });
});
