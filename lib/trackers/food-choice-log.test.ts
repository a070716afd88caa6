import { beforeEach, describe, expect, it } from "vitest";
import { getSpecificData, saveData } from "@/lib/daily-data";
import { getPref, setPref } from "@/lib/prefs";
import { logIn, logOut } from "@/lib/session/login";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { entryFieldsFromForm, emptyForm } from "./forms/schema";
import { DETAILED_FOOD_FORM, QUICK_FOOD_FORM } from "./forms/food-choice";
import { emptyFoodDay, foodAnalytics, foodInsights, inFoodWindow, isExcludedDay, withEntry, type DatedDay, type FoodEntry } from "./food-choice-log";
import { withRecent } from "./recent";
import { addFoodEntry, deleteFoodDay, listFoodDays, loadFoodDay } from "./food-choice-store";

const meal = (fields: Partial<FoodEntry> = {}): FoodEntry => ({ id: "simple-1", timestamp: "2024-05-01T08:00:00Z", tags: [], ...fields });
const day = (date: string, simple: FoodEntry[], detailed: FoodEntry[] = [], tags: string[] = []): DatedDay => ({ ...emptyFoodDay(), date, simpleEntries: simple, detailedEntries: detailed, tags });

describe("recent foods", () => {
  it("moves a food typed again to the front and drops the oldest past twelve", () => {
    const twelve = Array.from({ length: 12 }, (_, i) => `food ${i}`);
    expect(withRecent(twelve, "food 5", 12).slice(0, 2)).toEqual(["food 5", "food 0"]);
    expect(withRecent(twelve, "food 5", 12)).toHaveLength(12);
    const thirteen = withRecent(twelve, "new", 12);
    expect(thirteen).toHaveLength(12);
    expect(thirteen[0]).toBe("new");
    expect(thirteen).not.toContain("food 11");
  });
});

describe("food analytics", () => {
  it("leaves an entry tagged NOPE out of the meals while its day still counts as an eating day", () => {
    const a = foodAnalytics([day("2024-05-01", [meal({ tags: ["NOPE"] })]), day("2024-05-02", [meal({ mealType: "lunch" }), meal({ mealType: "lunch" })])]);
    expect(a).toMatchObject({ days: 2, meals: 2, eatingDays: 2, average: 1, consistency: 100 });
    expect(a.mealTypes).toEqual([["lunch", 2]]);
  });

  it.each([
    [["okay", "okay"], "💜 Eating can be neutral or mixed"],
    [[...Array<string>(9).fill("okay"), "struggled"], "💙 Eating has felt challenging"],
    [["great", "good"], "😊 Your average eating experience is positive!"],
  ])("feelings %j give %s", (moods, insight) => {
    const entries = moods.map((mood, i) => meal({ id: `simple-${i}`, mood }));
    const a = foodAnalytics([day("2024-05-01", entries)]);
    expect(foodInsights(a).some((line) => line.startsWith(insight))).toBe(true);
  });

  it("keeps a day tagged I KNOW out, and a window of 7 days out of the days before it", () => {
    expect(isExcludedDay(day("2024-05-01", [meal()], [], ["I KNOW"]))).toBe(true);
    expect(isExcludedDay(day("2024-05-01", [meal()], [], ["know"]))).toBe(false);
    const now = new Date(2024, 4, 10, 12);
    expect(inFoodWindow([day("2024-05-03", []), day("2024-05-04", [])], 7, now).map((d) => d.date)).toEqual(["2024-05-04"]);
  });

  it("words the figures as the page says them", () => {
    const detailed = ["fruits", "grains", "dairy"].map((g, i) => meal({ id: `detailed-${i}`, mealType: "dinner", foodGroups: [g] }));
    const lines = foodInsights(foodAnalytics([day("2024-05-05", [meal({ mealType: "breakfast" }), meal({ mealType: "breakfast" })], detailed)]));
    expect(lines).toEqual([
      "You tracked 1 days with 5 total meals logged.",
      "🌟 Amazing consistency! You logged food on 100% of tracked days.",
      "🎉 Averaging 5.0 meals per eating day - great nourishment!",
      "🌙 Most tracked meal: Dinner (3 times)",
      "🍎 You've tracked 3 food groups - variety is wonderful!",
      "📅 Most meals logged on Sundays (5 meals)",
    ]);
  });
});

describe("food-choice entries", () => {
  it("store a quick entry as eaten with its tags and a detailed meal of another type", () => {
    const quick = entryFieldsFromForm(QUICK_FOOD_FORM, emptyForm(QUICK_FOOD_FORM));
    expect(quick).toEqual({ didEat: true, tags: [] });
    const detailed = entryFieldsFromForm(DETAILED_FOOD_FORM, { ...emptyForm(DETAILED_FOOD_FORM), foods: ["rice"], calories: "300" });
    expect(detailed).toEqual({ mealType: "other", foods: ["rice"], calories: 300, foodGroups: [], tags: [] });
    const next = withEntry(emptyFoodDay(), "detailed", detailed, new Date(2024, 4, 1, 9));
    expect(next.detailedEntries[0].id).toBe(`detailed-${new Date(2024, 4, 1, 9).getTime()}`);
  });
});

describe("food-choice rows", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });

  it("adds a quick entry to the chosen date with a time stamp of now, keeping the day's notes and tags", async () => {
    await saveData("2024-05-01", "tracker", "food-choice", JSON.stringify({ simpleEntries: [], generalNotes: "kept", tags: ["i-know"] }), ["row-tag"]);
    const now = new Date(2024, 4, 9, 12);
    await addFoodEntry("2024-05-01", "simple", { didEat: true, tags: [] }, now);
    const row = await getSpecificData("2024-05-01", "tracker", "food-choice");
    expect(row?.tags).toEqual(["row-tag"]);
    expect(await loadFoodDay("2024-05-01")).toMatchObject({ generalNotes: "kept", tags: ["i-know"], simpleEntries: [{ didEat: true, timestamp: now.toISOString() }] });
  });

  it("refuses to write over a day it cannot read, and a deleted day is gone with both kinds of entry", async () => {
    await saveData("2024-05-02", "tracker", "food-choice", "{not json");
    await expect(addFoodEntry("2024-05-02", "simple", { didEat: true, tags: [] })).rejects.toThrow();
    expect((await getSpecificData("2024-05-02", "tracker", "food-choice"))?.content).toBe("{not json");
    await addFoodEntry("2024-05-03", "simple", { didEat: true, tags: [] });
    await addFoodEntry("2024-05-03", "detailed", { foods: ["toast"], tags: [] });
    await deleteFoodDay("2024-05-03");
    expect((await listFoodDays()).map((d) => d.date)).toEqual([]);
  });
});

describe("recent foods and drinks per profile", () => {
  it("never show one profile's foods to another, and the old device-wide keys are gone after login", async () => {
    const storage = resetBrowserStorage();
    storage.setItem("recentFoods", JSON.stringify(["everyone's cake"]));
    storage.setItem("recentDrinks", JSON.stringify(["💧 Water"]));
    await logIn("4321", () => undefined);
    expect(storage.getItem("recentFoods")).toBeNull();
    expect(storage.getItem("recentDrinks")).toBeNull();
    expect(getPref("recentFoods")).toBeUndefined();
    setPref("recentFoods", JSON.stringify(["my oats"]));
    logOut(() => undefined);
    await logIn("8765", () => undefined);
    expect(getPref("recentFoods")).toBeUndefined();
    logOut(() => undefined);
    await logIn("4321", () => undefined);
    expect(getPref("recentFoods")).toBe(JSON.stringify(["my oats"]));
  });
});
