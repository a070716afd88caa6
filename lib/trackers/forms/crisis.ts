// The crisis log's form, card by card. Date and time are fields of their own
// here (the entry stores "time", not a timestamp).
import { CRISIS_TYPES } from "../crisis-log";
import type { EntryFormSchema, FormField, FormState } from "./schema";

const outOf10 = (value: FormState[string]) => (typeof value === "number" ? `${value}/10` : "not set");
const chips = (name: string, label: string, section: string, placeholder: string): FormField => ({
  name,
  kind: "list",
  control: "tags",
  keepEmpty: true,
  label,
  section,
  placeholder,
  // A chip input shows no label of its own.
  heading: () => label,
});
const scale = (name: string, label: string, section: string, heading: string, hint: string | undefined, benefit: boolean): FormField => ({
  name,
  kind: "scale",
  label,
  section,
  voiceSlot: `crisis-support:${name}`,
  allowNone: false,
  ...(benefit ? { scaleKind: "benefit" as const } : {}),
  heading: (form) => `${heading}${outOf10(form[name])}`,
  ...(hint ? { hint } : {}),
});

export const CRISIS_FORM: EntryFormSchema = {
  sections: [
    { id: "when", title: "When & What", plain: true },
    { id: "triggers", title: "Triggers & Warning Signs", plain: true },
    { id: "support", title: "Support & Safety Actions", plain: true },
    { id: "coping", title: "Coping & Recovery", plain: true },
    { id: "details", title: "Additional Details", plain: true },
  ],
  fields: [
    { name: "date", kind: "text", label: "Date", section: "when" },
    { name: "time", kind: "text", label: "Time", section: "when" },
    {
      name: "crisisType",
      kind: "choice",
      label: "Type of Crisis",
      section: "when",
      emptyChoice: "Select crisis type",
      options: CRISIS_TYPES.map((t) => ({ value: t.value, label: t.label })),
    },
    scale("intensityLevel", "Intensity", "when", "Crisis Intensity: ", "1 = Mild distress → 10 = Maximum crisis intensity", false),
    scale("currentSafety", "How safe you feel", "when", "Current Safety Level: ", "1 = Very unsafe → 10 = Completely safe", true),
    { name: "triggerEvent", kind: "text", control: "textarea", rows: 3, label: "What triggered this crisis?", section: "triggers", placeholder: "Describe what happened that led to this crisis..." },
    chips("warningSignsNoticed", "Warning signs you noticed", "triggers", "Add warning sign..."),
    { name: "safetyPlanUsed", kind: "boolean", label: "Used safety plan", section: "support" },
    { name: "professionalHelpSought", kind: "boolean", label: "Contacted professional help", section: "support" },
    { name: "emergencyServicesUsed", kind: "boolean", label: "Called emergency services", section: "support" },
    chips("supportContacted", "Who did you reach out to for support?", "support", "Friend, family, therapist..."),
    chips("copingStrategiesUsed", "Coping strategies you used", "coping", "Deep breathing, music, walking..."),
    scale("copingEffectiveness", "How much coping helped", "coping", "How effective were your coping strategies? ", undefined, true),
    scale("currentMood", "Mood", "coping", "Current mood: ", "1 = Extremely low → 10 = Feeling much better", true),
    chips("physicalSymptoms", "Physical symptoms experienced", "details", "Headache, nausea, shaking..."),
    chips("medicationsTaken", "Medications taken during crisis", "details", "PRN medication, rescue meds..."),
    { name: "notes", kind: "text", control: "textarea", rows: 4, label: "Additional notes", section: "details", placeholder: "Anything else you want to remember about this experience..." },
    chips("tags", "Tags", "details", "Add tag..."),
  ],
};
