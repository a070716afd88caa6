import { describe, expect, it } from "vitest";
import { calendarDaysAgo, dateDaysBefore } from "./calendarDays";
import { CLOCK_CHANGES, datePlus, inZone, localMoment, STEADY_ZONES } from "@/tests/support/zones";

// Moments near both ends of the day, on each of the eight days from a clock
// change on: where counting 24-hour steps back from now reaches into the day
// before or stops short of it.
const CLOCKS = ["00:01", "00:30", "12:00", "23:30", "23:59"];
const cases = [
  ...CLOCK_CHANGES.flatMap(({ zone, forward, back }) => [
    [zone, "forward", forward],
    [zone, "back", back],
  ]),
  ...STEADY_ZONES.map((zone) => [zone, "steady", "2026-03-08"]),
];

describe("days are counted on the calendar, a clock change's day as one", () => {
  it.each(cases)("%s, clocks %s on %s", (zone, _, change) =>
    inZone(zone, () => {
      for (let after = 0; after < 8; after++) {
        const today = datePlus(change, after);
        for (const clock of CLOCKS) {
          const now = localMoment(today, clock);
          for (let days = 0; days <= 8; days++) {
            const earlier = datePlus(today, -days);
            expect([clock, today, calendarDaysAgo(earlier, now), dateDaysBefore(days, now)]).toEqual([clock, today, days, earlier]);
          }
          expect(calendarDaysAgo(datePlus(today, 1), now)).toBe(-1);
        }
      }
    }),
  );

  it("answers null for what is no date", () => {
    for (const text of ["", "2026-3-8", "today", undefined, 20260308]) expect(calendarDaysAgo(text)).toBeNull();
  });
});
