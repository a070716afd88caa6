import { describe, expect, it } from "vitest";
import { getImmediateActions, getRedFlags } from "./definitions/skin";
import { entryFieldsFromForm, emptyForm } from "./forms/schema";
import { SKIN_FORM } from "./forms/skin";
import { skinCanSave } from "./skin-log";

const heads = (lines: string[]) => lines.map((l) => l.split(" — ")[0].split(" (")[0]);

describe("skin red flags in their order", () => {
  it.each([
    ["swelling alone", { swelling: true }, ["Facial / lip / tongue swelling with skin involvement"], ["Take antihistamine"]],
    ["swelling and breathing difficulty", { swelling: true, breathingDifficulty: true }, ["ANAPHYLAXIS pattern"], ["If you have an EpiPen, USE IT NOW"]],
    ["hives without airway", { episodeType: "hives" }, [], ["Antihistamine"]],
    [
      "everything at once, in order",
      { hivesPresent: true, throatTightness: true, fevePresent: true, mucousMembraneInvolvement: true, newMedicationRecent: true, episodeType: "rash", characterDescription: ["necrotic"], spreadingPattern: "spreading-fast", severity: 9 },
      ["ANAPHYLAXIS pattern", "Rash + fever + mucous-membrane involvement", "Recent new medication + rash + fever", "Necrotic appearance", "Rapidly spreading rash", "Severity 9/10"],
      ["If you have an EpiPen, USE IT NOW"],
    ],
    ["fever under its stored name only", { feverPresent: true, mucousMembraneInvolvement: true }, [], []],
    ["a mole with two ABCDE features", { episodeType: "mole-lesion", asymmetric: true, diameterOver6mm: true }, ["Mole has 2 of 5 ABCDE warning features"], []],
    ["a mole with one feature", { episodeType: "mole-lesion", evolving: true }, [], []],
    ["severity 8", { severity: 8 }, [], []],
  ])("%s", (_case, values, flags, actions) => {
    expect(heads(getRedFlags(values))).toEqual(flags);
    expect(getImmediateActions(values).map((a) => a.slice(0, actions[0]?.length ?? 0))).toEqual(actions);
  });
});

describe("the skin form", () => {
  it("stores the fever box as fevePresent and every box, false included", () => {
    const stored = entryFieldsFromForm(SKIN_FORM, { ...emptyForm(SKIN_FORM), fevePresent: true });
    expect(stored).toMatchObject({ episodeType: "rash", fevePresent: true, swelling: false, erVisitRequired: false, bodyLocation: [] });
    expect(stored).not.toHaveProperty("feverPresent");
  });

  it("saves only with a body location", () => {
    expect(skinCanSave(emptyForm(SKIN_FORM))).toBe(false);
    expect(skinCanSave({ bodyLocation: ["Face"] })).toBe(true);
  });
});
