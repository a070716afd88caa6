import { beforeEach, describe, expect, it } from "vitest";
import { saveData } from "@/lib/daily-data";
import { plusOne, storedBathroomEntry } from "@/lib/trackers/bathroom-log";
import { jointRules } from "@/lib/trackers/joint-log";
import { TRACKERS } from "@/lib/trackers/registry";
import { sleepRules, stampSleep } from "@/lib/trackers/sleep-log";
import { trackerStore } from "@/lib/trackers/storage";
import { AUTONOMIC_AND_SLEEP_ASSESSMENTS, BODY_ASSESSMENTS } from "../../assessments";
import { autoimmune } from "./autoimmune";
import { bathroom } from "./bathroom";
import { dysautonomia } from "./dysautonomia";
import { joint, neuro } from "./musculoskeletal";
import { skin } from "./skin";
import { sleep } from "./sleep";
import { blockTexts, freshProfile, profileContext, savePageEntry, sectionText } from "./testProfile";

beforeEach(freshProfile);

describe("skin", () => {
  it("counts photos, flags throat tightness and ends with the provisional note for two events", async () => {
    await savePageEntry("skin", "2026-01-02", { episodeType: "hives", throatTightness: true, photos: ["skin-1", "skin-2"] });
    await savePageEntry("skin", "2026-01-03", { episodeType: "rash" });
    const text = await sectionText(skin);
    expect(text).toContain(
      "2 skin events. Photos captured: 2 (available in app for dermatology consult). ER: 0. Based on 2 entries - too few to describe a pattern; read as provisional.",
    );
    expect(text).toContain("Throat tightness with skin reaction reported 1× — anaphylaxis pattern.");
    expect(text).toContain("Skin photos are stored locally in the app");
  });
});

describe("joint and neuro", () => {
  it("write a cross-listed weakness event in both, with the singular note", async () => {
    await savePageEntry("joint", "2026-01-02", { episodeType: "weakness", severity: 8, musclesAffected: ["Deltoid (left)"], crossListedIn: ["joint", "neuro"] }, { rules: jointRules });
    await savePageEntry("joint", "2026-01-03", { episodeType: "subluxation", jointAffected: ["Shoulder (left)"], selfReducedFlag: true, romImpactedPercent: "40" }, { rules: jointRules });
    const jointText = await sectionText(joint);
    expect(jointText).toContain("2 MSK events. Mean severity");
    expect(jointText).toContain("Subluxations: 1. Dislocations: 0. Self-reduced: 1 (100% of subs/dislocations) — joint hypermobility / EDS-pattern signal.");
    expect(jointText).toContain("Severe muscle weakness (peak 8/10)");
    expect(jointText).toContain("Range-of-motion impact: mean 40% of normal range of motion (n=1).");
    expect(jointText).toContain("1 of these event is also logged under Neuro (cross-listed");
    const neuroText = await sectionText(neuro);
    expect(neuroText).toContain("1 neuro/neuromuscular event. Mean severity 8.0/10 (peak 8/10, n=1).");
    expect(neuroText).toContain("also logged under MSK / Joints");
  });

  it("reads proximal and stocking-glove weakness from the distribution", async () => {
    await savePageEntry("neuro", "2026-01-02", { episodeType: "weakness", distribution: ["Proximal (shoulders / hips)"] });
    await savePageEntry("neuro", "2026-01-03", { episodeType: "weakness", distribution: ["Stocking-glove"] });
    await savePageEntry("neuro", "2026-01-04", { episodeType: "speech-swallow" });
    const text = await sectionText(neuro);
    expect(text).toContain("Proximal weakness logged 1× — myopathy pattern");
    expect(text).toContain("Distal / stocking-glove weakness logged 1×");
    expect(text).toContain("Bulbar symptoms (speech/swallow) logged 1×");
  });
});

describe("autoimmune", () => {
  beforeEach(async () => {
    await savePageEntry("autoimmune", "2026-01-02", { episodeType: "sicca-eyes", severity: 4, character: ["Flaring"], triggers: ["Sun"] });
    await savePageEntry("autoimmune", "2026-01-03", { episodeType: "mechanic-hands", severity: 6 });
    await savePageEntry("autoimmune", "2026-01-04", { episodeType: "oral-ulcers" });
  });

  it("gives the doctor the work-up findings", async () => {
    const text = await sectionText(autoimmune);
    expect(text).toContain("3 autoimmune / connective-tissue events. Mean severity 5.0/10 (peak 6/10, n=2).");
    expect(text).toContain("Sicca symptoms (dry eyes / dry mouth) logged 1× — consider Schirmer test");
    expect(text).toContain("Antisynthetase-pattern signs — mechanic's hands 1×, inflammatory muscle pain/weakness 0×");
    expect(text).toContain("Oral / nasal ulcers: 1 (lupus / Behçet-associated SLE criterion).");
    expect(text).toContain("Character / quality");
  });

  it("gives the person their own wording and triggers", async () => {
    const text = await sectionText(autoimmune, "personal");
    expect(text).toContain("(peak 6/10, n=2). Flaring or progressive on 1.");
    expect(text).toContain("Mechanic's hands logged 1× — an antisynthetase-specific cutaneous sign.");
    expect(text).toContain("Suspected triggers\nTrigger|Count\nSun|1");
    expect(text).not.toContain("Schirmer");
  });
});

describe("bathroom", () => {
  it("counts an entry tapped +1 twice as three episodes of one logged entry", async () => {
    const page = { newId: (now: Date) => `bathroom-${now.getTime()}`, finish: storedBathroomEntry };
    await savePageEntry("bathroom", "2026-01-02", { episodeType: "diarrhea", bristolScale: "6" }, page);
    await savePageEntry("bathroom", "2026-01-03", { episodeType: "urinary", feverWithUrinary: true, flankPain: true }, page);
    const store = trackerStore(TRACKERS.bathroom);
    const [logged] = await store.loadDay("2026-01-02");
    const once = plusOne(logged, new Date(2026, 0, 2, 10));
    await store.update(logged, once);
    await store.update(once, plusOne(once, new Date(2026, 0, 2, 11)));
    const text = await sectionText(bathroom);
    expect(text).toContain("4 episodes (2 logged entries, counting repeats tapped with +1). Constipation: 0. Diarrhea: 3. Urinary: 1.");
    expect(text).toContain("Pyelonephritis pattern (UTI + fever + flank) 1×");
    expect(text).toContain("Type 6|3");
  });
});

describe("dysautonomia", () => {
  it.each([
    [{ restingHeartRate: 70, standingHeartRate: 100 }, 1, "POTS criteria (delta >= 30 bpm) met on 1/1 assessments (100%)."],
    [{ restingHeartRate: 70, standingHeartRate: 99 }, 1, "POTS criteria (delta >= 30 bpm) met on 0/1 assessments (0%)."],
    [{ bloodPressureSitting: "128 / 84", bloodPressureStanding: "104/70" }, 2, "Orthostatic hypotension criteria (systolic drop >= 20 or diastolic drop >= 10 mmHg) met on 1/1"],
    [{ restingSpO2: 97, standingSpO2: 93, lowestSpO2: 89 }, 5, "Desaturation below 90% documented on 1 occasion."],
  ])("%j", async (values, form, expected) => {
    await savePageEntry("dysautonomia", "2026-01-02", { ...values, severity: 6 }, { form });
    const text = await sectionText(dysautonomia);
    expect(text).toContain(expected);
    expect(text).toContain("Mean episode severity: 6.0/10 (n=1; 1 total episodes logged).");
  });

  it("reads entries stored as JSON text, skips unreadable rows and speaks plainly to the person", async () => {
    await saveData("2026-01-02", "tracker", "dysautonomia", { entries: JSON.stringify([{ id: "1", bloodPressureSitting: "128/84", bloodPressureStanding: "104/70" }]) });
    await saveData("2026-01-03", "tracker", "dysautonomia", "{not json");
    const text = await sectionText(dysautonomia, "personal");
    expect(text).toContain("Dysautonomia Summary\nBlood pressure dropped an average of 24/14 points when standing (worst: 24/14).");
    expect(text).toContain("1 of 1 checks showed a drop big enough to meet orthostatic hypotension criteria");
  });
});

describe("sleep", () => {
  const night = (date: string, values: Record<string, unknown>) =>
    savePageEntry("sleep", date, values as never, { rules: sleepRules, newId: (now) => `sleep-${now.getTime()}`, finish: stampSleep });

  it.each([
    [["Restless", "Good"], "Poor-quality sleep (restless or terrible) reported on 1/2 nights (50%)."],
    [["Restless", "Good", "Good"], undefined],
  ])("qualities %j", async (qualities, finding) => {
    for (const [i, quality] of qualities.entries()) await night(`2026-01-0${i + 1}`, { quality, hoursSlept: 6 + i });
    const text = await sectionText(sleep);
    if (finding) expect(text).toContain(finding);
    else expect(text).not.toContain("Poor-quality sleep");
  });

  it("writes waking, naps and aids in doctor style", async () => {
    await night("2026-01-01", { hoursSlept: 5, wakeFeeling: "pain", wokeUpMultipleTimes: true, timesWoken: 3, sleepAids: ["Melatonin"] });
    await night("2026-01-02", { hoursSlept: 8, wakeFeeling: "refreshed", hadNap: true, napDuration: 40, sleepAids: ["none"] });
    const text = await sectionText(sleep);
    expect(text).toContain("Mean sleep duration: 6.5 hours/night (n=2). Range: 5.0-8.0 hours.");
    expect(text).toContain("Sleep fragmentation: multiple nighttime awakenings reported on 1/2 nights (mean 3.0 awakenings/night when recorded).");
    expect(text).toContain("Non-restorative sleep (waking groggy, exhausted, or in pain) on 1/2 nights (50%). Woke in pain on 1 night.");
    expect(text).toContain("Daytime naps: 1/2 days (avg 40 min).");
    expect(text).toContain("Sleep aids reported: Melatonin (1).");
    expect(text).toContain("Sleep aids — reported no aids on 1 night.");
  });
});

it("writes only autoimmune, dysautonomia and sleep of these sections in human style", async () => {
  await savePageEntry("skin", "2026-01-02", { episodeType: "rash" });
  await savePageEntry("autoimmune", "2026-01-02", { episodeType: "raynauds" });
  await savePageEntry("dysautonomia", "2026-01-02", { severity: 3 });
  await savePageEntry("sleep", "2026-01-02", { hoursSlept: 7 }, { newId: (now) => `sleep-${now.getTime()}` });
  const context = await profileContext("personal");
  const headers = [...BODY_ASSESSMENTS, ...AUTONOMIC_AND_SLEEP_ASSESSMENTS].flatMap((section) => blockTexts(section(context)?.filter((block) => block.kind === "sectionHeader")));
  expect(headers).toEqual(["Autoimmune / Connective-Tissue Assessment", "Dysautonomia Summary", "Sleep Summary"]);
});

it("counts one night as a night in the user's own summary", async () => {
  await savePageEntry("sleep", "2026-01-02", { hoursSlept: 7 }, { newId: (now) => `sleep-${now.getTime()}` });
  expect(await sectionText(sleep, "personal")).toContain("Averaging 7.0 hours of sleep per night over 1 night (worst: 7.0h, best: 7.0h).");
});
