import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { memoryStorage } from "@/tests/support/memoryStorage";
import { blockPhase, DEFAULT_SCHEDULE, dayKey, listKeys, nextShading, readShading, twelveHour } from "./dayLists";

beforeEach(() => vi.stubGlobal("localStorage", memoryStorage()));
afterEach(() => vi.unstubAllGlobals());

describe("day lists", () => {
  it("use the namespace, or default without one, and the browser's day text", () => {
    expect(dayKey(new Date(2026, 0, 5))).toBe("Mon Jan 05 2026");
    expect(listKeys(undefined, "Mon Jan 05 2026").tasks).toBe("daily-tasks-default-Mon Jan 05 2026");
    localStorage.setItem("qv.ns", "c".repeat(32));
    expect(listKeys().schedule).toBe(`schedule-${"c".repeat(32)}`);
  });

  it.each([
    ["00:30", "12:30 AM"],
    ["12:15", "12:15 PM"],
    ["13:05", "1:05 PM"],
    ["09:00", "9:00 AM"],
  ])("%s is %s in 12-hour form", (time, shown) => {
    expect(twelveHour(time)).toBe(shown);
  });

  it("a block ending at 13:00 is past, not current, at 13:00", () => {
    const lunch = DEFAULT_SCHEDULE[2];
    expect(blockPhase(lunch, 12 * 60 + 59)).toBe("now");
    expect(blockPhase(lunch, 13 * 60)).toBe("past");
    expect(blockPhase(lunch, 11 * 60)).toBe("later");
  });

  it("shading cycles through its four modes and reads unknown values as time-aware", () => {
    localStorage.setItem("quorv-schedule-shading", "sparkles");
    expect(readShading()).toBe("time-aware");
    expect(["time-aware", "zebra", "saved", "none"].map((s) => nextShading(s as never))).toEqual(["zebra", "saved", "none", "time-aware"]);
  });
});
