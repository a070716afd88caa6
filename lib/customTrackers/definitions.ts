// Custom tracker definitions built in the Forge: the field types with their
// defaults, the medical term lists, and the stored shape. Entries address
// fields by id, so renaming or reordering fields keeps old values readable.
import { z } from "zod";

export const FIELD_TYPES = [
  { key: "severity", name: "Tap 1–10", description: 'Big tappable 1–10 buttons, no dragging. Best for pain, fatigue, any "how bad"' },
  { key: "scale", name: "Slider (drag)", description: "Drag a slider along a range (needs press-and-drag)" },
  { key: "dropdown", name: "Dropdown", description: "Choose from predefined options" },
  { key: "checkbox", name: "Yes/No", description: "Simple yes/no or true/false" },
  { key: "text", name: "Text", description: "Free text input for notes" },
  { key: "number", name: "Number", description: "Numeric input (vitals, measurements)" },
  { key: "percentage", name: "Percentage", description: "A 0–100% value (O₂ sat, humidity, charge…)" },
  { key: "duration", name: "Duration", description: "How long something lasted (hours + minutes)" },
  { key: "multiselect", name: "Multi-Select", description: "Select multiple options (symptoms, triggers)" },
  { key: "tags", name: "Tags", description: "Add multiple tags for categorization and search" },
  { key: "date", name: "Date", description: "Date picker for tracking when events occurred" },
  { key: "time", name: "Time", description: "Time picker for precise timing of events" },
  { key: "datetime", name: "Date & Time", description: "Combined date and time picker" },
] as const;

export type FieldType = (typeof FIELD_TYPES)[number]["key"];

export const MEDICAL_DICTIONARIES = {
  symptoms: ["Pain", "Fatigue", "Nausea", "Dizziness", "Headache", "Fever", "Shortness of Breath", "Chest Pain", "Palpitations", "Anxiety", "Depression", "Insomnia", "Brain Fog", "Memory Issues", "Joint Pain", "Muscle Weakness", "Tremor", "Seizures"],
  anatomy: ["Head", "Neck", "Chest", "Abdomen", "Back", "Arms", "Legs", "Heart", "Lungs", "Liver", "Kidneys", "Brain", "Spine", "Joints", "Muscles", "Nerves", "Skin", "Eyes"],
  conditions: ["Migraine", "Fibromyalgia", "Arthritis", "Diabetes", "Hypertension", "POTS", "Dysautonomia", "Chronic Fatigue", "Lupus", "MS", "Epilepsy", "ADHD", "Anxiety Disorder", "Depression"],
  measurements: ["Blood Pressure", "Heart Rate", "Temperature", "Weight", "Height", "Blood Sugar", "SpO2", "Pain Level", "Energy Level", "Mood"],
} as const;

export type DictionaryKey = keyof typeof MEDICAL_DICTIONARIES;

const THREE_OPTIONS = ["Option 1", "Option 2", "Option 3"];

/** The settings a new field of each type starts with. */
export function fieldDefaults(type: FieldType): { min?: number; max?: number; options?: string[] } {
  switch (type) {
    case "severity":
    case "scale":
      return { min: 1, max: 10 };
    case "number":
      return { min: 0, max: 1000 };
    case "percentage":
      return { min: 0, max: 100 };
    case "dropdown":
    case "multiselect":
      return { options: [...THREE_OPTIONS] };
    default:
      return {};
  }
}

export const customFieldSchema = z
  .object({
    id: z.string(),
    name: z.string(),
    type: z.string(),
    required: z.boolean().optional(),
    description: z.string().optional(),
    medicalTerm: z.string().optional(),
    min: z.number().optional(),
    max: z.number().optional(),
    options: z.array(z.string()).optional(),
  })
  .passthrough();

export const customTrackerSchema = z
  .object({
    id: z.string(),
    name: z.string(),
    description: z.string().optional(),
    category: z.string().optional(),
    fields: z.array(customFieldSchema).catch([]),
    createdAt: z.string().optional(),
    updatedAt: z.string().optional(),
  })
  .passthrough();

export type CustomField = z.infer<typeof customFieldSchema>;
export type CustomTrackerDef = z.infer<typeof customTrackerSchema>;

export const CUSTOM_TRACKERS_ROW = { category: "user", subcategory: "custom-trackers" } as const;

/** Nine random base-36 characters, as the ids of trackers, fields and evidence carry. */
export const randomSuffix = (): string => Math.random().toString(36).substring(2, 11);

export const newTrackerId = (now = Date.now()) => `custom-${now}-${randomSuffix()}`;
export const newFieldId = (now = Date.now()) => `field-${now}-${randomSuffix()}`;

export const NUMERIC_TYPES: ReadonlySet<string> = new Set(["scale", "severity", "number", "percentage", "duration"]);

/** A severity field offers `max` buttons when that is a whole-able number from 2 to 10, else 10. */
export function severityButtonCount(field: Pick<CustomField, "max">): number {
  const max = field.max;
  if (typeof max !== "number" || !Number.isFinite(max)) return 10;
  const count = Math.round(max);
  return count >= 2 && count <= 10 ? count : 10;
}

export const customFieldHelpers = { severityButtonCount, isNumeric: (type: string) => NUMERIC_TYPES.has(type) };

/** A field added from a term list: named after the term, with the type's defaults. */
export function fieldFromTerm(term: string, type: FieldType, now = Date.now()): CustomField {
  return { id: newFieldId(now), name: term, type, required: false, medicalTerm: term, description: `Track ${term.toLowerCase()}`, ...fieldDefaults(type) };
}

/** A field made up in the builder's custom tab. */
export function customField(name: string, type: FieldType, now = Date.now()): CustomField {
  return { id: newFieldId(now), name, type, required: false, description: `Custom ${type} field`, ...fieldDefaults(type) };
}

/** Terms of a list whose lower-case text contains the lower-case search. */
export function matchingTerms(list: DictionaryKey, search: string): string[] {
  const needle = search.toLowerCase();
  return MEDICAL_DICTIONARIES[list].filter((term) => term.toLowerCase().includes(needle));
}
