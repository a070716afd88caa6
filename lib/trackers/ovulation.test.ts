import { describe, expect, it } from "vitest";
import { format } from "date-fns";
import { estimateOvulation, type SignDay } from "./ovulation";

const NOW = new Date(2024, 4, 20, 9, 0);
const ago = (days: number) => format(new Date(2024, 4, 20 - days, 12), "yyyy-MM-dd");
const day = (days: number, signs: Omit<SignDay, "date">): SignDay => ({ date: ago(days), ...signs });
const bbts = (temps: number[]) => temps.map((bbt, i) => day(i, { bbt }));

describe("estimateOvulation", () => {
  it.each([
    ["a BBT shift: the position-3 reading is the day", bbts([98.1, 98.0, 98.2, 97.8, 97.7, 97.6]), null, { confidence: "high", method: "bbt-temperature-shift", daysUntilOvulation: -3, status: "post-ovulation", message: "BBT temperature shift detected. Ovulation occurred ~3 days ago." }],
    ["a BBT shift of exactly 0.2 °F", bbts([98.2, 98.2, 98.2, 98.1, 98.0, 98.0]), null, { method: "bbt-temperature-shift", daysUntilOvulation: -3 }],
    ["a BBT rise just under 0.2 °F", bbts([98.1, 98.2, 98.2, 98.1, 98.0, 98.0]), null, { method: "insufficient-data" }],
    ["five BBT readings are too few", bbts([98.6, 98.6, 98.6, 97.0, 97.0]), null, { method: "insufficient-data" }],
    [
      "an OPK peak today with two signs",
      [day(0, { opk: "peak", cervicalFluid: "egg-white" }), day(1, { ferning: "full" })],
      null,
      { confidence: "high", method: "opk-peak-with-support", daysUntilOvulation: 0, status: "ovulation-likely", message: "OPK peak detected with egg-white CM, full ferning! Ovulation likely today." },
    ],
    [
      "an OPK peak two days ago with one sign",
      [day(1, { cervicalFluid: "creamy" }), day(2, { opk: "peak" })],
      null,
      { confidence: "medium", method: "opk-peak-with-support", daysUntilOvulation: -2, status: "post-ovulation", message: "Ovulation likely occurred 2 days ago (CM change after peak)." },
    ],
    ["an OPK peak yesterday with no sign", [day(1, { opk: "peak" })], null, { confidence: "low", method: "opk-peak-only", daysUntilOvulation: -1, message: "Ovulation likely occurred 1 day ago." }],
    [
      "the cervical-mucus pattern",
      [day(0, { cervicalFluid: "sticky" }), day(2, { cervicalFluid: "egg-white" }), day(4, { cervicalFluid: "watery" })],
      null,
      { confidence: "medium", method: "cervical-mucus-pattern", daysUntilOvulation: -2, message: "Cervical mucus pattern suggests ovulation occurred ~2 days ago." },
    ],
    ["a high OPK yesterday", [day(1, { opk: "high" })], null, { confidence: "low", method: "basic-opk-high", daysUntilOvulation: 1, status: "pre-ovulation", message: "High OPK detected. Ovulation may occur within 1-2 days." }],
    ["a high OPK 2 days ago, no LMP", [day(2, { opk: "high" })], null, { method: "insufficient-data", status: "unknown", daysUntilOvulation: null, message: "No recent OPK data and no cycle start date. Keep tracking!" }],
    ["cycle day 3 at L = 28", [], ago(2), { confidence: "low", method: "cycle-based", fertileWindowStart: 9, fertileWindowEnd: 15, daysUntilOvulation: 11, status: "pre-ovulation", message: "Too early in cycle for ovulation. Estimated ovulation in 11 days." }],
    ["cycle day 12 at L = 28", [], ago(11), { confidence: "medium", method: "cycle-based", fertileWindowStart: 9, fertileWindowEnd: 15, daysUntilOvulation: 2, status: "pre-ovulation", message: "Estimated ovulation in 2 days (cycle day 14)" }],
    ["cycle day 7 at L = 28", [], ago(6), { confidence: "low", daysUntilOvulation: 7 }],
    ["cycle day 20 at L = 28", [], ago(19), { confidence: "low", fertileWindowStart: null, daysUntilOvulation: null, status: "post-ovulation", message: "Likely past ovulation for this cycle. Period may be due soon." }],
  ])("%s", (_case, entries, lmp, expected) => {
    expect(estimateOvulation(entries, lmp, 28, NOW)).toMatchObject(expected);
  });

  it.each([
    [5, { confidence: "medium", fertileWindowStart: 2, fertileWindowEnd: 8, daysUntilOvulation: 2 }],
    [8, { confidence: "medium", daysUntilOvulation: -1, status: "post-ovulation", message: "Estimated ovulation was 1 days ago" }],
    [9, { confidence: "low", status: "post-ovulation" }],
  ])("a short cycle (L = 21): cycle day %i inside or past the window", (cycleDay, expected) => {
    expect(estimateOvulation([], ago(cycleDay - 1), 21, NOW)).toMatchObject(expected);
  });

  it("reads a BBT only within the current cycle", () => {
    const old = bbts([98.1, 98.0, 98.2, 97.8, 97.7, 97.6]).map((d, i) => ({ ...d, date: ago(10 + i) }));
    expect(estimateOvulation(old, ago(3), 28, NOW).method).toBe("cycle-based");
  });
});
