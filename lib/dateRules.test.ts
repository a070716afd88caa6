import { describe, expect, it } from "vitest";
import { calendarDay, dateLimits, dateProblem, timeProblem } from "./dateRules";

const NOW = new Date(2026, 11, 16, 9, 30);

describe("date rules", () => {
  it.each([
    ["2026-02-28", true],
    ["2024-02-29", true],
    ["2026-02-29", false],
    ["2026-02-31", false],
    ["2026-04-31", false],
    ["9999-99-99", false],
    ["2026-00-10", false],
    ["2026-13-01", false],
    ["0099-01-01", true],
    ["31/12/2026", false],
    ["2026-2-1", false],
    ["", false],
  ])("%s names a day: %s", (text, exists) => {
    expect(calendarDay(text) !== undefined).toBe(exists);
  });

  it("reads a day at local noon, so it never shifts to a neighbour", () => {
    expect(calendarDay("2026-01-01")).toEqual(new Date(2026, 0, 1, 12));
  });

  it.each([
    ["31 February", "2026-02-31", [], "Refill date 2026-02-31 is not a day on the calendar."],
    ["month 99", "9999-99-99", [], "Refill date 9999-99-99 is not a day on the calendar."],
    ["another order", "31/12/2026", [], 'Refill date "31/12/2026" could not be read: write it as YYYY-MM-DD (year, month, day).'],
    ["before 1900", "1899-12-31", [], "Refill date cannot be before 1900."],
    ["1900 itself", "1900-01-01", [], undefined],
    ["a birth date ahead", "2026-12-17", [dateLimits.notFuture(NOW)], "Refill date cannot be in the future."],
    ["today as latest", "2026-12-16", [dateLimits.notFuture(NOW)], undefined],
    ["far future", "2028-01-01", [dateLimits.withinAYear(NOW)], "Refill date cannot be more than a year ahead."],
    ["a year ahead", "2027-12-16", [dateLimits.withinAYear(NOW)], undefined],
    ["before birth", "1979-12-31", [dateLimits.notBeforeBirth("1980-01-01")], "Refill date cannot be before your date of birth (1980-01-01)."],
    ["end before start", "2026-03-01", [dateLimits.notBefore("2026-03-02", "start date")], "Refill date cannot be before the start date."],
    ["end on start", "2026-03-02", [dateLimits.notBefore("2026-03-02", "start date")], undefined],
    ["start that is no date", "2026-03-01", [dateLimits.notBefore("2026-02-31", "start date")], undefined],
  ])("%s", (_case, text, limits, sentence) => {
    expect(dateProblem("Refill date", text, { limits })).toBe(sentence);
  });

  it("lets an empty date pass unless it is required", () => {
    expect(dateProblem("Date", " ")).toBeUndefined();
    expect(dateProblem("Date", "", { required: true })).toBe("Date is required.");
  });

  it.each([
    ["00:00", undefined],
    ["23:59", undefined],
    ["", undefined],
    ["24:00", 'Time "24:00" could not be read: write it as HH:mm on the 24-hour clock.'],
    ["9:5", 'Time "9:5" could not be read: write it as HH:mm on the 24-hour clock.'],
  ])("time %j", (text, sentence) => {
    expect(timeProblem("Time", text)).toBe(sentence);
  });
});
