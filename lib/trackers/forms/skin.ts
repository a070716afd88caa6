// The skin event form, section by section in the order the dialog shows it.
import * as def from "../definitions/skin";
import { episodeTypeField } from "./common";
import { CLOSING_SECTIONS, TREATMENT_SECTIONS, checkBox, chipList, closingFields, ratedField, severityField, treatmentFields } from "./day-events";
import type { EntryFormSchema } from "./schema";

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);
const typeField = episodeTypeField(def.EPISODE_TYPES, def.getEpisodeType);
const CTD_OPTIONS = def.CTD_SKIN_TYPES.map((t) => ({ value: t.id, label: `${t.icon} ${t.name}` }));
const COMMON_OPTIONS = typeField.options as readonly { value: string; label: string }[];

export const SKIN_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "Event Type" },
    { id: "where", title: "Body Location(s)", countOf: "bodyLocation" },
    { id: "appearance", title: "Appearance / Character (check all that apply)", countOf: "characterDescription" },
    { id: "spreading", title: "Spreading / Size" },
    { id: "severity", title: "Severity" },
    { id: "itch", title: "Itchiness / Pain" },
    { id: "anaphylaxis", title: "Anaphylaxis / Severe Reaction Indicators" },
    { id: "sjs", title: "SJS / Drug Reaction Indicators (rare but serious)" },
    { id: "abcde", title: "ABCDE Check (skin cancer screening)", note: "2+ features = schedule a dermatologist. Photo-document for monitoring." },
    { id: "trigger", title: "Suspected Trigger", countOf: "suspectedTrigger" },
    ...TREATMENT_SECTIONS,
    { id: "attachments", title: "Photos" },
    ...CLOSING_SECTIONS,
  ],
  fields: [
    {
      ...typeField,
      initial: "rash",
      // The select lists the common types; an event of a connective-tissue type keeps its own in the list.
      options: (form) => [...COMMON_OPTIONS, ...CTD_OPTIONS.filter((o) => o.value === form.episodeType)],
    },
    chipList("bodyLocation", "Body Location(s)", "where", def.SKIN_LOCATIONS),
    chipList("characterDescription", "Appearance / Character", "appearance", def.SKIN_APPEARANCES.map((a) => ({ value: a, label: capitalised(a) }))),
    { name: "spreadingPattern", kind: "choice", label: "Spreading Pattern", section: "spreading", options: def.SPREADING_PATTERNS, emptyChoice: "Select" },
    { name: "sizeDescription", kind: "text", label: "Size description", section: "spreading", placeholder: "e.g., quarter-sized, 5cm" },
    severityField("skin"),
    ratedField("itchiness", "Itchiness", "itch", 10, "skin:itchiness"),
    ratedField("pain", "Pain", "itch", 10, "skin:pain"),
    checkBox("hivesPresent", "Hives / welts present", "anaphylaxis"),
    checkBox("swelling", "Face / lip / tongue swelling", "anaphylaxis"),
    checkBox("throatTightness", "Throat tightness / voice changes", "anaphylaxis"),
    checkBox("breathingDifficulty", "Breathing difficulty", "anaphylaxis"),
    checkBox("epinephrineGiven", "EpiPen / Epinephrine given", "anaphylaxis"),
    // "fevePresent" is the name skin entries have always been stored under.
    checkBox("fevePresent", "Fever present", "sjs"),
    checkBox("mucousMembraneInvolvement", "Mouth / eye / genital involvement", "sjs"),
    checkBox("newMedicationRecent", "Started new medication in last 4 weeks", "sjs"),
    ...[
      ["asymmetric", "A — Asymmetric (one half doesn't match the other)"],
      ["borderIrregular", "B — Border irregular, ragged, or blurred"],
      ["colorVariable", "C — Color varies (multiple colors, very dark)"],
      ["diameterOver6mm", "D — Diameter > 6mm (larger than a pencil eraser)"],
      ["evolving", "E — Evolving (changing in size, shape, color, or symptoms)"],
    ].map(([name, label]) => ({ ...checkBox(name, label, "abcde"), showWhen: { field: "episodeType", equals: "mole-lesion" } })),
    chipList("suspectedTrigger", "Suspected Trigger", "trigger", def.SKIN_TRIGGERS),
    ...treatmentFields("skin", def.SKIN_TREATMENTS, "e.g., 2 hours, 3 days"),
    ...closingFields({
      name: "photos",
      prefix: "skin",
      label: "Photos (HIGHLY RECOMMENDED for skin tracking)",
      help: "Photo-over-time is invaluable for dermatology consults. Take a clear, well-lit photo with a size reference (coin, ruler) when possible.",
      failed: "Could not save attachment.",
    }),
  ],
};
