// The autoimmune / connective-tissue event form, in the order the dialog shows it.
import * as def from "../definitions/autoimmune";
import { episodeTypeField, NOTES_FIELD, TAGS_FIELD } from "./common";
import type { EntryFormSchema } from "./schema";

export const AUTOIMMUNE_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "Event Type" },
    { id: "areas", title: "Affected Area(s) (check all that apply)" },
    { id: "severity", title: "Severity" },
    { id: "character", title: "Character / Pattern (check all that apply)" },
    { id: "triggers", title: "Suspected Triggers" },
    { id: "treatments", title: "Treatments / What Helped" },
    { id: "duration", title: "Duration / ER" },
    { id: "notes", title: "Notes" },
    { id: "tags", title: "Tags" },
  ],
  fields: [
    { ...episodeTypeField(def.EPISODE_TYPES, def.getEpisodeType), label: "Event Type", initial: "sicca-eyes" },
    { name: "affectedAreas", kind: "list", keepEmpty: true, label: "Affected areas", section: "areas", options: def.AFFECTED_AREAS },
    { name: "severity", kind: "scale", label: "Severity", section: "severity", voiceSlot: "autoimmune:severity", allowNone: false },
    { name: "character", kind: "list", keepEmpty: true, label: "Character / pattern", section: "character", options: def.PATTERNS },
    { name: "triggers", kind: "list", keepEmpty: true, label: "Suspected triggers", section: "triggers", options: def.TRIGGERS },
    { name: "treatments", kind: "list", keepEmpty: true, label: "Treatments", section: "treatments", options: def.TREATMENTS },
    { name: "duration", kind: "text", label: "Duration", section: "duration", placeholder: "e.g., all day, 3 days, ongoing" },
    { name: "erVisitRequired", kind: "boolean", label: "ER / urgent care", section: "duration" },
    { ...NOTES_FIELD, label: "Notes (Optional)", placeholder: "Antibody/serology notes, what the flare felt like, etc." },
    { ...TAGS_FIELD, label: "Tags (Optional)", placeholder: "Tags..." },
  ],
};
