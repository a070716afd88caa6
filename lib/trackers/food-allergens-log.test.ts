import { beforeEach, describe, expect, it } from "vitest";
import { getSpecificData, saveData } from "@/lib/daily-data";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import * as def from "./definitions/food-allergens";
import { changeValues, entryOfForm, newEditorForm } from "./forms/editorForm";
import { FOOD_ALLERGENS_FORM, foodAllergensForm } from "./forms/food-allergens";
import { allergenFieldsOf, allergenForm } from "./forms/known-allergen";
import type { FormState } from "./forms/schema";
import { foodAllergenRules, reactionAftermath, reactionTopLists, symptomFlags, withReactionDefaults } from "./food-allergens-log";
import { addAllergen, changeRegistry, editAllergen, loadRegistry, shownAllergens, suggestionsOf, toggleAllergen, type KnownAllergen } from "./known-allergens";
import { triggerPatterns } from "./entry-log";
import type { TrackerEntry } from "./storage";

const schema = FOOD_ALLERGENS_FORM;
const open = (preset: FormState) => newEditorForm(schema, preset, foodAllergenRules, "2024-05-01").values;
const pick = (values: FormState, symptoms: string[]) => changeValues(schema, foodAllergenRules, values, { symptoms });
const panel = (values: FormState) => ({ flags: def.getRedFlags(values), actions: def.getImmediateActions(values) });

describe("the reaction form's rules", () => {
  it.each([
    ["Hives + Vomiting", ["Hives / Wheals", "Vomiting"], ["Skin + GI symptoms"], ["For skin-only reactions"]],
    ["then Wheezing", ["Hives / Wheals", "Vomiting", "Wheezing"], ["Breathing involvement"], ["If you have an EpiPen prescribed"]],
    ["Rash alone", ["Rash"], [], ["For skin-only reactions"]],
    ["Sense of doom alone", ["Sense of doom"], ["Cardiovascular involvement"], []],
  ])("%s: flags and steps", (_case, symptoms, flags, actions) => {
    const values = pick(open({ episodeType: "general" }), symptoms);
    const shown = panel(values);
    const starts = (texts: string[], prefixes: string[]) => texts.map((t, i) => t.startsWith(prefixes[i] ?? "\u0000"));
    expect(starts(shown.flags, flags)).toEqual(flags.map(() => true));
    expect(starts(shown.actions, actions)).toEqual(actions.map(() => true));
  });

  it("sets each flag from the symptoms and clears it when the symptom goes", () => {
    expect(symptomFlags(["Rash", "Voice change / hoarseness", "Hypotension (low BP)"])).toMatchObject({
      hivesPresent: true, voiceChange: true, hypotension: true, throatTightness: false, giSymptoms: false,
    });
    const values = pick(pick(open({ episodeType: "mild" }), ["Rash"]), []);
    expect(values.hivesPresent).toBe(false);
    expect(entryOfForm(schema, { when: { date: "2024-05-01", time: "09:00" }, values }, null, () => "x")).not.toHaveProperty("hivesPresent");
  });

  it.each([
    ["Mild", "Severe"],
    ["Moderate", "Moderate"],
  ])("choosing Severe / Anaphylaxis over %s leaves %s", (before, after) => {
    const values = changeValues(schema, foodAllergenRules, { ...open({ episodeType: "mild" }), reactionSeverity: before }, { episodeType: "severe-anaphylaxis" });
    expect(values.reactionSeverity).toBe(after);
  });

  it("a life-threatening reaction without symptoms raises only the 911 line", () => {
    expect(def.getRedFlags({ ...open({ episodeType: "general" }), reactionSeverity: "Life-threatening" })).toEqual(["Severity flagged life-threatening — call 911."]);
  });

  it("stores the blank name, the default route and severity, and doses only with the EpiPen", () => {
    const values = changeValues(schema, foodAllergenRules, open({ episodeType: "mild" }), { epipenDosesUsed: "2" });
    const entry = entryOfForm(schema, { when: { date: "2024-05-01", time: "09:00" }, values }, null, (now) => `food-allergen-${now.getTime()}`);
    expect(entry).toMatchObject({ allergenName: "", exposureRoute: "ingested", reactionSeverity: "Mild", symptoms: [], episodeType: "mild" });
    expect(entry).not.toHaveProperty("epipenDosesUsed");
    const withPen = entryOfForm(schema, { when: { date: "2024-05-01", time: "09:00" }, values: { ...values, epipenUsed: true } }, null, () => "x");
    expect(withPen.epipenDosesUsed).toBe(2);
  });
});

describe("older reaction shapes", () => {
  const now = new Date(2024, 4, 3, 10);
  it.each([
    [{ reactionSeverity: "Life-threatening" }, "severe-anaphylaxis"],
    [{ reactionSeverity: "Severe" }, "severe-anaphylaxis"],
    [{ reactionSeverity: "Moderate" }, "moderate"],
    [{}, "mild"],
    [{ episodeType: "intolerance", reactionSeverity: "Severe" }, "intolerance"],
  ])("%o reads as type %s", (fields, type) => expect(withReactionDefaults({ id: "1", date: "2024-05-01", ...fields } as TrackerEntry, now).episodeType).toBe(type));

  it("takes the time stamp from created_at, the date from the time stamp and an empty symptom list", () => {
    const read = withReactionDefaults({ id: "1", created_at: new Date(2024, 4, 2, 8).toISOString() } as unknown as TrackerEntry, now);
    expect(read).toMatchObject({ date: "2024-05-02", symptoms: [] });
    expect(withReactionDefaults({ id: "2" } as unknown as TrackerEntry, now)).toMatchObject({ timestamp: now.toISOString(), date: "2024-05-03" });
  });
});

describe("reaction figures", () => {
  const reaction = (n: number, fields: Record<string, unknown>): TrackerEntry => ({ id: `food-allergen-${n}`, date: "2024-05-01", timestamp: "2024-05-01T09:00:00Z", ...fields });

  it("counts names that differ only in case and spaces as one trigger", () => {
    const entries = [
      reaction(1, { allergenName: " Gluten ", symptoms: ["Bloating"], reactionSeverityScore: 4 }),
      reaction(2, { allergenName: "gluten", symptoms: ["Bloating", "Brain fog"], reactionSeverityScore: 6 }),
      reaction(3, { allergenName: "", symptoms: ["Rash"] }),
    ];
    expect(reactionTopLists(entries).triggers).toEqual([{ label: "Gluten", count: 2 }]);
    const [gluten, ...rest] = triggerPatterns(entries, { measure: "reactionSeverityScore", alongside: "symptoms", triggersOf: (e) => String(e.allergenName).trim().toLowerCase() || null });
    expect(rest).toEqual([]);
    expect(gluten).toMatchObject({ trigger: "gluten", count: 2, mean: 5, alongside: [{ label: "Bloating", share: 100 }, { label: "Brain fog", share: 50 }] });
  });

  it("sums the slow-burn aftermath over celiac and intolerance entries only", () => {
    expect(reactionAftermath([reaction(1, { episodeType: "mild", brainFogAfter: true })])).toBeNull();
    const a = reactionAftermath([
      reaction(1, { episodeType: "celiac-autoimmune", brainFogAfter: true, delayedReaction: true, delayedReactionHours: 6 }),
      reaction(2, { episodeType: "intolerance", delayedReaction: true, delayedReactionHours: 3 }),
      reaction(3, { episodeType: "mild", brainFogAfter: true }),
    ]);
    expect(a).toMatchObject({ episodes: 2, avgDelayHours: 4.5 });
    expect(a?.rows[0]).toEqual({ label: "Brain fog after", count: 1, percent: 50 });
  });
});

describe("the known-allergen registry", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });

  const fields = (name: string, extra: Partial<FormState> = {}) => allergenFieldsOf({ ...allergenForm(null), name, ...extra });

  it("is one row under its fixed date word, and its names feed the reaction dialog", async () => {
    const list = addAllergen([], fields("Peanuts", { commonSymptoms: ["Wheezing"], customSymptoms: ["Itchy ears"] }), new Date(2024, 4, 1));
    await changeRegistry(() => list);
    const row = await getSpecificData("allergen-registry", "user", "known-allergens");
    const stored = (row?.content as { allergens: KnownAllergen[] }).allergens[0];
    expect(stored).toMatchObject({ id: `allergen-${new Date(2024, 4, 1).getTime()}`, name: "Peanuts", severity: "Mild", isActive: true, commonSymptoms: ["Wheezing", "Itchy ears"] });
    const names = suggestionsOf(await loadRegistry());
    expect(names).toEqual(["Peanuts"]);
    const field = foodAllergensForm(names).fields.find((f) => f.name === "allergenName");
    expect(field?.options).toEqual(["Peanuts"]);
    expect(allergenForm(stored)).toMatchObject({ commonSymptoms: ["Wheezing"], customSymptoms: ["Itchy ears"] });
  });

  it("reads a list stored as JSON text and writes back what it cannot read", async () => {
    const content = JSON.stringify({ allergens: [{ id: "allergen-1", name: "Sesame", severity: "Severe" }, "garbage"], note: "kept" });
    await saveData("allergen-registry", "user", "known-allergens", content);
    const registry = await loadRegistry();
    expect(registry.allergens).toMatchObject([{ name: "Sesame", isActive: true, commonSymptoms: [] }]);
    await changeRegistry((allergens) => toggleAllergen(allergens, "allergen-1", new Date(2024, 4, 2)));
    const row = await getSpecificData("allergen-registry", "user", "known-allergens");
    expect(row?.content).toMatchObject({ note: "kept", allergens: [{ name: "Sesame", isActive: false }, "garbage"] });
  });

  it("keeps the id and creation time on an edit", () => {
    const [first] = addAllergen([], fields("Milk"), new Date(2024, 4, 1));
    const [edited] = editAllergen([first], first, { loaded: fields("Milk"), saved: fields("Cow's milk") }, new Date(2024, 4, 2));
    expect(edited).toMatchObject({ id: first.id, created_at: first.created_at, name: "Cow's milk", updated_at: new Date(2024, 4, 2).toISOString() });
  });

  it.each([
    ["", false, ["Peanuts"]],
    ["", true, ["Peanuts", "Shrimp"]],
    ["travel", true, ["Shrimp"]],
    ["wheez", false, ["Peanuts"]],
  ])("search %j with inactive shown %s lists %j", (search, showInactive, names) => {
    const list = [
      { ...addAllergen([], fields("Peanuts", { commonSymptoms: ["Wheezing"] }))[0], id: "a" },
      { ...addAllergen([], fields("Shrimp", { tags: ["travel"], isActive: false }))[0], id: "b" },
    ];
    expect(shownAllergens(list, search, showInactive).map((a) => a.name)).toEqual(names);
  });
});
