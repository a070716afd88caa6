// The food-reaction form, section by section in the order the dialog shows it.
// The symptom flags (`hivesPresent` …) have no control: the page's rules set
// them from the chosen symptoms.
import * as def from "../definitions/food-allergens";
import { attachmentsField, episodeTypeField, NOTES_FIELD, NOTES_SECTION, TAGS_FIELD, TAGS_SECTION } from "./common";
import { chipList } from "./day-events";
import type { EntryFormSchema, FormField, FormState } from "./schema";

const box = (name: string, label: string, section: string, showWhen?: FormField["showWhen"]): FormField => ({
  name,
  kind: "flag",
  label,
  section,
  ...(showWhen ? { showWhen } : {}),
});

/** The fields the rules derive from the symptoms; stored, never drawn. */
export const SYMPTOM_FLAGS = [
  "hivesPresent", "swellingPresent", "throatTightness", "difficultyBreathing", "difficultySwallowing",
  "voiceChange", "giSymptoms", "hypotension", "rapidHeartbeat", "lossOfConsciousness",
] as const;

/** The aftermath section belongs to the slow-burn reaction types only. */
export const AFTERMATH_TYPES = ["celiac-autoimmune", "intolerance"];
const slowBurn = (form: FormState) => AFTERMATH_TYPES.includes(String(form.episodeType));

/** The form with `suggestions` offered under "What food / substance?" (the known allergens' names). */
export function foodAllergensForm(suggestions: readonly string[] = []): EntryFormSchema {
  return {
    sections: [
      { id: "type", title: "Reaction Type" },
      { id: "allergen", title: "Allergen / trigger" },
      { id: "severity", title: "Severity" },
      { id: "symptoms", title: "Symptoms", countOf: "symptoms", note: "Suggestions filtered by reaction type." },
      {
        id: "aftermath",
        title: "Celiac / autoimmune pattern",
        note: "Celiac/autoimmune reactions can show up hours-to-days later in non-GI ways. Track to find your pattern.",
      },
      { id: "timing", title: "Timing (Optional)" },
      { id: "treatment", title: "Treatment", countOf: "treatmentGiven" },
      { id: "outcome", title: "Outcome (Optional)" },
      { id: "attachments", title: "Photos / labels (Optional)" },
      NOTES_SECTION,
      TAGS_SECTION,
    ],
    fields: [
      { ...episodeTypeField(def.EPISODE_TYPES, def.getEpisodeType), label: "Reaction type" },
      {
        name: "allergenName",
        kind: "text",
        label: "What food / substance?",
        section: "allergen",
        placeholder: "e.g., gluten, peanut, shellfish, dairy",
        options: suggestions,
      },
      box("knownAllergen", "This is a previously confirmed allergen / sensitivity", "allergen"),
      { name: "exposureSource", kind: "choice", label: "Exposure source", section: "allergen", options: def.EXPOSURE_SOURCES, emptyChoice: "How were you exposed?" },
      { name: "exposureRoute", kind: "choice", label: "Exposure route", section: "allergen", options: def.EXPOSURE_ROUTES, initial: "ingested" },
      { name: "reactionSeverity", kind: "choice", label: "Reaction severity", section: "severity", options: def.REACTION_SEVERITIES, initial: "Mild" },
      {
        name: "reactionSeverityScore",
        kind: "scale",
        label: "Reaction severity",
        section: "severity",
        voiceSlot: "food-allergens:reactionSeverityScore",
        heading: (form) => `Severity score: ${typeof form.reactionSeverityScore === "number" ? form.reactionSeverityScore : "—"}/10`,
      },
      chipList("symptoms", "Symptoms", "symptoms", (form) => def.getReactionSymptoms(String(form.episodeType ?? ""))),
      ...SYMPTOM_FLAGS.map((name): FormField => ({ name, kind: "flag", section: "symptoms" })),
      box("brainFogAfter", "Brain fog in the days after", "aftermath", slowBurn),
      box("jointPainAfter", "Joint pain / stiffness in the days after", "aftermath", slowBurn),
      box("fatigueAfter", "Profound fatigue in the days after", "aftermath", slowBurn),
      box("moodChangesAfter", "Mood changes / irritability in the days after", "aftermath", slowBurn),
      box("delayedReaction", "Reaction was delayed (hours to days)", "aftermath", slowBurn),
      {
        name: "delayedReactionHours",
        kind: "number",
        measures: { quantity: "duration", unit: "hours" },
        label: "Hours from exposure to first symptom",
        section: "aftermath",
        step: 0.5,
        placeholder: "e.g., 6",
        showWhen: (form) => slowBurn(form) && form.delayedReaction === true,
        storeWhen: (form) => form.delayedReaction === true,
      },
      { name: "reactionTime", kind: "text", label: "Time from exposure to first symptoms", section: "timing", placeholder: "e.g., 15 minutes, 4 hours" },
      { name: "recoveryTime", kind: "text", label: "Recovery time", section: "timing", placeholder: "e.g., 2 hours after Benadryl, 3 days for celiac flare" },
      box("epipenUsed", "EpiPen / epinephrine used", "treatment"),
      {
        name: "epipenDosesUsed",
        kind: "integer",
        control: "select",
        label: "Doses given",
        section: "treatment",
        options: [
          { value: "1", label: "1 dose" },
          { value: "2", label: "2 doses" },
          { value: "3", label: "3+ doses" },
        ],
        initial: 1,
        hint: "Multiple doses = severity signal. Document carefully for allergy follow-up.",
        showWhen: { field: "epipenUsed" },
        storeWhen: (form) => form.epipenUsed === true,
      },
      chipList("treatmentGiven", "Other treatments given", "treatment", def.TREATMENTS, false),
      box("emergencyServicesCalled", "911 / EMS called", "outcome"),
      box("erVisitRequired", "Required ER visit", "outcome"),
      box("hospitalizedOvernight", "Hospitalized overnight", "outcome"),
      box("fullyRecovered", "Fully recovered", "outcome"),
      {
        ...attachmentsField("Photos of hives, food labels, ingredient lists (Optional)", "Photo evidence helps allergists. Stored locally only."),
        attachments: { prefix: "food-allergens" },
      },
      NOTES_FIELD,
      TAGS_FIELD,
    ],
    // The food name is always stored, even when left blank.
    pack: {
      owns: ["allergenName"],
      toEntry: (fields) => ({ ...fields, allergenName: typeof fields.allergenName === "string" ? fields.allergenName : "" }),
      toForm: (entry) => entry,
    },
  };
}

export const FOOD_ALLERGENS_FORM = foodAllergensForm();
