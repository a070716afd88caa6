// The diabetes entry form: glucose, ketones, insulin, carbohydrates, mood, tags and notes.
import { INSULIN_TYPES, insulinLabel, MOODS, QUICK_TAGS, tagLabel } from "../diabetes-log";
import type { EntryFormSchema } from "./schema";

export const DIABETES_FORM: EntryFormSchema = {
  sections: [
    { id: "readings", title: "Readings" },
    { id: "insulin", title: "Insulin & carbs" },
    { id: "mood", title: "Mood (Optional)" },
    { id: "tags", title: "Tags" },
    { id: "notes", title: "Notes (Optional)" },
  ],
  fields: [
    { name: "blood_glucose", kind: "number", measures: { quantity: "glucose", unit: "mg/dL" }, label: "Blood Glucose (mg/dL)", section: "readings", placeholder: "120" },
    { name: "ketones", kind: "number", label: "Ketones (mmol/L)", section: "readings", min: 0, step: 0.1, placeholder: "0.5" },
    {
      name: "insulin_type",
      kind: "choice",
      unset: "",
      label: "Insulin Type",
      section: "insulin",
      emptyChoice: "Select insulin type",
      options: INSULIN_TYPES.map((t) => ({ value: t, label: insulinLabel(t) })),
    },
    { name: "insulin_amount", kind: "number", label: "Insulin Amount (units)", section: "insulin", min: 0, step: 0.5, placeholder: "5" },
    { name: "carbs", kind: "number", label: "Carbohydrates (grams)", section: "insulin", min: 0, placeholder: "45" },
    { name: "mood", kind: "choice", unset: "", label: "Mood (Optional)", section: "mood", emptyChoice: "How are you feeling?", options: MOODS.map(([value, label]) => ({ value, label })) },
    { name: "quickTags", kind: "list", label: "Quick tags", section: "tags", options: QUICK_TAGS.map((t) => ({ value: t, label: tagLabel(t) })) },
    { name: "tags", kind: "list", control: "tags", label: "Tags", section: "tags", placeholder: "Add custom tag..." },
    { name: "notes", kind: "text", control: "textarea", rows: 3, label: "Notes (Optional)", section: "notes", placeholder: "Any additional notes..." },
  ],
};
