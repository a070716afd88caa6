import { describe, expect, it } from "vitest";
import * as adrenal from "./definitions/adrenal";
import * as anxiety from "./definitions/anxiety";
import * as bathroom from "./definitions/bathroom";
import * as cardiac from "./definitions/cardiac";
import * as ent from "./definitions/ent";
import * as food from "./definitions/food-allergens";
import * as gu from "./definitions/gu";
import * as mind from "./definitions/mental-health";
import * as pain from "./definitions/pain";
import * as respiratory from "./definitions/respiratory";
import type { FormValues } from "./definitions/shape";
import * as skin from "./definitions/skin";
import * as thyroid from "./definitions/thyroid";

type Rules = (v: FormValues) => string[];
/** Each case: rules, values, and the beginnings of the texts expected, in order. */
const cases: [string, Rules, FormValues, string[]][] = [
  ["cardiac severity 8", cardiac.getRedFlags, { severity: 8 }, ["Severity 8/10 — call 911"]],
  ["cardiac zero readings", cardiac.getRedFlags, { severity: 0, hrPeak: 0, spo2AtEvent: 0 }, []],
  ["cardiac slow heart", cardiac.getRedFlags, { hrPeak: 39 }, ["HR <40 bpm"]],
  ["cardiac tearing", cardiac.getRedFlags, { chestPainCharacter: "tearing" }, ["Tearing/ripping chest pain — call 911"]],
  [
    "cardiac chest event with two sympathetic symptoms",
    cardiac.getRedFlags,
    { symptoms: ["Chest Pressure", "Sweating", "Nausea"], chestPainRadiation: ["Left arm"] },
    ["Chest pain with radiation", "Chest pain with multiple sympathetic symptoms"],
  ],
  ["cardiac vagal manoeuvre", cardiac.getImmediateActions, { hrPeak: 150 }, ["Vagal maneuvers"]],
  ["cardiac near faint", cardiac.getImmediateActions, { hrPeak: 45, symptoms: ["Tunnel Vision"] }, ["Lie flat with legs", "Get horizontal NOW"]],
  ["respiratory hoarse voice", respiratory.getRedFlags, { symptoms: ["Hoarse Voice"] }, ["Possible ANAPHYLAXIS"]],
  ["respiratory hoarse voice gives no EpiPen step", respiratory.getImmediateActions, { symptoms: ["Hoarse Voice"] }, []],
  ["respiratory hives and wheeze", respiratory.getImmediateActions, { hivesPresent: true, symptoms: ["Wheezing"] }, ["If you have an EpiPen", "Sit upright, lean"]],
  ["respiratory readings", respiratory.getRedFlags, { spo2Lowest: 87, peakFlowZone: "red", inhalerResponse: 2 }, ["SpO2 87% — call 911", "Peak flow in RED", "Rescue inhaler not helping"]],
  ["bathroom no gas for 3 days", bathroom.getRedFlags, { cantPassGas: true, noStoolDays: 3 }, ["No gas + vomiting"]],
  ["bathroom no gas for 2 days", bathroom.getRedFlags, { cantPassGas: true, noStoolDays: 2 }, []],
  ["bathroom retention in pain", bathroom.getRedFlags, { urinaryType: "retention", painScore: 7, urinaryPainScore: 2 }, ["Urinary retention + severe pain"]],
  ["bathroom blood in urine with flank pain", bathroom.getRedFlags, { bloodInUrine: true, flankPain: true, feverWithUrinary: true }, ["UTI symptoms + fever + flank pain", "Blood in urine + flank pain — possible kidney"]],
  ["bathroom blood in urine alone", bathroom.getRedFlags, { bloodInUrine: true }, ["Visible blood in urine"]],
  ["food skin and gut", food.getRedFlags, { hivesPresent: true, symptoms: ["Vomiting"] }, ["Skin + GI symptoms"]],
  ["food skin and shock", food.getRedFlags, { symptoms: ["Flushing", "Pale/clammy"] }, ["Skin + cardiovascular symptoms", "Cardiovascular involvement"]],
  ["food severe diarrhoea counts as gut", food.getRedFlags, { swellingPresent: true, symptoms: ["Severe watery diarrhea"] }, ["Skin + GI"]],
  ["food life-threatening alone", food.getRedFlags, { reactionSeverity: "Life-threatening" }, ["Severity flagged life-threatening"]],
  ["food after the EpiPen", food.getImmediateActions, { epipenUsed: true, symptoms: ["Wheezing"] }, ["After EpiPen"]],
  ["pain level 9", pain.getRedFlags, { painLevel: 9 }, ["Pain 9/10"]],
  ["pain chest radiating", pain.getRedFlags, { painLocations: ["Chest (left)"], radiatesTo: ["Down left arm"], shortnessOfBreath: true }, ["Chest pain with radiation", "Chest pain with shortness of breath"]],
  ["pain cauda equina", pain.getRedFlags, { painLocations: ["Lower back"], saddleAnesthesia: true }, ["Back pain with leg weakness"]],
  ["pain belly at 6", pain.getRedFlags, { painLocations: ["Abdomen (lower)"], painLevel: 6, pulsatileMass: true }, []],
  ["pain belly at 7", pain.getRedFlags, { painLocations: ["Abdomen (lower)"], painLevel: 7, pulsatileMass: true, feverPresent: true }, ["Severe abdominal pain with pulsating mass", "Severe abdominal pain with rigidity or fever"]],
  ["skin hives and airway", skin.getRedFlags, { episodeType: "hives", breathingDifficulty: true }, ["ANAPHYLAXIS pattern"]],
  ["skin drug reaction", skin.getRedFlags, { newMedicationRecent: true, fevePresent: true, characterDescription: ["blistered"] }, ["Recent new medication"]],
  ["skin mole", skin.getRedFlags, { episodeType: "mole-lesion", asymmetric: true, evolving: true }, ["Mole has 2 of 5 ABCDE"]],
  ["skin hives without airway", skin.getImmediateActions, { hivesPresent: true }, ["Antihistamine (Benadryl 25-50mg or Zyrtec"]],
  ["anxiety hopeless alone", anxiety.getRedFlags, { feelingHopeless: true }, []],
  ["anxiety hopeless in crisis", anxiety.getRedFlags, { feelingHopeless: true, selfHarmUrges: true }, ["Urges to harm yourself", "Hopelessness + crisis thoughts"]],
  ["anxiety panic with chest", anxiety.getRedFlags, { panicLevel: 8, physicalSymptoms: ["Chest tightness"] }, ["Severe panic with chest symptoms"]],
  ["anxiety crisis steps", anxiety.getImmediateActions, { suicidalIdeation: true, panicLevel: 7 }, ["988 — call or text", "Crisis Text Line", "If alone and unsafe", "5-4-3-2-1 grounding", "Box breathing"]],
  ["mind mixed state", mind.getRedFlags, { depressionLevel: 8, maniaLevel: 6 }, ["Mixed state pattern"]],
  ["mind severe mania, rapid cycling", mind.getRedFlags, { maniaLevel: 8, moodSwingDirection: "rapid-cycling" }, ["Severe mania", "Rapid cycling"]],
];

describe("red-flag rules of the episode trackers", () => {
  it.each(cases)("%s", (_, rules, values, starts) => {
    const texts = rules(values);
    expect(texts).toHaveLength(starts.length);
    starts.forEach((start, i) => expect(texts[i].startsWith(start), `${texts[i]} should start with ${start}`).toBe(true));
  });
});

describe("template tracker warnings", () => {
  const titles = (warnings: { title?: string; lines: readonly string[] }[]) => warnings.map((w) => w.title ?? w.lines[0]);

  it("warns of retention only above 300 mL", () => {
    expect(gu.getWarnings({ retentionSuspected: true, estimatedRetentionMl: 300 })).toEqual([]);
    expect(titles(gu.getWarnings({ retentionSuspected: true, estimatedRetentionMl: "301" }))).toEqual(["Retention over 300mL — seek care"]);
  });

  it.each([
    [{ infectionSuspected: true }, "uncomplicated"],
    [{ infectionSuspected: true, feverPresent: true }, "complicated"],
    [{ episodeType: "infection", recentCatheterUse: true }, "catheter"],
    [{ bloodVisible: true }, "hematuria_no_infection"],
    [{ infectionSuspected: true, dischargeCharacter: "gray" }, "bv"],
    [{ dischargeCharacter: "cottage-cheese" }, null],
  ])("triages %o as %s", (values, route) => {
    expect(gu.triageUrinaryInfection(values)).toBe(route);
  });

  it("shows the blood box and the urgent hematuria guidance together", () => {
    const warnings = gu.getWarnings({ bloodVisible: true });
    expect(warnings.map((w) => w.level)).toEqual(["destructive", "destructive"]);
    expect(warnings[1].lines).toBe(gu.TRIAGE_ROUTES.hematuria_no_infection.lines);
  });

  it("calls adrenal crisis on severe weakness only with confusion", () => {
    expect(adrenal.isAdrenalCrisis({ severeWeakness: true })).toBe(false);
    expect(adrenal.getWarnings({ severeWeakness: true, confusion: true })).toEqual([{ level: "destructive", lines: [adrenal.CRISIS_TEXT] }]);
    expect(adrenal.isStressDose({ episodeType: "stress-dose" })).toBe(true);
  });

  it("warns of Graves' eye at once and of storm with fever and agitation", () => {
    expect(thyroid.getWarnings({ hyperSymptoms: ["eye-changes"] })).toEqual([{ level: "warning", lines: [thyroid.GRAVES_EYE_TEXT] }]);
    expect(thyroid.getWarnings({ feverPresent: true, confusionAgitation: true })[0].lines).toEqual([thyroid.STORM_TEXT]);
  });

  it.each([
    [{ episodeType: "nosebleed", nosebleedDurationMin: 20 }, 0],
    [{ episodeType: "nosebleed", nosebleedDurationMin: 21 }, 1],
    [{ episodeType: "sinus", sinusDaysOngoing: 10 }, 0],
    [{ episodeType: "sinus", sinusDaysOngoing: 11 }, 1],
    [{ throatSymptoms: ["hoarseness"], hoarsenessDays: 20 }, 0],
    [{ throatSymptoms: ["hoarseness"], hoarsenessDays: 21 }, 1],
    [{ episodeType: "general", feverPresent: true, neckStiffness: true }, 0],
    [{ episodeType: "ear", feverPresent: true, neckStiffness: true }, 1],
  ])("ent %o gives %i warnings", (values, count) => {
    expect(ent.getWarnings(values)).toHaveLength(count);
  });
});
