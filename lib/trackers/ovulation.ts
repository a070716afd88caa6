// The ovulation estimate from a cycle's days: the first sign that detects
// ovulation (a BBT shift, an OPK peak with its supporting signs, the
// cervical-mucus pattern, a high OPK), else the cycle-day estimate.
import { format } from "date-fns";
import { DAY_MS, localNoon } from "./values";

export type OvulationStatus = "ovulation-likely" | "pre-ovulation" | "post-ovulation" | "unknown";

export type OvulationPrediction = {
  predictedDay: number | null;
  confidence: "high" | "medium" | "low";
  method: string;
  fertileWindowStart: number | null;
  fertileWindowEnd: number | null;
  daysUntilOvulation: number | null;
  status: OvulationStatus;
  message: string;
};

/** What the estimate reads of a day. */
export type SignDay = { date: string; bbt?: number | null; opk?: string | null; cervicalFluid?: string | null; ferning?: string | null };

const NO_WINDOW = { predictedDay: null, fertileWindowStart: null, fertileWindowEnd: null };

/**
 * Calendar days from the date to today. Counted between local noons, so
 * today's entry is 0 days old all day (a count to the present moment would
 * make it −1 each morning and drop it) and a clock change never shifts it.
 */
export function daysAgo(date: string, now: Date): number {
  const today = localNoon(format(now, "yyyy-MM-dd"));
  return Math.round((today - localNoon(date)) / DAY_MS);
}

const detected = (confidence: OvulationPrediction["confidence"], method: string, days: number, status: OvulationStatus, message: string): OvulationPrediction => ({
  ...NO_WINDOW,
  confidence,
  method,
  daysUntilOvulation: days,
  status,
  message,
});

const mean = (values: number[]) => values.reduce((a, b) => a + b, 0) / values.length;
// A shift of 0.2 °F written as 98.2 - 98.0 is 0.19999…; compare in tenths of a degree.
const shiftOf = (newer: number[], older: number[]) => Math.round((mean(newer) - mean(older)) * 1000) / 1000;

function bbtShift(withBbt: { day: SignDay; ago: number }[]): OvulationPrediction | null {
  if (withBbt.length < 6) return null;
  const readings = withBbt.slice(0, 10);
  const temp = (i: number) => readings[i].day.bbt as number;
  for (let i = 3; i + 2 < readings.length; i++) {
    if (shiftOf([temp(i - 1), temp(i - 2), temp(i - 3)], [temp(i + 1), temp(i + 2)]) >= 0.2) {
      const d = readings[i].ago;
      return detected("high", "bbt-temperature-shift", -d, "post-ovulation", `BBT temperature shift detected. Ovulation occurred ~${d} days ago.`);
    }
  }
  return null;
}

type Dated = { day: SignDay; ago: number };

function opkPeak(opks: Dated[], fluids: Dated[], fernings: Dated[]): OvulationPrediction | null {
  const newest = opks[0];
  if (!newest || newest.ago > 7 || newest.day.opk !== "peak") return null;
  const signs: string[] = [];
  const fluid = fluids[0];
  if (fluid && fluid.ago <= 3) {
    if (fluid.day.cervicalFluid === "egg-white") signs.push("egg-white CM");
    else if (fluid.day.cervicalFluid === "creamy" || fluid.day.cervicalFluid === "sticky") signs.push("CM change after peak");
  }
  const ferning = fernings[0];
  if (ferning && ferning.ago <= 2 && ferning.day.ferning === "full") signs.push("full ferning");
  const confidence = signs.length >= 2 ? "high" : signs.length === 1 ? "medium" : "low";
  const method = signs.length > 0 ? "opk-peak-with-support" : "opk-peak-only";
  const d = newest.ago;
  if (d === 0) {
    return detected(confidence, method, 0, "ovulation-likely", `OPK peak detected${signs.length ? ` with ${signs.join(", ")}` : ""}! Ovulation likely today.`);
  }
  const message = `Ovulation likely occurred ${d} day${d > 1 ? "s" : ""} ago${signs.length ? ` (${signs.join(", ")})` : ""}.`;
  return detected(confidence, method, -d, "post-ovulation", message);
}

function mucusPattern(fluids: Dated[]): OvulationPrediction | null {
  if (fluids.length < 3) return null;
  for (let i = 0; i + 1 < fluids.length; i++) {
    const newer = fluids[i].day.cervicalFluid;
    const older = fluids[i + 1];
    if ((newer === "creamy" || newer === "sticky") && older.day.cervicalFluid === "egg-white" && older.ago <= 5) {
      const d = older.ago;
      return detected("medium", "cervical-mucus-pattern", -d, "post-ovulation", `Cervical mucus pattern suggests ovulation occurred ~${d} days ago.`);
    }
  }
  return null;
}

function highOpk(opks: Dated[]): OvulationPrediction | null {
  const newest = opks[0];
  if (!newest || newest.day.opk !== "high" || newest.ago > 1) return null;
  return detected("low", "basic-opk-high", 1, "pre-ovulation", "High OPK detected. Ovulation may occur within 1-2 days.");
}

function cycleBased(cycleDay: number, length: number): OvulationPrediction {
  const m = length - 14;
  const u = m - cycleDay;
  const start = Math.max(1, m - 5);
  const end = Math.min(length, m + 1);
  if (cycleDay < start) {
    return { predictedDay: m, confidence: "low", method: "cycle-based", fertileWindowStart: start, fertileWindowEnd: m + 1, daysUntilOvulation: u, status: "pre-ovulation", message: `Too early in cycle for ovulation. Estimated ovulation in ${u} days.` };
  }
  if (cycleDay > end) {
    return { ...NO_WINDOW, predictedDay: m, confidence: "low", method: "cycle-based", daysUntilOvulation: null, status: "post-ovulation", message: "Likely past ovulation for this cycle. Period may be due soon." };
  }
  // Inside the window counts as inside for any cycle length (a short cycle has no day 5 ≤ c ≤ L − 5 in it).
  return {
    predictedDay: m,
    confidence: "medium",
    method: "cycle-based",
    fertileWindowStart: start,
    fertileWindowEnd: end,
    daysUntilOvulation: u,
    status: u > 0 ? "pre-ovulation" : "post-ovulation",
    message: u > 0 ? `Estimated ovulation in ${u} days (cycle day ${m})` : `Estimated ovulation was ${Math.abs(u)} days ago`,
  };
}

export function estimateOvulation(entries: readonly SignDay[], lmpDate: string | null | undefined, cycleLength = 28, now: Date = new Date()): OvulationPrediction {
  try {
    const cycleDay = lmpDate ? daysAgo(lmpDate, now) + 1 : null;
    const dated = entries
      .map((day) => ({ day, ago: daysAgo(day.date, now) }))
      .filter((d) => Number.isFinite(d.ago) && d.ago >= 0)
      .sort((a, b) => a.ago - b.ago);
    const recent = dated.filter((d) => d.ago <= 7);
    const cycleWindow = cycleDay ?? cycleLength + 5;
    const withBbt = dated.filter((d) => d.ago <= cycleWindow && typeof d.day.bbt === "number");
    const opks = recent.filter((d) => typeof d.day.opk === "string" && d.day.opk !== "" && d.day.opk !== "negative");
    const fluids = recent.filter((d) => typeof d.day.cervicalFluid === "string" && d.day.cervicalFluid !== "");
    const fernings = recent.filter((d) => typeof d.day.ferning === "string" && d.day.ferning !== "none");
    const found = bbtShift(withBbt) ?? opkPeak(opks, fluids, fernings) ?? mucusPattern(fluids) ?? highOpk(opks);
    if (found) return found;
    if (cycleDay === null) {
      return { ...NO_WINDOW, confidence: "low", method: "insufficient-data", daysUntilOvulation: null, status: "unknown", message: "No recent OPK data and no cycle start date. Keep tracking!" };
    }
    return cycleBased(cycleDay, cycleLength);
  } catch {
    return { ...NO_WINDOW, confidence: "low", method: "error", daysUntilOvulation: null, status: "unknown", message: "Error calculating prediction. Please try again." };
  }
}
