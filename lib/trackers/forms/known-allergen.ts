// The known-allergen form of the registry's add and edit dialogs. Symptoms are
// ticked from the registry's list or typed in; both land in `commonSymptoms`.
import { ALLERGEN_SEVERITIES, REGISTRY_SYMPTOMS, type AllergenFields, type KnownAllergen } from "../known-allergens";
import { entryFieldsFromForm, formFromEntry, type EntryFormSchema, type FormState } from "./schema";

const CAPTIONS: Readonly<Record<string, string>> = {
  Mild: "😌 Mild quorv - your body is being politely dramatic",
  Moderate: "😬 Moderate mayhem - the immune goblins are having opinions",
  Severe: "🚨 Severe shenanigans - the goblins are VERY upset about this",
  "Life-threatening": "💀 GOBLIN RED ALERT - this is serious business!",
};

const LISTED = new Set<string>(REGISTRY_SYMPTOMS);
const textsOf = (value: unknown) => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);

export const KNOWN_ALLERGEN_FORM: EntryFormSchema = {
  sections: [
    { id: "basic", title: "Basic Information", plain: true },
    { id: "symptoms", title: "Common Symptoms", plain: true, note: "Select the symptoms you typically experience with this allergen" },
    { id: "plan", title: "Emergency Plan & Management", plain: true },
  ],
  fields: [
    { name: "name", kind: "text", label: "Allergen Name *", section: "basic", placeholder: "e.g., Cinnamon, Peanuts, Shellfish" },
    {
      name: "severity",
      kind: "choice",
      control: "buttons",
      label: "Severity Level *",
      section: "basic",
      options: ALLERGEN_SEVERITIES,
      initial: "Mild",
      hint: (form) => CAPTIONS[String(form.severity)] ?? "🧙♂️ Mystery allergen detected",
    },
    { name: "diagnosedBy", kind: "text", label: "Diagnosed By", section: "basic", placeholder: "e.g., Dr. Smith, Allergist" },
    { name: "diagnosedDate", kind: "text", control: "date", label: "Diagnosis Date", section: "basic" },
    { name: "isActive", kind: "boolean", label: "This allergen is currently active", section: "basic", initial: true },
    { name: "commonSymptoms", kind: "list", label: "Common Symptoms", section: "symptoms", options: REGISTRY_SYMPTOMS, keepEmpty: true },
    { name: "customSymptoms", kind: "list", control: "tags", label: "Custom symptoms", section: "symptoms", placeholder: "Add custom symptom...", transient: true },
    {
      name: "emergencyPlan",
      kind: "text",
      control: "textarea",
      label: "Emergency Action Plan",
      section: "plan",
      placeholder: "What to do if exposed: medications to take, who to call, when to use EpiPen, etc.",
    },
    { name: "avoidanceNotes", kind: "text", control: "textarea", label: "Avoidance Notes", section: "plan", placeholder: "Foods/products to avoid, hidden sources, safe alternatives, etc." },
    { name: "crossReactivity", kind: "list", control: "tags", label: "Cross-Reactivity", section: "plan", placeholder: "Add foods that may cross-react..." },
    { name: "tags", kind: "list", control: "tags", label: "Tags", section: "plan", placeholder: "Add tags for organization..." },
  ],
  pack: {
    owns: ["commonSymptoms"],
    toEntry: (fields) => ({
      ...fields,
      commonSymptoms: [...new Set([...textsOf(fields.commonSymptoms), ...textsOf(fields.customSymptoms)])],
    }),
    toForm: (entry) => {
      const symptoms = textsOf(entry.commonSymptoms);
      return { ...entry, commonSymptoms: symptoms.filter((s) => LISTED.has(s)), customSymptoms: symptoms.filter((s) => !LISTED.has(s)) };
    },
  },
};

/** The save button waits for a name. */
export const canSaveAllergen = (form: FormState) => typeof form.name === "string" && form.name.trim() !== "";

const textOf = (value: unknown) => (typeof value === "string" ? value : "");

/** The allergen a filled form describes, every field present (blank texts as ""). */
export function allergenFieldsOf(form: FormState): AllergenFields {
  const f = entryFieldsFromForm(KNOWN_ALLERGEN_FORM, form);
  return {
    name: textOf(f.name),
    severity: textOf(f.severity) || "Mild",
    diagnosedBy: textOf(f.diagnosedBy),
    diagnosedDate: textOf(f.diagnosedDate),
    commonSymptoms: textsOf(f.commonSymptoms),
    emergencyPlan: textOf(f.emergencyPlan),
    avoidanceNotes: textOf(f.avoidanceNotes),
    crossReactivity: textsOf(f.crossReactivity),
    tags: textsOf(f.tags),
    isActive: f.isActive === true,
  };
}

export const allergenForm = (allergen: KnownAllergen | null): FormState => formFromEntry(KNOWN_ALLERGEN_FORM, allergen ?? {});
