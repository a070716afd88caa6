import { beforeEach, describe, expect, it } from "vitest";
import { saveData } from "@/lib/daily-data";
import { changeEnergyDay } from "@/lib/trackers/energy-store";
import { withActivity, withBudget } from "@/lib/trackers/energy-log";
import { stampAnxiety } from "@/lib/trackers/anxiety-log";
import { addFoodEntry } from "@/lib/trackers/food-choice-store";
import { CRISIS_FORM } from "@/lib/trackers/forms/crisis";
import { emptyForm, entryFieldsFromForm } from "@/lib/trackers/forms/schema";
import { stampCheckIn } from "@/lib/trackers/mental-health-log";
import { movementStore } from "@/lib/trackers/movement-store";
import { TRACKERS } from "@/lib/trackers/registry";
import { trackerStore } from "@/lib/trackers/storage";
import { stampSensory } from "@/lib/trackers/sensory-log";
import { storedEntry } from "@/lib/trackers/upper-digestive-log";
import { addEntry } from "@/lib/trackers/weather-log";
import { MIND_AND_LIFE_ASSESSMENTS } from "../../assessments";
import { energy, movement, substance, upperDigestive } from "./dailyLife";
import { anxiety, crisisEpisodes, mindAndMood, sensory } from "./mind";
import { foodIntake, weatherEnvironment } from "./surroundings";
import { freshProfile, profileContext, savePageEntry, sectionText } from "./testProfile";

beforeEach(freshProfile);

describe("anxiety", () => {
  const episode = (date: string, values: Record<string, unknown>) =>
    savePageEntry("anxiety-tracker", date, values as never, { finish: stampAnxiety, newId: (now) => `anxiety-${now.getTime()}` });

  it.each([
    [{ feelingHopeless: true }, false],
    [{ feelingHopeless: true, suicidalIdeation: true, crisisContactMade: true }, true],
    [{ selfHarmUrges: true }, true],
  ])("%j writes the crisis block: %s", async (flags, block) => {
    await episode("2026-01-02", { episodeType: "panic-attack", anxietyLevel: 8, ...flags });
    await episode("2026-01-03", { episodeType: "meltdown", anxietyLevel: 5 });
    const text = await sectionText(anxiety);
    expect(text).toContain("2 entries. Mean anxiety 6.5/10. Panic attacks: 1. Meltdowns: 1. Based on 2 entries");
    expect(text.includes("Crisis-flagged entries")).toBe(block);
    expect(text.includes("Hopelessness flagged")).toBe(block && "feelingHopeless" in flags);
    if ("crisisContactMade" in flags) expect(text).toContain("Patient reached out for crisis support: 1× (988 / therapist / etc.)");
  });

  it("counts an older entry by its anxietyType", async () => {
    await trackerStore(TRACKERS["anxiety-tracker"]).create({ id: "older-1", date: "2026-01-02", anxietyType: "meltdown", anxietyLevel: 7 });
    expect(await sectionText(anxiety)).toContain("1 entry. Mean anxiety 7.0/10. Panic attacks: 0. Meltdowns: 1.");
  });
});

describe("mind and mood", () => {
  const checkIn = (values: Record<string, unknown>) =>
    savePageEntry("mental-health", "2026-01-02", { episodeType: "mood", ...values } as never, { finish: stampCheckIn, newId: (now) => `mind-mood-${now.getTime()}` });

  it.each([
    [{ depressionLevel: 8, maniaLevel: 6 }, true],
    [{ depressionLevel: 8 }, false],
  ])("%j is a mixed-state day: %s", async (levels, mixed) => {
    await checkIn(levels);
    const text = await sectionText(mindAndMood);
    expect(text).toContain(`1 check-in. Mean depression 8.0/10. Mean mania ${mixed ? "6.0" : "—"}/10. Mean energy —/10.`);
    expect(text.includes("Mixed-state days (high dep + high mania): 1")).toBe(mixed);
  });

  it("counts a check-in still held in an older mind-mood row once, by its later edit", async () => {
    await checkIn({ depressionLevel: 2, moodSwingDirection: "rapid-cycling" });
    const [current] = await trackerStore(TRACKERS["mental-health"]).loadDay("2026-01-02");
    await saveData("2026-01-02", "tracker", "mind-mood", { entries: [{ ...current, depressionLevel: 4, updatedAt: "2000-01-01T00:00:00Z" }, { id: "old-1", depressionLevel: 6 }] });
    const text = await sectionText(mindAndMood);
    expect(text).toContain("2 check-ins. Mean depression 4.0/10.");
    expect(text).toContain("Rapid cycling reported 1×");
  });
});

describe("daily life", () => {
  it("reads the upper digestive page's severity words as numbers", async () => {
    await savePageEntry("upper-digestive", "2026-01-02", { symptoms: ["nausea"], severity: "severe", triggers: ["Coffee"] }, { finish: storedEntry });
    await savePageEntry("upper-digestive", "2026-01-03", { symptoms: ["nausea", "heartburn"], severity: "mild" }, { finish: storedEntry });
    const text = await sectionText(upperDigestive);
    expect(text).toContain("2 upper-GI episodes. Mean severity 5.5/10 (peak 8/10). Based on 2 entries");
    expect(text).toContain("Top symptoms: nausea (2×), heartburn (1×)");
  });

  it("names upper digestive symptoms and episode types as the page does", async () => {
    await savePageEntry("upper-digestive", "2026-01-02", { symptoms: ["acid_reflux", "stomach_pain"], severity: "mild" }, { finish: storedEntry });
    await trackerStore(TRACKERS["upper-digestive"]).create({ id: "older-1", date: "2026-01-03", episodeType: "reflux", symptoms: ["acid_reflux"] });
    const text = await sectionText(upperDigestive);
    expect(text).toContain("Top symptoms: acid reflux (2×), stomach pain (1×)");
    expect(text).toContain("Type|Count\nReflux/Heartburn|1");
  });

  it("flags an over-budget day and its crash risk, but not a day without a budget", async () => {
    const shower = { activityId: "shower", activityName: "Shower", spoonCost: 12 };
    await changeEnergyDay("2026-01-02", (day) => withActivity(withBudget(day, 10), shower));
    await changeEnergyDay("2026-01-03", (day) => withActivity(withBudget(day, 10), { ...shower, spoonCost: 3 }));
    await changeEnergyDay("2026-01-04", (day) => withActivity(day, shower));
    const text = await sectionText(energy);
    expect(text).toContain("3 days tracked (spoon-theory pacing). Mean starting energy 10.0 spoons; mean spent 9.0, mean restored 0.0.");
    expect(text).toContain("Energy over-budget (spent > available) on 1/3 days");
    expect(text).toContain("High/danger post-exertional-malaise risk flagged on 1 day");
  });

  it.each([
    ["an energy day without a budget", energy, () => changeEnergyDay("2026-01-02", (day) => day), "1 day tracked (spoon-theory pacing). Mean starting energy — spoons;"],
    ["a movement session without energy levels", movement, () => movementStore.create({ id: "movement-1", date: "2026-01-02", type: "walk" }), "1 movement session. Mean energy before —/10, after —/10."],
    ["a crisis episode without levels", crisisEpisodes, () => saveData("2026-01-02", "tracker", "crisis-c1", { id: "c1", date: "2026-01-02", crisisType: "panic" }), "1 crisis episode logged. Mean intensity —/10. Mean felt-safety —/10."],
  ])("gives %s no made-up mean", async (_what, section, save, phrase) => {
    await save();
    expect(await sectionText(section)).toContain(phrase);
  });

  it("honours a stored crash risk", async () => {
    await changeEnergyDay("2026-01-02", (day) => ({ ...withBudget(day, 10), pemRisk: "high" }));
    expect(await sectionText(energy)).toContain("High/danger post-exertional-malaise risk flagged on 1 day");
  });

  it("logs substances by type, context and name", async () => {
    await savePageEntry("substance", "2026-01-02", { substanceType: "alcohol", substanceName: "Wine", contextWhy: ["Social"] });
    await savePageEntry("substance", "2026-01-03", { substanceType: "alcohol", substanceName: "wine" });
    const text = await sectionText(substance);
    expect(text).toContain("2 entries logged (patient-recorded; not a diagnosis of a use disorder).");
    expect(text).toContain("Most logged: wine (2×)");
  });

  it("counts sessions after which energy dropped", async () => {
    await movementStore.create({ id: "movement-1", date: "2026-01-02", type: "walk", energyBefore: 6, energyAfter: 4, bodyFeel: ["Tired"] });
    await movementStore.create({ id: "movement-2", date: "2026-01-03", type: "yoga", energyBefore: 5, energyAfter: 7, bodyFeel: [] });
    const text = await sectionText(movement);
    expect(text).toContain("2 movement sessions. Mean energy before 5.5/10, after 5.5/10. Energy dropped after activity on 1/2 sessions — exertion-intolerance signal");
  });
});

describe("mind, crisis and surroundings", () => {
  it("counts only overload entries of the sensory log", async () => {
    const page = { newId: (now: Date) => `sensory-${now.getTime()}`, finish: stampSensory };
    await savePageEntry("sensory-tracker", "2026-01-02", { entryType: "overload", overloadLevel: 8, overloadType: ["Auditory (sound)"], overloadTriggers: ["Loud noises"] }, page);
    await savePageEntry("sensory-tracker", "2026-01-03", { entryType: "toolkit", sensoryTools: ["earplugs"] }, page);
    // The page no longer asks about a shutdown; older entries recorded it.
    await trackerStore(TRACKERS["sensory-tracker"]).create({ id: "sensory-1", date: "2026-01-04", entryType: "overload", overloadLevel: 6, sensoryTriggers: ["Crowds"], shutdownAfter: true });
    const text = await sectionText(sensory);
    expect(text).toContain("2 sensory-overload episodes, mean intensity 7.0/10 (peak 8/10). Shutdown after 1.");
    expect(text).toContain("Top triggers: Loud noises (1×), Crowds (1×)");
    expect(text).toContain("Post-overload shutdown reported 1×");
  });

  it("collects crisis episodes from the crisis log's rows only", async () => {
    const values = { ...emptyForm(CRISIS_FORM), date: "2026-01-02", time: "22:10", crisisType: "panic", intensityLevel: 7, currentSafety: 4, emergencyServicesUsed: true };
    await trackerStore(TRACKERS["crisis-support"]).create({ ...entryFieldsFromForm(CRISIS_FORM, values), id: "crisis-1", date: "2026-01-02" });
    await saveData("2026-01-03", "tracker", "crisis", { crisisType: "suicidal", intensityLevel: 10 });
    const text = await sectionText(crisisEpisodes);
    expect(text).toContain("1 crisis episode logged. Mean intensity 7.0/10. Mean felt-safety 4.0/10.");
    expect(text).toContain("Emergency services involved 1×");
    expect(text).toContain("Panic attack|1");
  });

  it("reports weather impacts as the nearest word and allergen logs apart", async () => {
    for (const [minute, impact] of [5, 6, "A LOT"].entries()) await addEntry("weather", "2026-01-02", { weatherTypes: ["Rainy"], impact }, new Date(2026, 0, 2, 8, minute));
    await addEntry("environmental-allergens", "2026-01-02", { allergenType: "Pollen", severity: "Mild" });
    const text = await sectionText(weatherEnvironment);
    expect(text).toContain("3 weather logs. Conditions: Rainy (3×). Reported symptom impact: A little (1×), Yes (1×), A LOT (1×).");
    expect(text).toContain("1 environmental-allergen logs. Allergens: Pollen (1×). Severity: Mild (1×).");
  });

  it("leaves out a tally that has no values instead of printing it empty", async () => {
    await addEntry("weather", "2026-01-02", { weatherTypes: [], impact: "" });
    await addEntry("environmental-allergens", "2026-01-02", { allergenType: "Mold" });
    const text = await sectionText(weatherEnvironment);
    expect(text).toContain("1 weather log.");
    expect(text).toContain("1 environmental-allergen logs. Allergens: Mold (1×).");
    expect(text).not.toMatch(/: \./);
  });

  it("counts meals of both kinds; only quick meals are confirmed eaten", async () => {
    await addFoodEntry("2026-01-02", "detailed", { mealType: "lunch", foods: ["rice"], tags: [] }, new Date(2026, 0, 2, 12));
    await addFoodEntry("2026-01-02", "detailed", { mealType: "dinner", foods: ["soup"], tags: [] }, new Date(2026, 0, 2, 19));
    await addFoodEntry("2026-01-03", "simple", { didEat: true, mealType: "breakfast", mood: "good", tags: [] }, new Date(2026, 0, 3, 8));
    const text = await sectionText(foodIntake);
    expect(text).toContain("3 meals logged across 2 days (1 confirmed eaten).");
    expect(text).toContain("Meal timing: lunch (1×), dinner (1×), breakfast (1×)");
    expect(text).toContain("Mood around eating: good (1×)");
  });
});

it("writes none of these sections in human style", async () => {
  await trackerStore(TRACKERS["anxiety-tracker"]).create({ id: "older-2", date: "2026-01-02", anxietyLevel: 3 });
  await savePageEntry("substance", "2026-01-02", { substanceType: "alcohol" });
  const context = await profileContext("personal");
  expect(MIND_AND_LIFE_ASSESSMENTS.map((section) => section(context))).toEqual(MIND_AND_LIFE_ASSESSMENTS.map(() => undefined));
});
