// The neuro entry form: type, where (required), severity, pattern, triggers,
// what helped, duration; weakness, cramping and fasciculations can also be
// logged under the joint tracker (the cross-list box sets `crossListedIn`).
import * as def from "../definitions/neuro";
import { episodeTypeField, NOTES_FIELD, NOTES_SECTION, TAGS_FIELD, TAGS_SECTION } from "./common";
import type { EntryFormSchema, FormField, FormState } from "./schema";

/** The types that live under the joint tracker too. */
export const CROSS_LISTED_TYPES = ["weakness", "cramping", "fasciculations"];
export const CROSS_LIST_KEYS = ["neuro", "joint"];

const chips = (name: string, label: string, section: string, options: readonly string[]): FormField => ({ name, kind: "list", keepEmpty: true, label, section, options });

export const hasDistribution = (form: FormState) => Array.isArray(form.distribution) && form.distribution.length > 0;

export const NEURO_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "Event Type" },
    { id: "distribution", title: "Distribution / Where (check all that apply)", countOf: "distribution" },
    { id: "severity", title: "Severity" },
    { id: "character", title: "Character / Pattern (check all that apply)", countOf: "character" },
    { id: "triggers", title: "Suspected Triggers", countOf: "triggers" },
    { id: "treatments", title: "Treatments / What Helped", countOf: "treatments" },
    { id: "duration", title: "Duration / ER" },
    { ...NOTES_SECTION, title: "Notes" },
    { ...TAGS_SECTION, title: "Tags" },
  ],
  fields: [
    { ...episodeTypeField(def.EPISODE_TYPES, def.getEpisodeType), initial: "weakness" },
    {
      name: "crossList",
      kind: "boolean",
      transient: true,
      label: "⇄ Also log under MSK / Joints & Muscles",
      section: "type",
      hint: "One event, surfaced in both the Neuro and MSK views — so your neurologist and rheumatologist each see it. Editing or deleting it in either place updates both.",
      showWhen: (form) => CROSS_LISTED_TYPES.includes(String(form.episodeType)),
      // Choosing a type that is not cross-listable unticks the box.
      clearWhenHidden: true,
    },
    chips("distribution", "Distribution", "distribution", def.DISTRIBUTIONS),
    { name: "severity", kind: "scale", label: "Severity", section: "severity", voiceSlot: "neuro:severity", allowNone: false },
    chips("character", "Character / Pattern", "character", def.PATTERNS),
    chips("triggers", "Suspected triggers", "triggers", def.TRIGGERS),
    chips("treatments", "Treatments / what helped", "treatments", def.TREATMENTS),
    { name: "duration", kind: "text", label: "Duration", section: "duration", placeholder: "e.g., 20 min, 3 days, ongoing" },
    { name: "erVisitRequired", kind: "boolean", label: "ER / EMS required", section: "duration" },
    NOTES_FIELD,
    { ...TAGS_FIELD, placeholder: "Tags..." },
  ],
  pack: {
    owns: ["crossListedIn"],
    toEntry: (fields) => ({ ...fields, crossListedIn: fields.crossList === true ? CROSS_LIST_KEYS : undefined }),
    toForm: (entry) => ({ ...entry, crossList: Array.isArray(entry.crossListedIn) && entry.crossListedIn.length > 0 }),
  },
};
