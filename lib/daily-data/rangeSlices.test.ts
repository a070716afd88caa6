import { describe, expect, it } from "vitest";
import { ROWS_PER_SLICE, sliceStarts } from "./rangeSlices";

describe("sliceStarts", () => {
  it.each([
    ["rows that fit one slice", "2024-01-01", "2024-12-31", ROWS_PER_SLICE, []],
    ["two slices split the days evenly", "2024-01-01", "2024-01-10", ROWS_PER_SLICE + 1, ["2024-01-06"]],
    ["a single day is never cut", "2024-03-05", "2024-03-05", ROWS_PER_SLICE * 10, []],
    ["no day is cut twice on a short span", "2024-03-05", "2024-03-06", ROWS_PER_SLICE * 10, ["2024-03-06"]],
    ["a first date that is not a calendar day", "2024-02-30", "2024-12-31", ROWS_PER_SLICE * 4, []],
    ["a last date of another form", "2024-01-01", "2024-12-31T10:00", ROWS_PER_SLICE * 4, []],
    ["across a daylight-saving change", "2024-03-30", "2024-04-01", ROWS_PER_SLICE * 3, ["2024-03-31", "2024-04-01"]],
  ])("%s", (_name, first, last, rows, expected) => {
    expect(sliceStarts(first, last, rows)).toEqual(expected);
  });

  it("keeps a long span to a bounded number of increasing starts inside it", () => {
    const starts = sliceStarts("2000-01-01", "2026-12-31", 1_000_000);
    expect(starts.length).toBeGreaterThan(10);
    expect(starts.length).toBeLessThan(100);
    expect([...starts].sort()).toEqual(starts);
    expect(new Set(starts).size).toBe(starts.length);
    expect(starts.every((day) => day > "2000-01-01" && day <= "2026-12-31")).toBe(true);
  });
});
