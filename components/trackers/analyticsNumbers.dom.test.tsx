// @vitest-environment happy-dom
// Averages and rates are written with one decimal, as the pages promise ("avg 3.0/10", "+3.0", "2.0/wk").
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import { formatLocalDate } from "@/lib/store";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { CardiacAnalytics } from "./cardiac/CardiacAnalytics";
import { HeadPainAnalytics } from "./head-pain/HeadPainAnalytics";
import { PainAnalytics } from "./pain/PainAnalytics";

afterEach(cleanup);

const today = formatLocalDate();
const entry = (id: string, fields: Partial<TrackerEntry>): TrackerEntry => ({ id, date: today, timestamp: new Date().toISOString(), ...fields });

describe("analytics numbers", () => {
  it("writes the pain frequency and a trigger's mean level with one decimal", () => {
    const entries = [entry("a", { painLevel: 3, triggers: ["stairs"] }), entry("b", { painLevel: 3, triggers: ["stairs"] })];
    render(<PainAnalytics entries={entries} window={7} />);
    expect(screen.getByText("2.0/wk")).toBeTruthy();
    expect(screen.getByText(/2 logs · avg 3\.0\/10/)).toBeTruthy();
  });

  it("writes the head-pain flare average with its sign and one decimal", () => {
    const entries = [entry("a", { painIntensity: 7, baselineHeadachePain: 4 }), entry("b", { painIntensity: 6, baselineHeadachePain: 3 })];
    render(<HeadPainAnalytics entries={entries} window={30} />);
    expect(screen.getByText(/^Average \+3\.0 above your typical-headache-day baseline/)).toBeTruthy();
  });

  it("writes the cardiac trigger mean, sleep before and fainting time with one decimal", () => {
    const entries = [
      entry("a", { symptomSeverity: 3, triggers: ["heat"], hoursOfSleepLastNight: 7, locOccurred: true, locDurationMin: 2 }),
      entry("b", { symptomSeverity: 3, triggers: ["heat"], hoursOfSleepLastNight: 7 }),
    ];
    render(<CardiacAnalytics entries={entries} />);
    expect(screen.getByText(/2 logs · avg 3\.0\/10/)).toBeTruthy();
    expect(screen.getByText("7.0 hr")).toBeTruthy();
    expect(screen.getByText("2.0 min")).toBeTruthy();
  });
});
