// A report over a profile where every assessed tracker was filled through
// its page's own save, read back from the PDF as a reader would see it.
import { beforeAll, describe, expect, it } from "vitest";
import { stampAnxiety } from "@/lib/trackers/anxiety-log";
import { plusOne, storedBathroomEntry } from "@/lib/trackers/bathroom-log";
import { withActivity, withBudget } from "@/lib/trackers/energy-log";
import { changeEnergyDay } from "@/lib/trackers/energy-store";
import { addFoodEntry } from "@/lib/trackers/food-choice-store";
import { foodAllergenRules } from "@/lib/trackers/food-allergens-log";
import { CRISIS_FORM } from "@/lib/trackers/forms/crisis";
import { emptyForm, entryFieldsFromForm } from "@/lib/trackers/forms/schema";
import { headPainRules } from "@/lib/trackers/head-pain-log";
import { jointRules } from "@/lib/trackers/joint-log";
import { stampCheckIn } from "@/lib/trackers/mental-health-log";
import { movementStore } from "@/lib/trackers/movement-store";
import { painRules } from "@/lib/trackers/pain-log";
import { TRACKERS } from "@/lib/trackers/registry";
import { stampSensory } from "@/lib/trackers/sensory-log";
import { sleepRules, stampSleep } from "@/lib/trackers/sleep-log";
import { trackerStore } from "@/lib/trackers/storage";
import { storedEntry } from "@/lib/trackers/upper-digestive-log";
import { addEntry } from "@/lib/trackers/weather-log";
import { buildReportPdf } from "./buildReportPdf";
import type { Audience } from "./options";
import { freshProfile, profileOptions, savePageEntry } from "./sections/assessments/testProfile";
import { pdfText } from "./testPdf";

const day = "2026-02-10";
const prefixed = (prefix: string) => (now: Date) => `${prefix}-${now.getTime()}`;

async function fillEveryTracker() {
  await savePageEntry("pain", day, { episodeType: "chronic-flare", painLevel: 6, painLocations: ["Lower back"] }, { rules: painRules });
  await savePageEntry("head-pain", day, { episodeType: "migraine", painIntensity: 7 }, { rules: headPainRules });
  await savePageEntry("seizure", day, { episodeType: "focal-aware", auraPresent: true });
  await savePageEntry("food-allergens", day, { episodeType: "intolerance", allergenName: "Gluten" }, { rules: foodAllergenRules, newId: prefixed("food-allergen") });
  await savePageEntry("cardiac", day, { episodeType: "palpitations", hrPeak: 130 });
  await savePageEntry("respiratory", day, { episodeType: "sob", spo2Lowest: 93 });
  await savePageEntry("vitals", day, { heartRate: 72, spo2: 97 });
  await savePageEntry("skin", day, { episodeType: "rash" });
  await savePageEntry("joint", day, { episodeType: "subluxation", jointAffected: ["Knee (left)"] }, { rules: jointRules });
  await savePageEntry("neuro", day, { episodeType: "tremor", severity: 3 });
  await savePageEntry("autoimmune", day, { episodeType: "raynauds", severity: 4 });
  await savePageEntry("bathroom", day, { episodeType: "constipation", bristolScale: "2" }, { newId: prefixed("bathroom"), finish: storedBathroomEntry });
  const [bowel] = await trackerStore(TRACKERS.bathroom).loadDay(day);
  await trackerStore(TRACKERS.bathroom).update(bowel, plusOne(bowel, new Date(`${day}T15:00:00`)));
  await savePageEntry("anxiety-tracker", day, { episodeType: "generalized", anxietyLevel: 5 }, { finish: stampAnxiety, newId: prefixed("anxiety") });
  await savePageEntry("mental-health", day, { episodeType: "mood", depressionLevel: 4 }, { finish: stampCheckIn, newId: prefixed("mind-mood") });
  await savePageEntry("upper-digestive", day, { symptoms: ["nausea"], severity: "mild" }, { finish: storedEntry });
  await changeEnergyDay(day, (energy) => withActivity(withBudget(energy, 8), { activityId: "shower", activityName: "Shower", spoonCost: 2 }));
  await savePageEntry("sensory-tracker", day, { entryType: "overload", overloadLevel: 6 }, { newId: prefixed("sensory"), finish: stampSensory });
  await savePageEntry("substance", day, { substanceType: "caffeine", substanceName: "Coffee" });
  await movementStore.create({ id: "movement-4", date: day, type: "walk", energyBefore: 5, energyAfter: 6, bodyFeel: ["Loose"] });
  const crisis = { ...emptyForm(CRISIS_FORM), date: day, time: "21:00", crisisType: "panic", intensityLevel: 6, currentSafety: 7 };
  await trackerStore(TRACKERS["crisis-support"]).create({ ...entryFieldsFromForm(CRISIS_FORM, crisis), id: "crisis-5", date: day });
  await addEntry("weather", day, { weatherTypes: ["Stormy"], impact: "Yes", tags: [] });
  await addFoodEntry(day, "simple", { didEat: true, mealType: "breakfast", mood: "good", tags: [] });
  await savePageEntry("dysautonomia", day, { episodeType: "pots", restingHeartRate: 62, standingHeartRate: 98, severity: 5 }, { form: 1 });
  await savePageEntry("sleep", day, { hoursSlept: 7, quality: "Good" }, { rules: sleepRules, newId: prefixed("sleep"), finish: stampSleep });
}

const DOCTOR_HEADINGS = [
  "Pain Assessment",
  "Head Pain Assessment",
  "Seizure Assessment",
  "Food Reactions / Allergen Assessment",
  "Cardiac Assessment",
  "Respiratory Assessment",
  "Vitals",
  "Skin Assessment",
  "Joint / MSK Assessment",
  "Neuro / Neuromuscular Assessment",
  "Autoimmune / Connective-Tissue Assessment",
  "Bathroom Assessment",
  "Anxiety Assessment",
  "Mind & Mood Assessment",
  "Upper Digestive Assessment",
  "Energy & Pacing Assessment",
  "Sensory Processing Assessment",
  "Substance Use Log",
  "Movement & Activity Tolerance",
  "Crisis & Safety Episodes",
  "Weather & Environmental Triggers",
  "Food Intake Log",
  "Autonomic Assessment",
  "Sleep Assessment",
];
const HUMAN_HEADINGS = ["Pain Summary", "Vitals", "Autoimmune / Connective-Tissue Assessment", "Dysautonomia Summary", "Sleep Summary"];

async function reportLines(audience: Audience): Promise<string[]> {
  const pdf = await buildReportPdf(await profileOptions(audience), new Date(2026, 3, 1), { aboutYouName: "Sam" });
  return pdfText(pdf)
    .split("\n")
    .map((line) => line.trim());
}

// Each heading's line, searched after the one before it; then the first line
// of text under it, which must not be the next heading.
function sectionsOf(lines: string[], headings: string[]) {
  let from = 0;
  return headings.map((heading) => {
    const at = lines.indexOf(heading, from);
    from = at + 1;
    const under = at < 0 ? undefined : lines.slice(at + 1).find((line) => line !== "");
    return { heading, at, under };
  });
}

describe("a report of every assessed tracker", () => {
  beforeAll(async () => {
    await freshProfile();
    await fillEveryTracker();
  });

  it.each([
    ["doctor", DOCTOR_HEADINGS],
    ["personal", HUMAN_HEADINGS],
  ] as const)("for the %s holds its sections in order, none of them empty", async (audience, headings) => {
    const lines = await reportLines(audience);
    const found = sectionsOf(lines, headings);
    expect(found.filter((section) => section.at < 0).map((section) => section.heading)).toEqual([]);
    for (const section of found) expect(headings, `${section.heading} is empty`).not.toContain(section.under);
    const others = DOCTOR_HEADINGS.filter((heading) => !headings.includes(heading));
    expect(others.filter((heading) => lines.includes(heading))).toEqual([]);
  });

  it("names episode types as the tracker pages do, never by their stored ids", async () => {
    const text = (await reportLines("doctor")).join(" ");
    expect(text).toContain("Episode types: POTS / IST Episode (1).");
    expect(text).toMatch(/Panic attack +1/);
    for (const id of ["pots", "sob", "raynauds", "subluxation", "tremor", "rash", "generalized", "mood", "panic"]) expect(text).not.toMatch(new RegExp(`\\b${id}\\b`));
  });
});
