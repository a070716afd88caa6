import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { getSpecificData, saveData } from "@/lib/daily-data";
import { energyAnalytics, energyDayOf, newEnergyDay, pemRisk, remainingSpoons, withActivity, withBudget, withoutActivity, type EnergyDay } from "./energy-log";
import { changeEnergyDay, loadEnergyDay } from "./energy-store";

describe("pemRisk", () => {
  it.each([
    [0, 0, "danger"],
    [3, 0, "danger"],
    [7.4, 10, "safe"],
    [7.5, 10, "caution"],
    [9, 10, "warning"],
    [10, 10, "danger"],
    [12, 10, "danger"],
  ])("spent %s of %s is %s", (spent, budget, level) => {
    expect(pemRisk(spent, budget)).toBe(level);
  });
});

describe("the day's spoons", () => {
  it("spends, restores and takes a removed log back out of its own total", () => {
    const now = (n: number) => new Date(Date.UTC(2024, 4, 1, 9, n));
    let day = withBudget(newEnergyDay("2024-05-01"), 8);
    day = withActivity(day, { activityId: "shower", activityName: "Shower/Bath", spoonCost: 3, notes: "cold" }, now(1));
    day = withActivity(day, { activityId: "rest-nap", activityName: "Nap", spoonCost: -3 }, now(2));
    day = withActivity(day, { activityId: "custom", activityName: "Garden", spoonCost: 4 }, now(3));
    expect([day.totalSpent, day.totalRestored, remainingSpoons(day)]).toEqual([7, 3, 4]);
    expect(pemRisk(day.totalSpent, day.morningSpoons)).toBe("caution");
    expect(day.activities[0]).toMatchObject({ id: `activity-${now(1).getTime()}`, notes: "cold" });
    day = withoutActivity(day, `activity-${now(2).getTime()}`);
    expect([day.totalSpent, day.totalRestored]).toEqual([7, 0]);
    day = withoutActivity(day, `activity-${now(1).getTime()}`);
    expect([day.totalSpent, day.totalRestored, day.activities.length]).toEqual([4, 0, 1]);
  });

  it("reads JSON text, and starts afresh without a budget field", () => {
    expect(energyDayOf(JSON.stringify({ morningSpoons: 6, activities: [] }), "2024-05-01")).toMatchObject({ morningSpoons: 6, totalSpent: 0, tags: [] });
    expect(energyDayOf({ activities: [] }, "2024-05-01")).toBeNull();
    expect(energyDayOf("{broken", "2024-05-01")).toBeNull();
  });
});

describe("energy rows", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });

  it("keeps the fields the page has no input for through every save", async () => {
    const stored = { date: "2024-05-01", morningSpoons: 6, morningNotes: "slow start", activities: [{ odd: true }], restPeriods: [{ at: "noon" }], totalSpent: 0, totalRestored: 0, endOfDayEnergy: 3, endOfDayNotes: "ok", tags: ["flare"] };
    await saveData("2024-05-01", "tracker", "energy", stored, ["flare"]);
    await changeEnergyDay("2024-05-01", (d) => withActivity(withBudget(d, 8), { activityId: "dishes", activityName: "Dishes", spoonCost: 2 }));
    const row = await getSpecificData("2024-05-01", "tracker", "energy");
    expect(row?.content).toMatchObject({ morningSpoons: 8, morningNotes: "slow start", restPeriods: [{ at: "noon" }], endOfDayEnergy: 3, endOfDayNotes: "ok", tags: ["flare"], totalSpent: 2 });
    expect((row?.content as EnergyDay).activities).toHaveLength(2);
    expect(row?.tags).toEqual(["flare"]);
    expect((await loadEnergyDay("2024-05-01")).morningSpoons).toBe(8);
  });
});

const day = (date: string, morningSpoons: number, totalSpent: number, extra: Partial<EnergyDay> = {}): EnergyDay => ({ ...newEnergyDay(date), morningSpoons, totalSpent, ...extra });

describe("energy analytics", () => {
  it("takes the smallest of the most common budgets and leaves out unbudgeted and NOPE days", () => {
    const a = energyAnalytics([day("2024-05-01", 4, 2), day("2024-05-02", 6, 7), day("2024-05-03", 4, 5), day("2024-05-04", 6, 1), day("2024-05-05", 0, 3), day("2024-05-06", 9, 1, { tags: ["NOPE"] })]);
    expect(a.commonBudget).toEqual({ budget: 4, days: 2 });
    expect([a.days, a.excluded, a.within, a.over, a.successRate]).toEqual([4, 1, 2, 2, 50]);
    expect(a.risk).toEqual({ safe: 2, caution: 0, warning: 0, danger: 2 });
  });

  it.each([
    ["one day", [day("2024-05-01", 6, 1)], 0, 0],
    // Newest first: [05-03] is the newer part, [05-02, 05-01] the older one, which takes the odd day.
    ["three days", [day("2024-05-01", 4, 5), day("2024-05-02", 6, 1), day("2024-05-03", 8, 1)], 3, 50],
    ["four days", [day("2024-05-01", 2, 3), day("2024-05-02", 4, 1), day("2024-05-03", 6, 1), day("2024-05-04", 8, 9)], 4, 0],
  ])("splits %s at half rounded down for the trends", (_case, days, budgetTrend, pacingTrend) => {
    const a = energyAnalytics(days);
    expect(a.budgetTrend).toBe(budgetTrend);
    expect(a.pacingTrend).toBeCloseTo(pacingTrend);
  });
});
