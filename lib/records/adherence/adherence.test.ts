import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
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
  allTicked,
  carryOverDeviceTicks,
  loadDoseTicks,
  saveAdherenceDay,
  slotsOfDay,
  summarizeAdherence,
  takenSummary,
  tickClock,
  takenMapOf,
  tickStamp,
  withDose,
} from "@/lib/records/adherence";
import { setPref } from "@/lib/prefs";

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
      entries: [{ id: "m1@8:00 AM", takenAt: "2026-03-01T08:05:00.000Z", updatedAt: "2026-03-01T08:05:00.000Z" }],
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

  it("counts today's dose that is not due yet neither as expected nor as missed, and one taken early as taken", () => {
    const expected = [
      { id: "m1@8:00 AM", name: "Keppra", time: "8:00 AM" },
      { id: "m1@8:00 PM", name: "Keppra", time: "8:00 PM" },
      { id: "m2", name: "Zinc", time: "with dinner" },
    ];
    const today = { date: "2026-03-01", expected, taken: { "m1@8:00 AM": "" } };
    const at = (hour: number) => summarizeAdherence([today], new Date(2026, 2, 1, hour));
    expect(at(9).perMed.map((s) => [s.id, s.takenDays, s.expectedDays])).toEqual([
      ["m2", 0, 1],
      ["m1@8:00 AM", 1, 1],
    ]);
    expect(at(21).perMed.find((s) => s.id === "m1@8:00 PM")?.missedDates).toEqual(["2026-03-01"]);
    const early = summarizeAdherence([{ ...today, taken: { "m1@8:00 PM": "" } }], new Date(2026, 2, 1, 9));
    expect(early.perMed.find((s) => s.id === "m1@8:00 PM")?.takenDays).toBe(1);
    // A past day's evening dose untaken is missed whatever the hour now.
    expect(summarizeAdherence([today], new Date(2026, 2, 2, 9)).perMed.find((s) => s.id === "m1@8:00 PM")?.missedDates).toEqual(["2026-03-01"]);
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

  it("carries this device's older ticks into the days' records once, keeping ticks a record already holds", async () => {
    const meds = [med({ reminderTimes: ["8:00 AM", "8:00 PM"] })];
    const slots = slotsOfDay(meds, "2026-03-01");
    // The record already holds the morning dose (ticked on the other device at 08:05).
    const morning = { id: "m1@8:00 AM", takenAt: "2026-03-01T08:05:00.000Z", updatedAt: "2026-03-01T08:05:00.000Z" };
    await saveAdherenceDay(adherenceDayOf("2026-03-01", slots, [morning]));
    setPref("med-taken-2026-03-01", JSON.stringify({ "m1@8:00 AM": "2026-03-01T09:00:00.000Z", "m1@8:00 PM": "2026-03-01T20:10:00.000Z" }));
    // An older unscoped list, on a day with no record at all.
    localStorage.setItem("med-taken-2026-02-01", JSON.stringify(["m1@8:00 AM"]));

    await carryOverDeviceTicks(meds);
    expect(takenMapOf(await loadDoseTicks("2026-03-01"))).toEqual({ "m1@8:00 AM": "2026-03-01T08:05:00.000Z", "m1@8:00 PM": "2026-03-01T20:10:00.000Z" });
    const february = await loadAdherenceDays("2026-02-01", "2026-02-01");
    expect(february.map((d) => [d.expected.map((e) => e.id), d.taken])).toEqual([[["m1@8:00 AM", "m1@8:00 PM"], { "m1@8:00 AM": "" }]]);
    const left = Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i)).filter((key) => key?.includes("med-taken-"));
    expect(left).toEqual([]);

    // Once: an untick after the carry-over stays unticked.
    await saveAdherenceDay(adherenceDayOf("2026-03-01", slots, [morning]));
    await carryOverDeviceTicks(meds);
    expect(Object.keys(takenMapOf(await loadDoseTicks("2026-03-01")))).toEqual(["m1@8:00 AM"]);
  });

  it("reads the ticks from the day's entries, which a merge of two devices' copies joins, over a map that holds one side's", async () => {
    await saveData("2026-03-01", "tracker", "medication-adherence", {
      date: "2026-03-01",
      expected: [{ id: "a", name: "A" }, { id: "b", name: "B" }],
      taken: { a: "2026-03-01T08:00:00.000Z" },
      entries: [
        { id: "a", takenAt: "2026-03-01T08:00:00.000Z", updatedAt: "2026-03-01T08:00:00.000Z" },
        { id: "b", takenAt: "2026-03-01T08:02:00.000Z", updatedAt: "2026-03-01T08:02:00.000Z" },
      ],
    });
    expect(takenMapOf(await loadDoseTicks("2026-03-01"))).toEqual({ a: "2026-03-01T08:00:00.000Z", b: "2026-03-01T08:02:00.000Z" });
    const [day] = await loadAdherenceDays("2026-03-01", "2026-03-01");
    expect(summarizeAdherence([day]).overallRate).toBe(1);
  });

  it("unticks and ticks again with a later edit time, so a merge keeps the later tick over an earlier untick", () => {
    const first = withDose([], "a", true, "2026-03-01T08:00:00.000Z", new Date("2026-03-01T08:00:00.000Z"));
    expect(withDose(first, "a", false, "ignored")).toEqual([]);
    // Taking a dose already ticked (on the other device) keeps that tick and its time.
    expect(withDose(first, "a", true, "2026-03-01T08:30:00.000Z")).toEqual(first);
    const again = withDose([], "a", true, "2026-03-01T09:00:00.000Z", new Date("2026-03-01T09:00:00.000Z"));
    expect(again).toEqual([{ id: "a", takenAt: "2026-03-01T09:00:00.000Z", updatedAt: "2026-03-01T09:00:00.000Z" }]);
    expect(allTicked(again, ["a", "b"], "", new Date("2026-03-01T10:00:00.000Z")).map((t) => [t.id, t.takenAt])).toEqual([
      ["a", "2026-03-01T09:00:00.000Z"],
      ["b", ""],
    ]);
  });

  it("reads back the days of a range, skipping rows that do not parse", async () => {
    await saveAdherenceDay(adherenceDayOf("2026-03-01", [], { a: "" }));
    await saveData("2026-03-02", "tracker", "medication-adherence", { expected: "broken" });
    await saveAdherenceDay(adherenceDayOf("2026-04-01", [], {}));
    const days = await loadAdherenceDays("2026-03-01", "2026-03-31");
    expect(days.map((d) => d.date)).toEqual(["2026-03-01"]);
  });
});

describe("tick stamps", () => {
  const zone = process.env.TZ;
  afterEach(() => {
    process.env.TZ = zone;
  });

  it("stores a past day's tick without a time, rather than make one up", () => {
    const stamp = tickStamp("2026-12-15", "2026-12-16");
    expect(stamp).toBe("");
    expect(tickClock(stamp)).toBe("");
  });

  it("stores today's tick as the moment, and reads older UTC ticks as before", () => {
    process.env.TZ = "America/New_York";
    const now = new Date(Date.UTC(2026, 11, 16, 14, 5));
    expect(tickStamp("2026-12-16", "2026-12-16", now)).toBe("2026-12-16T14:05:00.000Z");
    expect(tickClock("2026-12-15T17:00:00.000Z")).toBe("12:00 PM");
    expect(tickClock("")).toBe("");
  });
});
