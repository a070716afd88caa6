import { describe, expect, it } from "vitest";
import { anxietySummary, hardDays, normalizeAnxiety, stampAnxiety, supportInput } from "./anxiety-log";
import { redFlagPanel } from "./definitions";
import * as def from "./definitions/anxiety";
import { changeValues, entryOfForm, newEditorForm } from "./forms/editorForm";
import { ANXIETY_FORM } from "./forms/anxiety";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

const CHEST = "Severe panic with chest symptoms";
const HOPELESS = "Hopelessness + crisis thoughts";

/** The panel the dialog shows for these values: its messages' first words and how many actions. */
function panel(values: FormState) {
  const shown = redFlagPanel(def, supportInput(values), { pastText: "" });
  return shown && { flags: shown.flags.map((f) => f.split(" — ")[0]), actions: shown.actions.length };
}

describe("the crisis-support rules", () => {
  it.each<[string, FormState, ReturnType<typeof panel>]>([
    ["nothing ticked", { panicLevel: 3 }, null],
    ["suicidal thoughts: the message and the three immediate actions", { suicidalIdeation: true }, { flags: ["Thoughts of suicide / dying"], actions: 3 }],
    ["panic 9 with chest tightness", { panicLevel: 9, physicalSymptoms: ["Chest tightness"] }, { flags: [CHEST], actions: 2 }],
    ["panic 9 with a racing heart", { panicLevel: 9, physicalSymptoms: ["Racing heart/palpitations"] }, { flags: [CHEST], actions: 2 }],
    ["panic 9 with only nausea: no message, so no panel", { panicLevel: 9, physicalSymptoms: ["Nausea"] }, null],
    ["panic 7 with chest tightness: below the chest rule", { panicLevel: 7, physicalSymptoms: ["Chest tightness"] }, null],
    ["hopeless alone", { feelingHopeless: true }, null],
    ["hopeless with self-harm urges", { feelingHopeless: true, selfHarmUrges: true }, { flags: ["Urges to harm yourself", HOPELESS], actions: 3 }],
    ["intrusive thoughts", { intrusiveThoughtsHarm: true }, { flags: ["Intrusive thoughts about harm"], actions: 0 }],
    ["hospitalization considered", { hospitalizationConsidered: true }, { flags: ["If you're considering hospitalization, that's a signal to get evaluated. Call 988, your therapist, or go to ER."], actions: 0 }],
  ])("%s", (_case, values, expected) => {
    expect(panel(values)).toEqual(expected);
  });
});

const NOW = new Date(2026, 4, 20, 9, 30);

/** The stored entry of a new form of `type` after these changes, as the page saves it. */
function save(type: string, ...changes: FormState[]): TrackerEntry {
  let form = newEditorForm(ANXIETY_FORM, { episodeType: type }, undefined, "2026-05-20", NOW);
  for (const change of changes) form = { ...form, values: changeValues(ANXIETY_FORM, undefined, form.values, change) };
  return stampAnxiety(entryOfForm(ANXIETY_FORM, { ...form, when: { date: "2026-05-20", time: "08:15" } }, null, (now) => `anxiety-${now.getTime()}`, NOW), null, NOW);
}

describe("the stored anxiety entry", () => {
  it("stores both type fields, the time, the lists and texts always, and the fields for older readers", () => {
    const stored = save("panic-attack", { anxietyLevel: 7, panicLevel: 0, location: "  bus " });
    expect(stored).toMatchObject({
      id: `anxiety-${NOW.getTime()}`,
      date: "2026-05-20",
      time: "08:15",
      episodeType: "panic-attack",
      anxietyType: "panic-attack",
      anxietyLevel: 7,
      panicLevel: 0,
      physicalSymptoms: [],
      mentalSymptoms: [],
      triggers: [],
      copingStrategies: [],
      afterEffects: [],
      tags: [],
      shutdownAfter: false,
      location: "bus",
      socialContext: "",
      duration: "",
      onsetSpeed: "",
      recoveryTime: "",
      notes: "",
      copingEffectiveness: {},
      lessonsLearned: "",
      createdAt: NOW.toISOString(),
    });
    expect(stored.timestamp).toBe(new Date(2026, 4, 20, 8, 15).toISOString());
    expect(stored).not.toHaveProperty("peakIntensity");
    expect(stored).not.toHaveProperty("suicidalIdeation");
  });

  it("stores an OCD-shaped episode's compulsions as a list and its resistance; a generalized one keeps no resistance typed earlier", () => {
    const ocd = save("ocd-shaped", { intrusionTheme: " harm ", compulsions: "checking, , counting ", resistanceLevel: 4 });
    expect(ocd).toMatchObject({ intrusionTheme: "harm", compulsionsPerformed: ["checking", "counting"], resistanceLevel: 4 });
    expect(save("ocd-shaped", { resistanceLevel: 4 }, { episodeType: "generalized" })).not.toHaveProperty("resistanceLevel");
  });

  it("stores who was reached only while the contact box is ticked", () => {
    expect(save("generalized", { crisisContactMade: true, crisisContactType: "988" })).toMatchObject({ crisisContactMade: true, crisisContactType: "988" });
    expect(save("generalized", { crisisContactMade: true, crisisContactType: "988" }, { crisisContactMade: false })).not.toHaveProperty("crisisContactType");
  });
});

describe("older anxiety entries and the figures", () => {
  const old = (patch: Partial<TrackerEntry>): TrackerEntry => ({ id: "a", date: "2026-05-01", ...patch });

  it.each<[string, Partial<TrackerEntry>, Partial<TrackerEntry>]>([
    ["only anxietyType", { anxietyType: "meltdown", time: "21:40" }, { episodeType: "meltdown", timestamp: new Date(2026, 4, 1, 21, 40).toISOString() }],
    ["no type and no time", {}, { episodeType: "generalized", timestamp: new Date(2026, 4, 1, 12, 0).toISOString() }],
    ["both fields", { episodeType: "social", anxietyType: "phobic", timestamp: "2026-05-01T10:00:00.000Z" }, { episodeType: "social", timestamp: "2026-05-01T10:00:00.000Z" }],
  ])("an entry with %s is read as its type", (_case, patch, read) => {
    expect(normalizeAnxiety(old(patch))).toMatchObject(read);
  });

  it("counts an older meltdown, averages levels with a missing one as 0, and counts the hard days", () => {
    const entries = [old({ anxietyType: "meltdown", anxietyLevel: 6 }), old({ id: "b", panicLevel: 5, suicidalIdeation: true, crisisContactMade: true })].map(normalizeAnxiety);
    expect(anxietySummary(entries)).toEqual({ entries: 2, anxiety: "3.0", panic: "2.5", meltdowns: 1, suicidal: 1 });
    expect(hardDays(entries)).toEqual({ suicidal: 1, selfHarm: 0, reachedOut: 1 });
    expect(hardDays([entries[0]])).toBeNull();
  });
});
