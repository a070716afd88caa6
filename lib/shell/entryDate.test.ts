import { describe, expect, it, vi } from "vitest";
import { formatEntryDate, withRoutineParam } from "./entryDate";

describe("withRoutineParam", () => {
  it.each([
    ["/pain#history", "r 1", "/pain?routine=r%201#history"],
    ["/pain?tab=chart", "r1", "/pain?tab=chart&routine=r1"],
    ["/sleep", "a&b", "/sleep?routine=a%26b"],
    ["/x?y=1#z", "r", "/x?y=1&routine=r#z"],
  ])("%s with %j is %s", (url, routine, expected) => {
    expect(withRoutineParam(url, routine)).toBe(expected);
  });
});

describe("formatEntryDate", () => {
  it.each([
    ["2024-03-05", "long", "Tuesday, March 5, 2024"],
    ["2024-03-05", "short", "03/05/2024"],
    ["2026-01-01", "long", "Thursday, January 1, 2026"],
  ] as const)("%s (%s) is %s", (date, style, expected) => {
    expect(formatEntryDate(date, style)).toBe(expected);
  });

  it("returns what it cannot read, with a logged error", () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(formatEntryDate("someday")).toBe("someday");
    expect(error.mock.calls[0][0]).toBe("🚨 Error formatting date:");
    error.mockRestore();
  });
});
