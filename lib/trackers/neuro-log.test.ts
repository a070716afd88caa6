import { describe, expect, it } from "vitest";
import { changeValues, editorFormOf, entryOfForm, newEditorForm } from "./forms/editorForm";
import { hasDistribution, NEURO_FORM } from "./forms/neuro";

describe("the neuro dialog", () => {
  const open = (type: string) => newEditorForm(NEURO_FORM, { episodeType: type }, undefined, "2024-05-01");

  it("cross-lists a weakness entry, and choosing Tremor unticks the box so it is saved only under neuro", () => {
    const form = open("weakness");
    const ticked = changeValues(NEURO_FORM, undefined, form.values, { crossList: true, distribution: ["Both legs"] });
    expect(entryOfForm(NEURO_FORM, { ...form, values: ticked }, null, () => "1")).toMatchObject({ crossListedIn: ["neuro", "joint"] });
    const tremor = changeValues(NEURO_FORM, undefined, ticked, { episodeType: "tremor" });
    expect(tremor.crossList).toBe(false);
    const entry = entryOfForm(NEURO_FORM, { ...form, values: tremor }, null, () => "1");
    expect(entry).not.toHaveProperty("crossListedIn");
    expect(entry).not.toHaveProperty("crossList");
  });

  it("opens a cross-listed entry ticked, and unticking it drops the listing from the edited entry", () => {
    const stored = { id: "1", date: "2024-05-01", timestamp: "2024-05-01T10:00:00.000Z", episodeType: "cramping", distribution: ["Foot (left)"], crossListedIn: ["neuro", "joint"] };
    const form = editorFormOf(NEURO_FORM, stored);
    expect(form.values.crossList).toBe(true);
    const unticked = { ...form, values: changeValues(NEURO_FORM, undefined, form.values, { crossList: false }) };
    expect(entryOfForm(NEURO_FORM, unticked, stored, () => "x")).not.toHaveProperty("crossListedIn");
  });

  it("can be saved only once a distribution is chosen, and starts on weakness", () => {
    const form = newEditorForm(NEURO_FORM, {}, undefined, "2024-05-01");
    expect(form.values.episodeType).toBe("weakness");
    expect(hasDistribution(form.values)).toBe(false);
    expect(hasDistribution({ ...form.values, distribution: ["Other"] })).toBe(true);
  });
});
