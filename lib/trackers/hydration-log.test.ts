import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { closeProfileDb } from "@/lib/store";
import { exportAllData, importData } from "@/lib/backup/exportImport";
import { DRINK_KINDS, RECENT_DRINKS_KEY, RECENT_DRINKS_LIMIT, drinkLabel, drinkName, effectiveOunces, goalOn, hydrationAnalytics, kindOfLabel, loadGoals, saveGoal, storedDrink } from "./hydration-log";
import { readRecent, rememberRecent } from "./recent";
import { TRACKERS } from "./registry";
import { trackerStore, type TrackerEntry } from "./storage";

const drink = (n: number, date: string, drinkType: string, amount: number): TrackerEntry => ({ id: `hydration-${n}`, date, drinkType, amount, time: "09:00", tags: [] });

describe("drinks", () => {
  it.each([
    ["coffee", 12, 10.2],
    ["coconut-water", 16, 17.6],
    ["water", 8, 8],
    ["unlisted", 10, 10],
  ])("%s at %s oz hydrates %s oz", (kind, oz, effective) => expect(effectiveOunces(drink(1, "2024-05-01", kind, oz))).toBeCloseTo(effective));

  it("reads a kind without its emoji", () => {
    expect(drinkName("soda-regular")).toBe("Soda (regular)");
    expect(drinkName("sparkling-water")).toBe("Sparkling Water");
  });

  it("a 64 oz goal over days at 70, (none), 80 oz and then 40 oz gives a best streak of 2", () => {
    const a = hydrationAnalytics(
      [drink(1, "2024-05-01", "water", 40), drink(2, "2024-05-01", "water", 30), drink(3, "2024-05-03", "water", 48), drink(4, "2024-05-03", "water", 32), drink(5, "2024-05-04", "water", 40)],
      () => 64,
    );
    expect(a).toMatchObject({ daysTracked: 3, bestStreak: 2, goalAchievement: 67, average: 63, drinks: 5 });
    expect(a.kinds).toEqual([{ kind: "water", ounces: 190, percent: 100 }]);
  });

  it("keep createdAt and their own time on an edit", () => {
    const first = storedDrink({ id: "hydration-1", date: "2024-05-01", timestamp: new Date(2024, 4, 1, 7, 30).toISOString(), amount: 8 }, null, new Date(2024, 4, 1, 7, 31));
    expect(first).toMatchObject({ time: "07:30", drinkType: "water", notes: "", tags: [] });
    const edited = storedDrink({ ...first, amount: 12 }, first, new Date(2024, 4, 2));
    expect(edited.createdAt).toBe(first.createdAt);
  });
});

describe("recent drinks", () => {
  it("keep the eight newest kinds by label, and each label leads back to its kind", async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
    for (const [kind] of DRINK_KINDS.slice(0, 9)) rememberRecent(RECENT_DRINKS_KEY, [drinkLabel(kind)], RECENT_DRINKS_LIMIT, readRecent(RECENT_DRINKS_KEY, ""));
    rememberRecent(RECENT_DRINKS_KEY, [drinkLabel("coffee")], RECENT_DRINKS_LIMIT, readRecent(RECENT_DRINKS_KEY, ""));
    const recent = readRecent(RECENT_DRINKS_KEY, "");
    expect(recent).toHaveLength(8);
    expect(recent.slice(0, 2)).toEqual(["☕ Coffee", "⚡ Sports Drink"]);
    expect(recent).not.toContain("💧 Water");
    expect(recent.map(kindOfLabel)).not.toContain(null);
    expect(kindOfLabel("🍹 Not a kind")).toBeNull();
  });
});

describe("hydration rows", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });

  it("a goal set on one day carries over to the later days until changed", async () => {
    await saveGoal("2024-05-01", { targetAmount: 80, reminderInterval: 1 });
    await saveGoal("2024-05-05", { targetAmount: 48, reminderInterval: 2 });
    const goals = await loadGoals("2024-05-10");
    expect(goalOn(goals, "2024-04-30").targetAmount).toBe(64);
    expect(goalOn(goals, "2024-05-01").targetAmount).toBe(80);
    expect(goalOn(goals, "2024-05-04").targetAmount).toBe(80);
    expect(goalOn(goals, "2024-05-09").targetAmount).toBe(48);
  });

  it("a deleted drink is gone from a paired device after a sync merge", async () => {
    const store = trackerStore(TRACKERS.hydration);
    const d = storedDrink(drink(1700000000000, "2024-05-01", "water", 8), null, new Date(2024, 4, 1, 9));
    await store.create(d);
    const before = await exportAllData();
    // The paired device holds the drink too.
    closeProfileDb();
    clearSessionKey();
    await unlockProfile("8765");
    await importData(before, { mode: "sync" });
    expect(await trackerStore(TRACKERS.hydration).listRange("2024-05-01", "2024-05-01")).toHaveLength(1);
    // Back on the first device the drink is deleted; its snapshot reaches the peer.
    closeProfileDb();
    clearSessionKey();
    await unlockProfile("4321");
    await store.remove(d);
    const after = await exportAllData();
    closeProfileDb();
    clearSessionKey();
    await unlockProfile("8765");
    await importData(after, { mode: "sync" });
    expect(await trackerStore(TRACKERS.hydration).listRange("2024-05-01", "2024-05-01")).toEqual([]);
  });
});
