import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { EDIT_CLOCK_KEY, MAX_LEAD_MS, editClockNow, editDevice, editStamp, noteSeenStamps } from "./editClock";
import { joinEditCounts, raiseEditCount } from "./editCounts";

const T = Date.parse("2024-03-01T10:00:00.000Z");
const iso = (ms: number) => new Date(ms).toISOString();

beforeEach(() => {
  resetBrowserStorage();
});

describe("the profile's edit clock", () => {
  it.each([
    ["the clock as it is", [], T, T],
    ["a stamp seen from a device two minutes ahead", [iso(T + 120_000)], T, T + 120_001],
    ["an older stamp seen", [iso(T - 120_000)], T, T],
    ["the clock set back after a stamp was made", [], T - 600_000, T + 1],
    ["a stamp from past the lead it may take", [iso(T + MAX_LEAD_MS + 1)], T, T],
    ["an unreadable stamp", ["yesterday", 42], T, T],
  ])("%s", (_, seen, now, expected) => {
    editStamp("ns1", T);
    noteSeenStamps("ns1", seen, T);
    const stamp = editStamp("ns1", now);
    // The first stamp was T, so a later one is never T again.
    expect(stamp).toBe(iso(Math.max(expected, T + 1)));
  });

  it("never stamps two writes alike, and keeps each profile's clock and device name apart", () => {
    const stamps = [editStamp("ns1", T), editStamp("ns1", T), editStamp("ns1", T - 5)];
    expect(new Set(stamps).size).toBe(3);
    expect(stamps.map(Date.parse)).toEqual([T, T + 1, T + 2]);
    // Reading the clock takes no stamp.
    expect([editClockNow("ns1", T), editClockNow("ns1", T)]).toEqual([iso(T + 2), iso(T + 2)]);
    expect(editStamp("ns1", T)).toBe(iso(T + 3));
    expect(editStamp("ns2", T)).toBe(iso(T));
    expect(editDevice("ns1")).toMatch(/^[0-9a-f]{16}$/);
    expect(editDevice("ns1")).toBe(editDevice("ns1"));
    expect(editDevice("ns2")).not.toBe(editDevice("ns1"));
  });

  it("starts again from this device's time when its stored clock cannot be read", () => {
    localStorage.setItem(EDIT_CLOCK_KEY + "ns1", "{not json");
    expect(editStamp("ns1", T)).toBe(iso(T));
    expect(editDevice("ns1")).toMatch(/^[0-9a-f]{16}$/);
  });
});

describe("edit counts", () => {
  const ab = raiseEditCount(raiseEditCount({}, "a"), "b");
  const b = raiseEditCount({}, "b");
  it("joins two devices' counts to each one's higher count", () => {
    expect(joinEditCounts(raiseEditCount(ab, "a"), b)).toEqual({ a: 2, b: 1 });
    expect(joinEditCounts("garbage", { a: 1.5, b: 2 })).toEqual({ b: 2 });
  });
});
