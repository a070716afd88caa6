import { afterEach, describe, expect, it } from "vitest";
import { chartLabel, happenedAt, hourBins, newestFirst, oldestFirst } from "./entry-log";
import type { TrackerEntry } from "./storage";

const zone = process.env.TZ;
afterEach(() => {
  process.env.TZ = zone;
});

// Readings for 12/10, 12/13 and 12/16, all typed on 12/16 (the two older ones back-dated from the day bar).
const saved = (id: string, date: string, typedAt: string, extra: Partial<TrackerEntry> = {}): TrackerEntry =>
  ({ id, date, timestamp: new Date(typedAt).toISOString(), ...extra }) as TrackerEntry;

describe("entries are placed by when they happened, not when they were typed", () => {
  it("charts, orders and bins back-dated readings by their own day", () => {
    process.env.TZ = "America/New_York";
    const entries = [
      saved("today", "2026-12-16", "2026-12-16T09:15:00"),
      saved("tenth", "2026-12-10", "2026-12-16T09:20:00"),
      saved("thirteenth", "2026-12-13", "2026-12-16T09:25:00"),
      saved("timed", "2026-12-12", "2026-12-16T09:30:00", { time: "07:40" }),
    ];
    expect(oldestFirst(entries).map((e) => [e.id, chartLabel(e)])).toEqual([
      ["tenth", "12/10"],
      ["timed", "12/12"],
      ["thirteenth", "12/13"],
      ["today", "12/16"],
    ]);
    expect(newestFirst(entries).map((e) => e.id)).toEqual(["today", "thirteenth", "timed", "tenth"]);
    // The typing hour says nothing of a back-dated reading's hour.
    const { bins } = hourBins(entries);
    expect([bins[9], bins[7], bins[12]]).toEqual([1, 1, 0]);
    expect(happenedAt(entries[1])).toEqual({ at: new Date(2026, 11, 10, 12).getTime(), known: false });
  });

  it("keeps two back-dated readings of one day in the order they were typed", () => {
    const entries = [saved("b", "2026-12-10", "2026-12-16T09:30:00"), saved("a", "2026-12-10", "2026-12-16T09:20:00")];
    expect(oldestFirst(entries).map((e) => e.id)).toEqual(["a", "b"]);
  });
});
