import { beforeEach, describe, expect, it } from "vitest";
import { foodAllergenRules } from "@/lib/trackers/food-allergens-log";
import { headPainRules } from "@/lib/trackers/head-pain-log";
import { painRules } from "@/lib/trackers/pain-log";
import { TRACKERS } from "@/lib/trackers/registry";
import { trackerStore } from "@/lib/trackers/storage";
import { BODY_ASSESSMENTS } from "../../assessments";
import { foodReactions } from "./foodReactions";
import { cardiac, respiratory } from "./heartLungs";
import { headPain, pain } from "./pain";
import { seizure } from "./seizure";
import { blockTexts, freshProfile, profileContext, savePageEntry, sectionText } from "./testProfile";
import { vitals } from "./vitals";

beforeEach(freshProfile);

describe("pain", () => {
  beforeEach(async () => {
    const entry = (date: string, painLevel: number, extra = {}) => savePageEntry("pain", date, { episodeType: "chronic-flare", painLevel, ...extra }, { rules: painRules });
    await entry("2026-01-05", 2, { baselinePainLevel: 1, treatments: ["Heat"], effectiveness: 6 });
    await entry("2026-02-03", 5, { baselinePainLevel: 2, treatments: ["Heat"], effectiveness: 8, tearingQuality: true });
    await entry("2026-02-09", 8, { baselinePainLevel: 1, painLocations: ["Lower back"] });
  });

  it("writes the mean, range, treatments, red flags, flare deltas and months in doctor style", async () => {
    const text = await sectionText(pain);
    expect(text).toContain("Mean pain severity: 5.0/10 (range 2-8, n=3 entries)");
    expect(text).toContain("Heat|7.0/10|2");
    expect(text).toContain("Tearing-quality pain reported 1× — aortic dissection differential");
    expect(text).toContain('3 flare events tracked with baseline reference. Average flare: +3.7 above baseline. 1 were "extreme" flares');
    expect(text).toContain("2026-02|6.5|2");
  });

  it("keeps to the plain summary and the months in human style", async () => {
    const text = await sectionText(pain, "personal");
    expect(text).toContain("Pain Summary\nAverage pain level: 5.0/10 (worst: 8, best: 2, 3 entries)");
    expect(text).not.toMatch(/Treatment effectiveness|Red flags|flare delta/);
    expect(text).toContain("Pain trend by month");
  });
});

describe("head pain", () => {
  it("counts a day with two rescue medications as multi-rescue, and aura with its share", async () => {
    await savePageEntry("head-pain", "2026-01-05", { episodeType: "migraine", painIntensity: 7, auraPresent: true, treatments: ["sumatriptan", "rimegepant"] }, { rules: headPainRules });
    await savePageEntry("head-pain", "2026-01-07", { episodeType: "worst-of-life", painIntensity: 10, thunderclapOnset: true }, { rules: headPainRules });
    const text = await sectionText(headPain);
    expect(text).toContain("2 episodes. Mean intensity 8.5/10. With aura: 1 (50%).");
    expect(text).toContain('"Worst headache of life" reported 1×');
    expect(text).toContain("Thunderclap onset reported 1× — SAH/RCVS differential.");
    expect(text).toContain("Multi-rescue migraine days (Nurtec + Imitrex etc.): 1 —");
  });
});

describe("seizure", () => {
  it("counts an older long type name under today's name and flags status epilepticus", async () => {
    // An entry of an older version of the page, straight into the tracker's store.
    await trackerStore(TRACKERS.seizure).create({ id: "older-1", date: "2026-01-05", seizureType: "Generalized Tonic-Clonic" });
    await savePageEntry("seizure", "2026-01-06", { episodeType: "tonic-clonic", statusEpilepticus: true, auraPresent: true, triggers: ["Missed medication"] });
    const text = await sectionText(seizure);
    expect(text).toContain("2 seizure events recorded. Aura present in 1 (50%). Rescue med used: 0×.");
    expect(text).toContain("Tonic-Clonic|2");
    expect(text).toContain("Status epilepticus events: 1 — neurological emergency");
  });
});

describe("food reactions", () => {
  const reaction = (date: string, values: Record<string, unknown>) =>
    savePageEntry("food-allergens", date, values as never, { rules: foodAllergenRules, newId: (now) => `food-allergen-${now.getTime()}` });

  it("flags anaphylaxis and writes the aftermath of four celiac or intolerance events", async () => {
    await reaction("2026-01-02", { episodeType: "severe-anaphylaxis", epipenUsed: true, allergenName: "Peanut" });
    for (const [i, type] of ["celiac-autoimmune", "intolerance", "intolerance", "celiac-autoimmune"].entries()) {
      await reaction(`2026-01-1${i}`, { episodeType: type, brainFogAfter: i < 2, delayedReaction: true, delayedReactionHours: 2 + i, allergenName: "GLUTEN" });
    }
    const text = await sectionText(foodReactions);
    expect(text).toContain("5 reactions tracked. Anaphylaxis: 1 (EpiPen used 1×). Celiac/autoimmune: 2. Intolerance: 2.");
    expect(text).toContain("Across 4 celiac/intolerance events: brain fog after 2 (50%), joint pain after 0 (0%), fatigue after 0 (0%), mood changes 0 (0%). Delayed-reaction reported in 4.");
    expect(text).toContain("Average delay from exposure to first symptom: 3.5 hours (n=4).");
    expect(text).toContain("gluten|4");
  });
});

describe("cardiac", () => {
  it("flags ventricular tachycardia and recurrent syncope", async () => {
    await savePageEntry("cardiac", "2026-01-02", { episodeType: "arrhythmia", rhythmType: "VT", hrPeak: 190 }, { form: 1 });
    await savePageEntry("cardiac", "2026-01-03", { episodeType: "syncope", hrPeak: 40 });
    await savePageEntry("cardiac", "2026-01-04", { episodeType: "syncope", erVisitRequired: true });
    const text = await sectionText(cardiac);
    expect(text).toContain("3 cardiac events. Syncope (full LOC): 2. ER required: 1.");
    expect(text).toContain("Ventricular tachycardia captured 1×");
    expect(text).toContain("Recurrent syncope (2×)");
    expect(text).toContain("Heart rate peaks: range 40-190, avg 115 bpm (n=2 events).");
  });
});

describe("SpO2 thresholds", () => {
  it.each([
    [[92], undefined],
    [[91, 95], "SpO2 below 92% on 1/2 recorded episode."],
    [[87, 90], "SpO2 below 92% on 2/2 recorded episodes; nadir 87% is below the 88% red-flag threshold."],
  ])("respiratory lows %j", async (lows, finding) => {
    for (const spo2Lowest of lows) await savePageEntry("respiratory", "2026-01-02", { episodeType: "sob", spo2Lowest });
    const text = await sectionText(respiratory);
    if (finding) expect(text).toContain(finding);
    else expect(text).not.toContain("SpO2 below 92%");
    expect(text).not.toContain("Believe the patient");
  });

  it("adds the device paragraph under 80", async () => {
    await savePageEntry("respiratory", "2026-01-02", { episodeType: "asthma-attack", spo2Lowest: 79, peakFlowReading: 180, peakFlowZone: "red" }, { form: 1 });
    const text = await sectionText(respiratory);
    expect(text).toContain("nadir 79% is below the 88% red-flag threshold.");
    expect(text).toContain("Believe the patient, then verify the device. The 79% reading is an outlier");
    expect(text).toContain("Red-zone peak flow recorded 1×");
  });

  it("gives vitals readings of 90 and 86 the finding with the nadir clause", async () => {
    await savePageEntry("vitals", "2026-01-02", { spo2: 90, systolic: 118, diastolic: 76, heartRate: 88 }, { time: "08:30" });
    await savePageEntry("vitals", "2026-01-02", { spo2: 86, temperature: 99.1 }, { time: "20:15" });
    const text = await sectionText(vitals, "personal");
    expect(text).toContain("2 readings recorded. BP 118/76–118/76 mmHg. HR 88–88 bpm. SpO2 86–90%. Temp 99.1–99.1°F.");
    expect(text).toContain("SpO2 below 92% on 2/2 readings; nadir 86%");
    expect(text).toContain("2026-01-02 20:15|—|—|86%|99.1°F|—|—");
  });

  it("gives temperature and weight ranges their units, one range per unit", async () => {
    await savePageEntry("vitals", "2026-01-02", { temperature: 98.4, tempUnit: "F", weight: 141.5, weightUnit: "lb" }, { time: "08:00" });
    await savePageEntry("vitals", "2026-01-03", { temperature: 37.4, tempUnit: "C", weight: 64.2, weightUnit: "kg" }, { time: "08:00" });
    await savePageEntry("vitals", "2026-01-04", { temperature: 99.1, tempUnit: "F", weight: 142.5, weightUnit: "lb" }, { time: "08:00" });
    const text = await sectionText(vitals, "personal");
    expect(text).toContain("3 readings recorded. Temp 98.4–99.1°F. Temp 37.4–37.4°C. Weight 141.5–142.5 lb. Weight 64.2–64.2 kg.");
  });
});

// Readings stored already worked out (a °C reading converted to °F, an AI
// client's arithmetic) print as the app shows that measure, not as the float.
describe("numbers that reach the report's text", () => {
  const stored = (id: "vitals" | "cardiac" | "respiratory", entry: Record<string, unknown>) =>
    trackerStore(TRACKERS[id]).create({ id: `${id}-1`, date: "2026-01-02", timestamp: "2026-01-02T08:00:00.000Z", ...entry });

  it.each([
    ["a converted temperature", "vitals", { temperature: 98.55000000000001, tempUnit: "F" }, ["Temp 98.6–98.6°F.", "|98.6°F|"]],
    ["a converted weight", "vitals", { weight: 155 / 2.20462, weightUnit: "kg" }, ["Weight 70.3–70.3 kg.", "|70.3 kg"]],
    ["a pulse and pressure worked out", "vitals", { heartRate: 0.1 * 3 * 240, systolic: 120.00000000000001, diastolic: 80 }, ["HR 72–72 bpm.", "BP 120/80–120/80 mmHg.", "|120/80|72|"]],
    ["an oxygen saturation", "vitals", { spo2: 96.99999999999999 }, ["SpO2 97–97%."]],
    ["a heart rate peak", "cardiac", { hrPeak: 142.00000000000003 }, ["range 142-142, avg 142 bpm"]],
    ["a low saturation", "respiratory", { spo2Lowest: 79.00000000000001, peakFlowReading: 250.00000000000003 }, ["min 79%", "nadir 79% is below", "The 79% reading", "lowest 250 L/min"]],
  ] as const)("%s", async (_, id, entry, expected) => {
    await stored(id, entry);
    const text = await sectionText({ vitals, cardiac, respiratory }[id]);
    for (const part of expected) expect(text).toContain(part);
    expect(text).not.toMatch(/\d\.\d{3,}/);
  });
});

it("writes only pain and vitals of these sections in human style", async () => {
  await savePageEntry("pain", "2026-01-05", { painLevel: 4 });
  await savePageEntry("cardiac", "2026-01-05", { episodeType: "syncope" });
  await savePageEntry("vitals", "2026-01-05", { heartRate: 70 });
  const context = await profileContext("personal");
  const headers = BODY_ASSESSMENTS.flatMap((section) => blockTexts(section(context)?.filter((block) => block.kind === "sectionHeader")));
  expect(headers).toEqual(["Pain Summary", "Vitals"]);
});
