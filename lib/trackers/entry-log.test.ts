import { afterEach, describe, expect, it } from "vitest";
import { inZone, localMoment } from "@/tests/support/zones";
import { chartLabel, happenedAt, hourBins, inWindow, newestFirst, oldestFirst, wholeDaysAgo } from "./entry-log";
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

describe("a window of days holds its days in the week after a clock change", () => {
  // [zone, now (local), the entry's date, window, inside]
  it.each([
    ["America/New_York", "2026-03-09 00:30", "2026-03-01", 7, false],
    ["America/New_York", "2026-11-07 23:30", "2026-10-31", 7, true],
    ["Europe/Berlin", "2026-03-30 00:30", "2026-03-22", 7, false],
    ["Europe/Berlin", "2026-10-31 23:30", "2026-10-24", 7, true],
    ["Australia/Sydney", "2026-10-05 00:30", "2026-09-27", 7, false],
    ["Pacific/Chatham", "2026-04-11 23:30", "2026-04-04", 7, true],
    ["Pacific/Chatham", "2026-10-26 00:15", "2026-09-25", 30, false],
    ["Asia/Kolkata", "2026-03-09 23:59", "2026-03-02", 7, true],
  ] as const)("%s at %s: an entry of %s is inside the last %i days: %s", (zone, now, date, days, inside) =>
    inZone(zone, () => {
      const [day, clock] = now.split(" ");
      const at = localMoment(day, clock);
      const entry = { id: "e", date, timestamp: at.toISOString() } as TrackerEntry;
      expect(inWindow([entry], days, at)).toHaveLength(inside ? 1 : 0);
      expect(wholeDaysAgo(date, at)).toBe(inside ? days : days + 1);
    }),
  );
});

describe("an entry lived on another clock keeps its day and hour", () => {
  it("charts, orders and bins an 11:40 PM Los Angeles reading at 11:40 PM of its day when viewed in Auckland", () =>
    inZone("America/Los_Angeles", async () => {
      const lived = (id: string, date: string, time: string): TrackerEntry => {
        const at = localMoment(date, time);
        return { id, date, timestamp: at.toISOString(), utcOffset: -at.getTimezoneOffset() } as TrackerEntry;
      };
      const late = lived("late", "2026-06-14", "23:40");
      const morning = lived("morning", "2026-06-15", "07:10");
      await inZone("Pacific/Auckland", () => {
        expect(oldestFirst([morning, late]).map((e) => [e.id, chartLabel(e)])).toEqual([
          ["late", "06/14"],
          ["morning", "06/15"],
        ]);
        const { bins } = hourBins([late, morning]);
        expect([bins[23], bins[7]]).toEqual([1, 1]);
        expect(happenedAt(late)).toEqual({ at: localMoment("2026-06-14", "23:40").getTime(), known: true });
      });
    }));
});
