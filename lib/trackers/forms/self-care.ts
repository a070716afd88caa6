// The self-care entry form, in the order the dialog shows it.
import { SELF_CARE_ACTIVITIES, SELF_CARE_CATEGORIES, SELF_CARE_DURATIONS } from "../self-care-log";
import type { FormRules } from "./editorForm";
import type { EntryFormSchema, FormField, FormState } from "./schema";

const outOf10 = (value: FormState[string]) => `${typeof value === "number" ? value : "–"}/10`;
const scale = (name: string, label: string, section: string, heading: string, benefit: boolean): FormField => ({
  name,
  kind: "scale",
  label,
  section,
  voiceSlot: `self-care-tracker:${name}`,
  allowNone: false,
  ...(benefit ? { scaleKind: "benefit" as const } : {}),
  heading: (form) => `${heading}${outOf10(form[name])}`,
});

export const SELF_CARE_FORM: EntryFormSchema = {
  sections: [
    { id: "what", title: "", plain: true },
    { id: "before", title: "Before Self-Care", plain: true },
    { id: "after", title: "After Self-Care", plain: true },
    { id: "effect", title: "", plain: true },
    { id: "reflect", title: "", plain: true },
  ],
  fields: [
    {
      name: "category",
      kind: "choice",
      control: "buttons",
      label: "Self-Care Category",
      section: "what",
      initial: "physical",
      options: SELF_CARE_CATEGORIES.map((c) => ({ value: c.value, label: `${c.emoji} ${c.label.replace(" Self-Care", "")}` })),
    },
    {
      name: "activity",
      kind: "choice",
      control: "buttons",
      label: "What self-care activity did you do?",
      section: "what",
      options: (form) =>
        SELF_CARE_ACTIVITIES.filter((a) => a.category === form.category).map((a) => ({ value: a.value, label: `${a.emoji} ${a.label} — ${a.description}` })),
      columns: 2,
    },
    { name: "customActivity", kind: "text", label: "Or describe your own activity:", section: "what", placeholder: "What self-care did you do?" },
    { name: "duration", kind: "choice", label: "How long did you spend on this?", section: "what", emptyChoice: "Select duration...", options: SELF_CARE_DURATIONS },
    scale("energyBefore", "Energy before", "before", "Energy Level: ", true),
    scale("stressLevelBefore", "Stress before", "before", "Stress Level: ", false),
    scale("energyAfter", "Energy after", "after", "Energy Level: ", true),
    scale("stressLevelAfter", "Stress after", "after", "Stress Level: ", false),
    {
      ...scale("effectiveness", "How much it helped", "effect", "How effective was this self-care? ", true),
      allowNone: undefined,
      hint: "Not helpful → Extremely helpful",
    },
    { name: "interrupted", kind: "boolean", label: "I was interrupted during this self-care", section: "effect" },
    { name: "feltGuilty", kind: "boolean", label: "I felt guilty for taking time for myself", section: "effect" },
    { name: "wouldDoAgain", kind: "boolean", label: "I would do this self-care activity again", section: "effect", initial: true },
    {
      name: "notes",
      kind: "text",
      control: "textarea",
      rows: 3,
      label: "Reflections & Notes",
      section: "reflect",
      placeholder: "How did this self-care feel? What did you notice? Any insights?",
    },
    { name: "tags", kind: "list", control: "tags", label: "Tags (optional)", section: "reflect", placeholder: "Add a tag...", heading: () => "Tags (optional)" },
  ],
};

/** A new category clears the activity chosen under the old one. */
export const selfCareRules: FormRules = (previous, next) => (previous.category !== next.category ? { ...next, activity: "" } : next);
