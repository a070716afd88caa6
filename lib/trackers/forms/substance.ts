// The substance entry form: type, name, amount, method, reasons, effects and
// their intensity, timing, then the shared attachments, notes and tags.
import * as def from "../definitions/substance";
import { chipList, closingFields, ratedField } from "./day-events";
import type { EntryFormSchema, FormState } from "./schema";

const hasEffects = (form: FormState) => Array.isArray(form.effectsExperienced) && form.effectsExperienced.length > 0;

export const SUBSTANCE_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "Type" },
    { id: "name", title: "Specific Name" },
    { id: "amount", title: "Amount / Unit" },
    { id: "method", title: "Method" },
    { id: "context", title: "Context (why)", countOf: "contextWhy" },
    { id: "effects", title: "Effects experienced", countOf: "effectsExperienced" },
    { id: "intensity", title: "Effect Intensity" },
    { id: "timing", title: "Onset / Duration" },
    { id: "attachments", title: "Attachments" },
    { id: "notes", title: "Notes" },
    { id: "tags", title: "Tags" },
  ],
  fields: [
    {
      name: "substanceType",
      kind: "choice",
      initial: "alcohol",
      label: "Type",
      section: "type",
      options: def.EPISODE_TYPES.map((t) => ({ value: t.id, label: `${t.icon} ${t.name}` })),
      hint: (form) => def.getEpisodeType(String(form.substanceType ?? "")).description,
    },
    {
      name: "substanceName",
      kind: "text",
      label: "Specific name (Optional)",
      section: "name",
      placeholder: "e.g., espresso, Pinot Noir, edible 5mg THC, Adderall 10mg",
    },
    { name: "amount", kind: "number", label: "Amount", section: "amount", step: 0.1, placeholder: "1" },
    { name: "unit", kind: "choice", label: "Unit", section: "amount", options: def.SUBSTANCE_UNITS, emptyChoice: "Select unit" },
    { name: "methodOfUse", kind: "choice", label: "Method", section: "method", options: def.SUBSTANCE_METHODS, emptyChoice: "Select method" },
    chipList("contextWhy", "Context (why)", "context", def.SUBSTANCE_CONTEXTS),
    chipList("effectsExperienced", "Effects experienced", "effects", def.SUBSTANCE_EFFECTS),
    {
      ...ratedField("effectIntensity", "Effect intensity", "intensity", 10, "substance:effectIntensity"),
      allowNone: false,
      showWhen: hasEffects,
      storeWhen: hasEffects,
    },
    { name: "timeToOnsetMin", kind: "integer", measures: { quantity: "duration", unit: "minutes" }, label: "Time to onset (min)", section: "timing", placeholder: "e.g., 30" },
    { name: "durationOfEffectMin", kind: "integer", measures: { quantity: "duration", unit: "minutes" }, label: "Duration of effect (min)", section: "timing", placeholder: "e.g., 240" },
    ...closingFields({ prefix: "substance", label: "Attachments", help: "Photos, labels, prescription receipts, etc.", failed: "Could not save." }),
  ],
  // A use saved without its own name is stored under its type's name.
  pack: {
    owns: ["substanceName"],
    toEntry: (fields, form) => ({ ...fields, substanceName: fields.substanceName ?? def.getEpisodeType(String(form.substanceType ?? "")).name }),
    toForm: (entry) => entry,
  },
};
