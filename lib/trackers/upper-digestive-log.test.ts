import { describe, expect, it } from "vitest";
import type { TrackerEntry } from "./storage";
import {
  episodeTrend,
  hourOf,
  missingSymptom,
  severityBand,
  severityNumber,
  storedEntry,
  upperDigestiveAnalytics,
  windowEntries,
  withTimestamp,
} from "./upper-digestive-log";

const NOW = new Date(2024, 5, 30, 15, 0);
const daysAgo = (n: number) => {
  const d = new Date(2024, 5, 30 - n);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
};
let n = 0;
const entry = (ago: number, fields: Record<string, unknown> = {}): TrackerEntry =>
  withTimestamp({ id: `upper-digestive-${++n}`, date: daysAgo(ago), time: "10:00", symptoms: ["nausea"], triggers: [], treatments: [], ...fields });

describe("upper digestive severity", () => {
  it.each([
    ["mild", 3],
    ["moderate", 5],
    ["severe", 8],
    ["extreme", 10],
    [7, 7],
    ["6", 6],
    ["", 0],
    [undefined, 0],
  ])("%s reads as %s", (value, expected) => expect(severityNumber(value)).toBe(expected));

  it.each([
    [0, "unrated"],
    [3, "mild"],
    [3.5, "moderate"],
    [6, "moderate"],
    [6.5, "severe"],
    [10, "severe"],
  ])("%s is in the %s band", (value, band) => expect(severityBand(value)).toBe(band));
});

describe("upper digestive entries", () => {
  it("store their own time, keep createdAt on an edit and an unchosen severity as empty text", () => {
    const first = storedEntry({ id: "upper-digestive-1", date: "2024-06-30", timestamp: new Date(2024, 5, 30, 8, 5).toISOString(), symptoms: ["nausea"] }, null, NOW);
    expect(first).not.toHaveProperty("timestamp");
    expect(first).toMatchObject({ time: "08:05", severity: "", createdAt: NOW.toISOString(), updatedAt: NOW.toISOString() });
    const later = new Date(2024, 5, 30, 16, 0);
    const edited = storedEntry({ ...withTimestamp(first), severity: "severe" }, first, later);
    expect(edited).toMatchObject({ time: "08:05", severity: "severe", createdAt: NOW.toISOString(), updatedAt: later.toISOString() });
  });

  it("an older numeric severity survives an edit that leaves the select empty", () => {
    const old: TrackerEntry = { id: "upper-digestive-9", date: "2024-06-01", severity: 6, symptoms: ["nausea"] };
    expect(storedEntry({ ...withTimestamp(old), severity: undefined }, old, NOW).severity).toBe(6);
  });

  it("need a symptom before they are saved", () => {
    expect(missingSymptom({ symptoms: [] })).toEqual({ title: "Missing Information", description: "Please select at least one symptom." });
    expect(missingSymptom({ symptoms: ["burping"] })).toBeNull();
  });

  it.each([
    [{ time: "9:30" }, 9],
    [{ time: "23:59" }, 23],
    [{ time: "later", createdAt: new Date(2024, 5, 1, 14, 10).toISOString() }, 14],
    [{ date: "2024-06-01" }, 0],
  ])("%o is logged at hour %s", (fields, hour) => expect(hourOf({ id: "x", date: "2024-06-01", ...fields })).toBe(hour));
});

describe("upper digestive analytics", () => {
  it.each([
    [7, 6, true],
    [7, 7, false],
    [null, 1824, true],
    [null, 1825, false],
  ])("a %s-day window holds an entry of %s days ago: %s", (window, ago, inside) => {
    expect(windowEntries([entry(ago)], window, NOW)).toHaveLength(inside ? 1 : 0);
  });

  it("all time spreads the frequency over the days since the oldest entry", () => {
    const entries = [entry(70), ...Array.from({ length: 9 }, (_, i) => entry(i))];
    expect(upperDigestiveAnalytics(entries, null, NOW).perWeek).toBe(1);
  });

  it("three entries never trend; eight in the newer half trend up", () => {
    expect(episodeTrend([entry(1), entry(1), entry(1)], 90, NOW).direction).toBe("flat");
    expect(episodeTrend(Array.from({ length: 8 }, () => entry(2)), 90, NOW).direction).toBe("up");
    expect(episodeTrend([entry(80), entry(80), entry(80), entry(80), entry(2)], 90, NOW).direction).toBe("down");
  });

  it("a trigger named once is ranked but makes no pattern", () => {
    const a = upperDigestiveAnalytics([entry(1, { triggers: ["Dairy"] }), entry(2)], 30, NOW);
    expect(a.triggers).toEqual([{ label: "Dairy", count: 1 }]);
    expect(a.patterns).toEqual([]);
  });

  it("one older numeric 7 raises the high-severity insight; the pattern, busiest period and trend follow", () => {
    const entries = [
      entry(1, { severity: 7, triggers: ["Stress"], symptoms: ["acid_reflux"] }),
      entry(2, { triggers: ["Stress"], symptoms: ["acid_reflux", "nausea"] }),
      entry(3, { time: "20:00" }),
      entry(4),
    ];
    const a = upperDigestiveAnalytics(entries, 30, NOW);
    expect(a).toMatchObject({ average: 7, peak: 7 });
    expect(a.bands).toEqual([{ band: "severe", count: 1 }, { band: "unrated", count: 3 }]);
    expect(a.insights.map((i) => i.text)).toEqual([
      "Average severity is high (7/10) — worth raising with your provider.",
      '"Stress" was followed by acid reflux 100% of the time.',
      "Most episodes happen during 🌅 Morning.",
      "Episodes are trending up over this window.",
    ]);
  });
});
