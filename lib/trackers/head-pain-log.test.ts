import { describe, expect, it } from "vitest";
import * as def from "./definitions/head-pain";
import { redFlagPanel } from "./definitions";
import { signed } from "./entry-log";
import { changeValues, newEditorForm } from "./forms/editorForm";
import { HEAD_PAIN_FORM } from "./forms/head-pain";
import { emptyForm, entryFieldsFromForm, isShown, type FormState } from "./forms/schema";
import { flareDelta, flareDeltas, headPainRedFlagInput, headPainRules, whatHelpsMost } from "./head-pain-log";
import type { TrackerEntry } from "./storage";

const change = (values: FormState, patch: FormState) => changeValues(HEAD_PAIN_FORM, headPainRules, values, patch);
const panelOf = (values: FormState) => redFlagPanel(def, headPainRedFlagInput(values), { pastText: "" });
const SAH = '"Worst headache of life" — possible subarachnoid hemorrhage (SAH). Call 911 NOW.';
const field = (name: string) => HEAD_PAIN_FORM.fields.find((f) => f.name === name)!;
const entry = (n: number, fields: Record<string, unknown>): TrackerEntry => ({ id: `head-pain-${n}`, date: "2024-05-01", ...fields });

describe("head pain form rules", () => {
  it.each([
    ["a type change", change(emptyForm(HEAD_PAIN_FORM), { episodeType: "worst-of-life" })],
    ["a dialog opened with the type", newEditorForm(HEAD_PAIN_FORM, { episodeType: "worst-of-life" }, headPainRules).values],
  ])("Worst of Life ticks the worst-headache box on %s, raising the SAH flag and the NSAIDs action", (_how, values) => {
    expect(values.worstHeadacheOfLife).toBe(true);
    const panel = panelOf(values)!;
    expect(panel.flags).toContain(SAH);
    expect(panel.actions.some((a) => a.includes("Do NOT take blood thinners, aspirin, or NSAIDs"))).toBe(true);
  });

  it("keeps the box unticked once the user unticks it under the same type", () => {
    const values = change(change(emptyForm(HEAD_PAIN_FORM), { episodeType: "worst-of-life" }), { worstHeadacheOfLife: false });
    expect(change(values, { notes: "x" }).worstHeadacheOfLife).toBe(false);
  });

  it("two triptans tick Multiple rescue meds needed; unticking one hides the box and keeps the tick", () => {
    let values = change(emptyForm(HEAD_PAIN_FORM), { treatments: ["sumatriptan", "cold-compress"] });
    expect(values.rescueMedicationsTaken).toEqual(["sumatriptan"]);
    expect(isShown(field("rescueRedosed"), values)).toBe(false);
    values = change(values, { treatments: ["sumatriptan", "cold-compress", "rizatriptan"] });
    expect(values.rescueMedicationsTaken).toEqual(["sumatriptan", "rizatriptan"]);
    expect(values.rescueRedosed).toBe(true);
    expect(isShown(field("rescueRedosed"), values)).toBe(true);
    values = change(values, { treatments: ["cold-compress", "rizatriptan"] });
    expect(values.rescueMedicationsTaken).toEqual(["rizatriptan"]);
    expect(isShown(field("rescueRedosed"), values)).toBe(false);
    expect(entryFieldsFromForm(HEAD_PAIN_FORM, values)).toMatchObject({ rescueRedosed: true, rescueMedicationsTaken: ["rizatriptan"] });
  });

  it.each([
    [6, []],
    [7, ["Severe headache after recent head injury — rule out subdural / epidural bleed. ER evaluation."]],
  ])("recent head injury with intensity %i gives flags %j", (painIntensity, flags) => {
    const values = change(emptyForm(HEAD_PAIN_FORM), { headInjuryRecent: true, painIntensity });
    expect(panelOf(values)?.flags ?? []).toEqual(flags);
  });

  it("stores the always-stored fields of an untouched form", () => {
    const stored = entryFieldsFromForm(HEAD_PAIN_FORM, newEditorForm(HEAD_PAIN_FORM, {}, headPainRules).values);
    expect(stored).toEqual({
      episodeType: "general", painLocation: [], painType: [], auraPresent: false, auraSymptoms: [], associatedSymptoms: [],
      triggers: [], treatments: [], residualSymptoms: [], functionalImpact: "mild",
    });
  });
});

describe("head pain figures", () => {
  it("intensity 7 against baseline 4 is a +3 flare in the Moderate (+2-3) bin", () => {
    const e = entry(1, { painIntensity: 7, baselineHeadachePain: 4 });
    expect(flareDelta(e)).toBe(3);
    const flare = flareDeltas([e, entry(2, { painIntensity: 5 })])!;
    expect(flare.n).toBe(1);
    expect(flare.bins.find((b) => b.count === 1)?.label).toBe("Moderate (+2-3)");
  });

  it.each([
    [-3, "−3"],
    [2.5, "+2.5"],
    [0, "0"],
  ])("a mean delta of %d prints as %s", (n, text) => {
    expect(signed(n)).toBe(text);
  });

  it("ranks treatments by mean effectiveness and leaves out those rated only once", () => {
    const entries = [
      entry(1, { treatments: ["sumatriptan", "massage"], treatmentEffectiveness: 8 }),
      entry(2, { treatments: ["sumatriptan", "sleep"], treatmentEffectiveness: 6 }),
      entry(3, { treatments: ["sleep"], treatmentEffectiveness: 9 }),
      entry(4, { treatments: ["massage"] }),
    ];
    expect(whatHelpsMost(entries)).toEqual([
      { treatment: "sleep", uses: 2, mean: 7.5 },
      { treatment: "sumatriptan", uses: 2, mean: 7 },
    ]);
  });
});
