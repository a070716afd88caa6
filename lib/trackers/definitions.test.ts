import { describe, expect, it } from "vitest";
import { DEFINITIONS, redFlagPanel } from "./definitions";
import * as headPain from "./definitions/head-pain";
import * as seizure from "./definitions/seizure";
import type { TrackerDefinition } from "./definitions/shape";

const STATUS = "Status epilepticus — seizure lasting 5 minutes or longer is a NEUROLOGICAL EMERGENCY. Call 911 NOW.";
const APPROACHING = "Duration approaching 5 minutes — start dialing 911 NOW. Do not wait for the 5-minute mark.";
const RESCUE = expect.stringMatching(/^If a rescue medication has been prescribed/);
const UNRESPONSIVE = "Prolonged unresponsiveness — confirm breathing, call 911 if not regaining awareness.";

describe("every definition", () => {
  it.each(Object.entries(DEFINITIONS) as [string, TrackerDefinition][])("%s falls back to its general type", (_, def) => {
    const general = def.EPISODE_TYPES[def.EPISODE_TYPES.length - 1];
    expect(general.id).toBe("general");
    for (const id of [undefined, "", "no-such-type"]) expect(def.getEpisodeType(id)).toBe(general);
    expect(new Set(def.EPISODE_TYPES.map((t) => t.id)).size).toBe(def.EPISODE_TYPES.length);
    if (def.getSeverityLabel) {
      const floor = def.SEVERITY_SCALE?.[0].value ?? 1;
      expect([def.getSeverityLabel(floor - 1), def.getSeverityLabel(11)]).toEqual(["Unknown", "Unknown"]);
      expect(def.getSeverityColor!(42)).toBe("text-gray-500");
    }
  });

  it("names the dysautonomia top level plainly and the others with the 911 hint", () => {
    expect(DEFINITIONS.dysautonomia.getSeverityLabel!(10)).toBe("Crisis");
    expect(DEFINITIONS.cardiac.getSeverityLabel!(10)).toBe("Crisis (call 911)");
    expect(DEFINITIONS.seizure.getSeverityColor(2)).toBe("text-green-500");
  });
});

describe("seizure rules", () => {
  it.each([
    ["category 5-10min", { durationCategory: "5-10min" }, [STATUS], true],
    ["category over-10min", { durationCategory: "over-10min" }, [STATUS], true],
    ["status box", { statusEpilepticus: true }, [STATUS], true],
    ["5 minutes typed, no category", { durationMinutes: 5 }, [STATUS], true],
    ["5.5 minutes as text", { durationMinutes: "5.5" }, [STATUS], true],
    ["2-5min with 4.5 minutes", { durationCategory: "2-5min", durationMinutes: 4.5 }, [], false],
    ["unaware for 2 minutes", { consciousness: "unaware", durationMinutes: 2 }, [], false],
    ["unaware for 3 minutes", { consciousness: "unaware", durationMinutes: 3 }, [UNRESPONSIVE], false],
    [
      "cluster without recovery, cyanosis and ER injury",
      { multipleConsecutive: true, noRecoveryBetween: true, injuryRequiredER: true, symptoms: ["Cyanosis (Blue Lips)"] },
      [
        "Multiple seizures without recovery between — also status epilepticus. Call 911 NOW.",
        "Injury severe enough for ER — get evaluated for both the injury and the seizure cause.",
        "Cyanosis (blue lips) indicates oxygen problem — call 911 if not resolving immediately post-seizure.",
      ],
      false,
    ],
    ["empty form", {}, [], false],
    ["garbage fields", { symptoms: "Cyanosis (Blue Lips)", durationMinutes: "abc" }, [], false],
  ])("%s", (_, values, flags, rescue) => {
    expect(seizure.getRedFlags(values)).toEqual(flags);
    const actions = seizure.getImmediateActions(values);
    expect(actions.slice(0, 3)).toHaveLength(3);
    expect(actions.some((a) => a.startsWith("If a rescue medication"))).toBe(rescue);
  });

  it("warns of the approaching five minutes by category or by minutes, without a panel", () => {
    const values = { durationCategory: "2-5min", durationMinutes: 4.5 };
    expect(seizure.getImmediateActions(values)).toContain(APPROACHING);
    expect(seizure.getImmediateActions({ durationMinutes: 2 })).toContain(APPROACHING);
    expect(seizure.getImmediateActions({ durationMinutes: 5 })).not.toContain(APPROACHING);
    expect(redFlagPanel(seizure, values, { pastText: seizure.RED_FLAG_PAST_TEXT })).toBeNull();
  });

  it("opens the panel with flags, actions and the page's texts", () => {
    const panel = redFlagPanel(seizure, { durationCategory: "5-10min" }, {
      pastText: seizure.RED_FLAG_PAST_TEXT,
      actionsHeading: seizure.RED_FLAG_ACTIONS_HEADING,
    })!;
    expect(panel).toMatchObject({ heading: "🚨 Red flags detected", flags: [STATUS], nowText: " call 911. Documenting can wait." });
    expect(panel.actions).toEqual(expect.arrayContaining([RESCUE]));
    expect(panel.footer).toBe("Automated heuristic, not a diagnosis. When in doubt, call 911.");
  });

  it("ticks status epilepticus for the two long durations only", () => {
    expect(seizure.SEIZURE_DURATIONS.filter((d) => seizure.isStatusEpilepticusDuration(d.value)).map((d) => d.value)).toEqual([
      "5-10min",
      "over-10min",
    ]);
  });

  it.each([
    [{ statusEpilepticus: true, durationCategory: "over-10min", injuriesOccurred: true }, "Critical"],
    [{ duration: "More than 10 minutes", consciousness: "Unaware/Unconscious" }, "High"],
    [{ durationCategory: "1-2min", consciousness: "confused" }, "Medium"],
    [{ recoveryTime: "Slow (30–60 minutes)" }, "Low"],
    [{}, "Low"],
  ])("severity score of %o is %s", (entry, label) => {
    expect(seizure.getSeizureSeverity(entry)).toBe(label);
  });

  it("offers each symptom once and the general list for unknown types", () => {
    const general = seizure.getSeizureSymptoms("general");
    expect(general.filter((s) => s === "Confusion During")).toHaveLength(1);
    expect(seizure.getSeizureSymptoms("unheard-of")).toEqual(general);
    expect(seizure.getSeizureSymptoms("absence")).toEqual([
      "Eye Fluttering", "Brief Staring", "Sudden Jerk", "Head Drop", "Brief Blank", "Lip Smacking", "Hand Fumbling", "Staring/Unresponsive",
    ]);
  });

  it("maps legacy type names", () => {
    expect(seizure.canonicalSeizureType("Generalized Tonic-Clonic")).toBe("tonic-clonic");
    expect(seizure.canonicalSeizureType("Clonic")).toBe("general");
    expect(seizure.canonicalSeizureType(undefined)).toBe("general");
    expect(seizure.getEpisodeColor("absence")).toBe("#8b5cf6");
    expect(seizure.getEpisodeColor("nope")).toBe("#6b7280");
  });
});

describe("head-pain rules", () => {
  const STROKE = "Focal neurological deficit (weakness / speech / vision) — possible stroke. Call 911 NOW (FAST: Face/Arms/Speech/Time).";
  const CLOCK = "Note the EXACT TIME symptoms started — stroke treatment windows are time-critical. Do not eat/drink in case procedures are needed.";

  it.each(["focalNeuroDeficit", "oneSidedWeakness", "speechDifficulty"])("%s raises the stroke flag and its action", (field) => {
    expect(headPain.getRedFlags({ [field]: true })).toEqual([STROKE]);
    expect(headPain.getImmediateActions({ [field]: true })).toEqual([CLOCK]);
  });

  it.each([
    [{ episodeType: "worst-of-life" }, ['"Worst headache of life" — possible subarachnoid hemorrhage (SAH). Call 911 NOW.']],
    [{ thunderclapOnset: true }, ["Thunderclap onset (peaked in <60 sec) — high SAH suspicion. Call 911 NOW."]],
    [{ neckStiffness: true }, []],
    [{ neckStiffness: true, fever: true }, ["Neck stiffness + fever — possible meningitis. ER evaluation NOW."]],
    [{ visionLoss: true, newAfterAge50: true }, [expect.stringContaining("giant cell arteritis")]],
    [{ headInjuryRecent: true, painIntensity: 6 }, []],
    [{ headInjuryRecent: true, painIntensity: 7 }, [expect.stringContaining("subdural / epidural bleed")]],
    [{ pregnancyOrPostpartum: true, painIntensity: "8" }, [expect.stringContaining("CVST, preeclampsia")]],
    [{ pregnancyOrPostpartum: true }, []],
  ])("%o", (values, flags) => {
    expect(headPain.getRedFlags(values)).toEqual(flags);
  });

  it("sends SAH suspicion to the no-NSAIDs action and nothing else to any action", () => {
    expect(headPain.getImmediateActions({ worstHeadacheOfLife: true })).toEqual([expect.stringMatching(/^Stay still, sit or lie down/)]);
    expect(headPain.getImmediateActions({ episodeType: "worst-of-life", neckStiffness: true, fever: true })).toEqual([]);
  });

  it.each([
    [2, "Mild"],
    [4, "Mild-Moderate"],
    [4.5, "Moderate"],
    [8, "Severe"],
    [9, "Extreme"],
  ])("clinical label of %s is %s", (n, label) => {
    expect(headPain.getClinicalLabel(n)).toBe(label);
  });

  it("labels pain levels with a fallback outside 0-10", () => {
    expect(headPain.getPainLevelLabel(7)).toBe("Triptan time");
    expect([headPain.getPainLevelLabel(11), headPain.getPainLevelEmoji(-1)]).toEqual(["Unknown", "🧠"]);
  });
});
