import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { exportAllData, importData } from "@/lib/backup/exportImport";
import { getSpecificData } from "@/lib/daily-data";
import { diabetesAnalytics, glucoseBand, periodOfHour, readingInMemory, storedReading } from "./diabetes-log";
import { inWindow } from "./entry-log";
import { TRACKERS } from "./registry";
import { trackerStore, type TrackerEntry } from "./storage";

const reading = (n: number, fields: Record<string, unknown>): TrackerEntry =>
  readingInMemory({ id: `diabetes-${n}`, date: "", entry_date: "2024-05-10", entry_time: "08:00", tags: [], created_at: "2024-05-10T08:00:00.000Z", ...fields });

describe("glucose readings", () => {
  it.each([
    [69, "low"],
    [69.9, "low"],
    [70, "inRange"],
    [180, "inRange"],
    [180.1, "high"],
    [181, "high"],
  ])("%s mg/dL is %s", (value, band) => expect(glucoseBand(value)).toBe(band));

  it.each([
    [0, "overnight"], [5, "overnight"], [6, "morning"], [10, "morning"], [11, "midday"], [13, "midday"],
    [14, "afternoon"], [17, "afternoon"], [18, "evening"], [21, "evening"], [22, "late"], [23, "late"],
  ])("hour %s falls in the %s period", (hour, id) => expect(periodOfHour(hour)?.id).toBe(id));

  it("an edit keeps the id, created_at and the moment the reading was taken; quick and typed tags are stored together", () => {
    const created = new Date(2024, 4, 10, 7, 45);
    const first = storedReading({ id: "diabetes-1", date: "2024-05-10", blood_glucose: 140, quickTags: ["before-meal"], tags: ["clinic"] }, null, created);
    expect(first).toMatchObject({ entry_date: "2024-05-10", entry_time: "07:45", user_id: "default", created_at: created.toISOString(), tags: ["before-meal", "clinic"] });
    expect(first).not.toHaveProperty("quickTags");
    const loaded = readingInMemory(first);
    expect(loaded).toMatchObject({ quickTags: ["before-meal"], tags: ["clinic"] });
    const edited = storedReading({ ...loaded, blood_glucose: 150 }, loaded, new Date(2024, 4, 10, 21, 5));
    expect(edited).toMatchObject({ id: "diabetes-1", entry_time: "07:45", created_at: created.toISOString(), blood_glucose: 150 });
    expect(edited).not.toHaveProperty("timestamp");
  });
});

describe("diabetes analytics", () => {
  it("four readings give the third smallest as median, and insulin without a type counts as Unknown", () => {
    const entries = [100, 60, 200, 150].map((v, i) => reading(i, { blood_glucose: v, entry_time: `${8 + i}:00` }));
    entries.push(reading(9, { insulin_amount: 4 }), reading(10, { insulin_amount: 2, insulin_type: "rapid-acting" }), reading(11, { carbs: 45 }));
    const a = diabetesAnalytics(entries, 30);
    expect(a).toMatchObject({ readings: 4, median: 150, min: 60, max: 200, average: 127.5, percent: { low: 25, inRange: 50, high: 25 } });
    expect(a.insulin).toEqual({ total: 6, average: 3, doses: 2, byType: [["Unknown", 1], ["rapid-acting", 1]] });
    expect(a.carbs).toEqual({ total: 45, average: 45, meals: 1 });
    expect(a.insights).toEqual([
      "You logged 7 diabetes entries in the last 30 days.",
      "⚠️ 25% of readings are low (<70) - watch for hypos.",
      "Your average blood glucose is 127.5 mg/dL.",
    ]);
  });

  it("one reading gives three trend bins with the reading in the first; all time names itself", () => {
    const a = diabetesAnalytics([reading(1, { blood_glucose: 120 })], null);
    expect(a.trend).toEqual([{ average: 120, count: 1 }, { average: 0, count: 0 }, { average: 0, count: 0 }]);
    expect(a.insights).toEqual(["You logged 1 diabetes entries (all time).", "✅ Great work! 100% time in range.", "Your average blood glucose is 120 mg/dL."]);
  });

  it.each([
    [7, 7, true],
    [7, 8, false],
    [30, 30, true],
    [null, 4000, true],
  ])("a %s-day window holds a reading of %s days ago: %s", (window, ago, inside) => {
    const now = new Date(2024, 5, 30, 12);
    const day = new Date(2024, 5, 30 - ago);
    const date = `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, "0")}-${String(day.getDate()).padStart(2, "0")}`;
    expect(inWindow([reading(1, { entry_date: date })], window, now)).toHaveLength(inside ? 1 : 0);
  });
});

describe("diabetes days", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });

  it("hold one row for two readings; deleting the last removes the row and an older synced copy does not bring it back", async () => {
    const store = trackerStore(TRACKERS.diabetes);
    const a = storedReading({ id: "diabetes-1", date: "2024-05-10", blood_glucose: 90 }, null, new Date(2024, 4, 10, 8));
    const b = storedReading({ id: "diabetes-2", date: "2024-05-10", blood_glucose: 190 }, null, new Date(2024, 4, 10, 12));
    await store.create(a);
    await store.create(b);
    expect((await getSpecificData("2024-05-10", "health", "diabetes"))?.content).toEqual([a, b]);
    const olderCopy = await exportAllData();

    await store.remove(a);
    await store.remove(b);
    expect(await getSpecificData("2024-05-10", "health", "diabetes")).toBeUndefined();
    await importData(olderCopy, { mode: "sync" });
    expect(await getSpecificData("2024-05-10", "health", "diabetes")).toBeUndefined();
  });
});
