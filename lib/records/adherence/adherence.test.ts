import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/lib/testing/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { saveData } from "@/lib/daily-data";
import type { Medication } from "@/lib/records/medications";
import {
  adherenceDayOf,
  doseBucket,
  groupByBucket,
  loadAdherenceDays,
  medsOfDay,
  parseAdherenceDay,
  readTakenMap,
  saveAdherenceDay,
  slotsOfDay,
  summarizeAdherence,
  takenSummary,
  tickClock,
  tickStamp,
  writeTakenMap,
} from "@/lib/records/adherence";

describe("dose buckets", () => {
  it.each([
    ["8:00 AM", "morning"],
    ["12:30 PM", "afternoon"],
    ["5:00 PM", "evening"],
    ["9:00 PM", "bedtime"],
    ["11:00 PM", "bedtime"],
    ["12:00 AM", "morning"],
    ["with breakfast", "morning"],
    ["QHS", "bedtime"],
    ["after lunch", "afternoon"],
    ["with dinner", "evening"],
    ["around 7pm", "evening"],
    ["as needed", "anytime"],
    ["", "anytime"],
  ])("%s → %s", (time, bucket) => expect(doseBucket(time)).toBe(bucket));
});

const med = (fields: Partial<Medication>): Medication => ({ id: "m1", brandName: "Keppra", dailyMaintain: true, ...fields });

describe("the checklist of a day", () => {
  it("lists a medication per dose time, grouped by bucket, and none outside its start and stop dates", () => {
    const meds = [
      med({ reminderTimes: ["8:00 AM", "9:00 PM"] }),
      med({ id: "later", dateStarted: "2026-03-02" }),
      med({ id: "stopped", dateStopped: "2026-02-28", time: "with lunch" }),
      med({ id: "off", dailyMaintain: false }),
      med({ id: "inactive", active: false }),
    ];
    const slots = slotsOfDay(meds, "2026-03-01");
    expect(slots.map((s) => [s.key, s.bucket])).toEqual([
      ["m1@8:00 AM", "morning"],
      ["m1@9:00 PM", "bedtime"],
    ]);
    expect(groupByBucket(slots).map((g) => g.bucket.label)).toEqual(["🌅 Morning", "🌙 Bedtime"]);
    expect(medsOfDay(meds, "2026-02-28").map((m) => m.id)).toEqual(["m1", "stopped"]);
    expect(medsOfDay(meds, "2026-03-02").map((m) => m.id)).toEqual(["m1", "later"]);
  });

  it("counts two daily times with one ticked as 1 of 2, and writes both as expected", () => {
    const slots = slotsOfDay([med({ dose: "500mg", reminderTimes: ["8:00 AM", "8:00 PM"] })], "2026-03-01");
    const taken = { "m1@8:00 AM": "2026-03-01T08:05:00.000Z" };
    expect(takenSummary(Object.keys(taken).length, slots.length, true)).toBe("1 of 2 taken today");
    expect(takenSummary(2, 2, false)).toBe("All 2 taken this day — nice.");
    expect(adherenceDayOf("2026-03-01", slots, taken)).toEqual({
      date: "2026-03-01",
      expected: [
        { id: "m1@8:00 AM", name: "Keppra", dose: "500mg", time: "8:00 AM" },
        { id: "m1@8:00 PM", name: "Keppra", dose: "500mg", time: "8:00 PM" },
      ],
      taken,
    });
  });
});

describe("adherence summary", () => {
  const day = (date: string, taken: string[]) => ({
    date,
    expected: [
      { id: "m1@8:00 AM", name: "Keppra" },
      { id: "m1@8:00 PM", name: date === "2026-03-30" ? "Keppra XR" : "Keppra" },
    ],
    taken: Object.fromEntries(taken.map((k) => [k, ""])),
  });

  it("rates each slot over 30 days, lowest first, with its missed dates", () => {
    const days = Array.from({ length: 30 }, (_, i) => {
      const date = `2026-03-${String(i + 1).padStart(2, "0")}`;
      return day(date, i % 3 === 0 ? ["m1@8:00 AM"] : ["m1@8:00 AM", "m1@8:00 PM"]);
    });
    const summary = summarizeAdherence(days);
    expect(summary.loggedDays).toBe(30);
    expect(summary.perMed.map((s) => [s.id, s.name, s.takenDays, s.expectedDays, Math.round(s.rate * 100)])).toEqual([
      ["m1@8:00 PM", "Keppra XR", 20, 30, 67],
      ["m1@8:00 AM", "Keppra", 30, 30, 100],
    ]);
    expect(summary.perMed[0].missedDates.slice(0, 2)).toEqual(["2026-03-01", "2026-03-04"]);
    expect(Math.round(summary.overallRate * 100)).toBe(83);
    expect(summarizeAdherence([])).toEqual({ perMed: [], overallRate: 0, loggedDays: 0 });
  });

  it.each([
    ["a list for taken", { date: "d", expected: [], taken: [] }],
    ["no expected list", { date: "d", expected: {}, taken: {} }],
    ["text that is not JSON", "{"],
  ])("rejects a stored day with %s", (_name, content) => expect(parseAdherenceDay(content)).toBeUndefined());
});

describe("adherence storage", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });
  afterEach(() => vi.useRealTimers());

  it("keeps the taken map per profile and day, and reads the older list form", () => {
    writeTakenMap("2026-03-01", { a: "2026-03-01T08:00:00.000Z" });
    expect(readTakenMap("2026-03-01")).toEqual({ a: "2026-03-01T08:00:00.000Z" });
    const keys = Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i));
    expect(keys.some((key) => key?.startsWith("quorv-pref:") && key.endsWith(":med-taken-2026-03-01"))).toBe(true);
    localStorage.setItem("med-taken-2026-02-01", JSON.stringify(["a", "b"]));
    expect(readTakenMap("2026-02-01")).toEqual({ a: "", b: "" });
  });

  it("reads back the days of a range, skipping rows that do not parse", async () => {
    await saveAdherenceDay({ date: "2026-03-01", expected: [{ id: "a", name: "A" }], taken: { a: "" } });
    await saveData("2026-03-02", "tracker", "medication-adherence", { expected: "broken" });
    await saveAdherenceDay({ date: "2026-04-01", expected: [], taken: {} });
    const days = await loadAdherenceDays("2026-03-01", "2026-03-31");
    expect(days.map((d) => d.date)).toEqual(["2026-03-01"]);
  });
});

describe("tick stamps", () => {
  const zone = process.env.TZ;
  afterEach(() => {
    process.env.TZ = zone;
  });

  it("stores a past day's tick as that day's local noon, which stays on its day east of UTC+12", () => {
    process.env.TZ = "Pacific/Kiritimati";
    const stamp = tickStamp("2026-12-15", "2026-12-16");
    expect(stamp).toBe("2026-12-15T12:00:00");
    expect(tickClock(stamp)).toBe("12:00 PM");
  });

  it("stores today's tick as the moment, and reads older UTC ticks as before", () => {
    process.env.TZ = "America/New_York";
    const now = new Date(Date.UTC(2026, 11, 16, 14, 5));
    expect(tickStamp("2026-12-16", "2026-12-16", now)).toBe("2026-12-16T14:05:00.000Z");
    expect(tickClock("2026-12-15T17:00:00.000Z")).toBe("12:00 PM");
    expect(tickClock("")).toBe("");
  });
});
