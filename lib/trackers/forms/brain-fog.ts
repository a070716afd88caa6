// The brain fog entry form: fog level, symptoms, triggers, treatments, notes and tags.
import * as def from "../definitions/brain-fog";
import { NOTES_FIELD, TAGS_FIELD } from "./common";
import type { EntryFormSchema } from "./schema";

export const BRAIN_FOG_FORM: EntryFormSchema = {
  sections: [
    { id: "severity", title: "Brain Fog Level (1-10)" },
    { id: "symptoms", title: "Cognitive Symptoms", countOf: "symptoms" },
    { id: "triggers", title: "Possible Triggers", countOf: "triggers" },
    { id: "treatments", title: "Treatments Used", countOf: "treatments" },
    { id: "notes", title: "Notes" },
    { id: "tags", title: "Tags" },
  ],
  fields: [
    { name: "severity", kind: "choice", control: "buttons", unset: "", label: "Brain Fog Level (1-10)", section: "severity", options: def.FOG_LEVELS },
    { name: "symptoms", kind: "list", keepEmpty: true, label: "Cognitive Symptoms", section: "symptoms", options: def.SYMPTOM_OPTIONS },
    { name: "triggers", kind: "list", keepEmpty: true, label: "Possible Triggers", section: "triggers", options: def.TRIGGERS },
    { name: "treatments", kind: "list", keepEmpty: true, label: "Treatments Used", section: "treatments", options: def.TREATMENTS },
    { ...NOTES_FIELD, label: "Notes", placeholder: "Describe your experience, what helped, or any other details...", section: "notes", keepEmpty: true },
    { ...TAGS_FIELD, placeholder: "Add a tag...", keepEmpty: true },
  ],
};
