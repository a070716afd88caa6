// The upper digestive entry form: symptoms, severity level, triggers, relief, notes and tags.
import * as def from "../definitions/upper-digestive";
import { NOTES_FIELD, TAGS_FIELD } from "./common";
import type { EntryFormSchema } from "./schema";

export const UPPER_DIGESTIVE_FORM: EntryFormSchema = {
  sections: [
    { id: "symptoms", title: "Symptoms *", countOf: "symptoms" },
    { id: "severity", title: "Severity Level" },
    { id: "triggers", title: "Possible Triggers", countOf: "triggers" },
    { id: "treatments", title: "Treatments Used", countOf: "treatments" },
    { id: "notes", title: "Additional Notes" },
    { id: "tags", title: "Tags" },
  ],
  fields: [
    { name: "symptoms", kind: "list", keepEmpty: true, label: "Symptoms", section: "symptoms", options: def.SYMPTOM_OPTIONS },
    { name: "severity", kind: "choice", unset: "", label: "Severity Level", section: "severity", options: def.SEVERITY_OPTIONS, emptyChoice: "Select severity level" },
    { name: "triggers", kind: "list", keepEmpty: true, label: "Possible triggers", section: "triggers", options: def.TRIGGERS },
    { name: "treatments", kind: "list", keepEmpty: true, label: "Treatments used", section: "treatments", options: def.TREATMENTS },
    { ...NOTES_FIELD, label: "Additional Notes", placeholder: "Any additional details about your symptoms...", section: "notes" },
    { ...TAGS_FIELD, placeholder: "Add a tag..." },
  ],
};
