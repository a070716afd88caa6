// The weather and the allergen dialogs as schemas (one open section each).
import { ALLERGEN_SEVERITIES, ALLERGEN_SYMPTOMS, ALLERGEN_TYPES, WEATHER_TYPES } from "../weather-log";
import type { EntryFormSchema } from "./schema";

const main = [{ id: "main", title: "Entry", fixed: true }];

export const WEATHER_FORM: EntryFormSchema = {
  sections: main,
  fields: [
    { name: "weatherTypes", kind: "list", label: "Today's Weather (select all that apply)", section: "main", options: WEATHER_TYPES.map((t) => ({ value: t.name, label: `${t.icon} ${t.name}` })) },
    { name: "impact", kind: "scale", label: "Impact on you", section: "main", voiceSlot: "weather:impact", allowNone: false },
    { name: "description", kind: "text", control: "textarea", rows: 3, label: "Description", section: "main", placeholder: "How is the weather affecting you today? Any specific symptoms or feelings?" },
    { name: "tags", kind: "list", control: "tags", label: "Tags", section: "main", placeholder: "Add tags like 'barometric-pressure', 'seasonal', 'storm-front'..." },
  ],
};

const area = (name: string, label: string, placeholder: string) => ({ name, kind: "text" as const, control: "textarea" as const, rows: 2, label, section: "main", placeholder });

export const ALLERGEN_FORM: EntryFormSchema = {
  sections: main,
  fields: [
    { name: "allergenType", kind: "choice", control: "buttons", initial: "Pollen", label: "Allergen Type", section: "main", options: ALLERGEN_TYPES },
    { name: "allergenName", kind: "text", label: "Specific Allergen", section: "main", placeholder: "e.g., Oak pollen, Cat dander, Cigarette smoke..." },
    { name: "severity", kind: "choice", control: "buttons", initial: "Mild", label: "Severity", section: "main", options: ALLERGEN_SEVERITIES.map((s) => s.name) },
    { name: "symptoms", kind: "list", keepEmpty: true, label: "Symptoms", section: "main", options: ALLERGEN_SYMPTOMS },
    { name: "location", kind: "text", label: "Location", section: "main", placeholder: "Where did exposure occur?" },
    { name: "duration", kind: "text", label: "Duration", section: "main", placeholder: "How long did symptoms last?" },
    area("treatment", "Treatment", "What helped? (medications, removal from area, etc.)"),
    area("notes", "Notes", "Additional details about the reaction..."),
    { name: "tags", kind: "list", control: "tags", keepEmpty: true, label: "Tags", section: "main", placeholder: "Add tags like 'seasonal', 'indoor', 'outdoor'..." },
  ],
};
