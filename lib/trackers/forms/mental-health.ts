// The mind-and-mood check-in form. The mood, cognitive, energy, connection and
// regulation sections show for their own check-in types and for a general
// check-in; what was set in a hidden section stays in the form. The three
// note fields are stored as typed, empty included.
import * as def from "../definitions/mental-health";
import { episodeTypeField, NOTES_FIELD, TAGS_FIELD, TAGS_SECTION } from "./common";
import type { EntryFormSchema, FormField, FormState } from "./schema";

/** The check-in types whose dialog shows a section; the other sections always show. */
export const SECTION_TYPES: Readonly<Record<string, readonly string[]>> = {
  mood: ["mood", "general"],
  cognitive: ["cognitive", "general"],
  energy: ["energy", "motivation", "general"],
  connection: ["connection", "general"],
  regulation: ["regulation", "general"],
};

export const sectionShows = (section: string, form: FormState): boolean => {
  const types = SECTION_TYPES[section];
  return !types || types.includes(def.getEpisodeType(String(form.episodeType ?? "")).id);
};

/** The field shows while its section does. */
const inSection = (section: string): Partial<FormField> => (SECTION_TYPES[section] ? { showWhen: (form: FormState) => sectionShows(section, form) } : {});

const scale = (name: string, label: string, section: string, hint?: string): FormField => ({
  name,
  kind: "scale",
  label,
  section,
  max: 10,
  voiceSlot: `mental-health:${name}`,
  ...(hint ? { hint } : {}),
  ...inSection(section),
});

const TYPED_TEXTS = ["therapyNotes", "medicationNotes", "notes"] as const;

export const MENTAL_HEALTH_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "Episode Type" },
    { id: "mood", title: "Overall mood" },
    { id: "scales", title: "Mental health scales" },
    { id: "cognitive", title: "Cognitive (Optional)" },
    { id: "energy", title: "Energy + motivation" },
    { id: "connection", title: "Connection" },
    { id: "regulation", title: "Emotional regulation (AuDHD-aware)" },
    { id: "emotions", title: "Emotional states (Optional)", countOf: "emotionalState" },
    { id: "triggers", title: "Triggers (Optional)", countOf: "triggers" },
    { id: "coping", title: "Coping strategies (Optional)", countOf: "copingStrategies" },
    { id: "therapy", title: "Therapy + meds (Optional)" },
    { id: "notes", title: "Notes (Optional)" },
    TAGS_SECTION,
  ],
  fields: [
    episodeTypeField(def.EPISODE_TYPES, def.getEpisodeType),
    {
      name: "mood",
      kind: "choice",
      control: "buttons",
      initial: "okay",
      label: "Mood",
      section: "mood",
      options: def.MOODS.map((m) => ({ value: m.value, label: `${m.emoji} ${m.label}` })),
      ...inSection("mood"),
    },
    scale("moodIntensity", "Mood intensity", "mood"),
    {
      name: "moodSwingDirection",
      kind: "choice",
      initial: "stable",
      label: "Mood swing direction",
      section: "mood",
      options: def.MOOD_SWING_DIRECTIONS,
      ...inSection("mood"),
    },
    scale("depressionLevel", "Depression", "scales"),
    scale("maniaLevel", "Mania / hypomania", "scales"),
    scale("anxietyLevel", "Anxiety", "scales"),
    scale("stressLevel", "Stress", "scales"),
    scale("brainFogSeverity", "Brain fog", "cognitive"),
    {
      name: "cognitiveDomains",
      kind: "list",
      label: "Affected cognitive domains",
      section: "cognitive",
      options: def.COGNITIVE_DOMAINS,
      ...inSection("cognitive"),
    },
    scale("energyLevel", "Mental energy", "energy"),
    scale("motivationLevel", "Motivation", "energy"),
    scale("drivelLevel", "Drive", "energy", "0 = nothing feels worth doing (anhedonia), 10 = ready to take on the world"),
    scale("socialEngagementLevel", "Social engagement", "connection", "0 = isolated/lonely, 10 = deeply connected"),
    scale("regulationDifficulty", "Emotional regulation difficulty", "regulation"),
    {
      name: "meltdownPrecursorsPresent",
      kind: "flag",
      label: "Meltdown precursors present (sensory overload, cup-overflowing feeling)",
      section: "regulation",
      ...inSection("regulation"),
    },
    {
      name: "meltdownOccurred",
      kind: "flag",
      label: "Meltdown occurred (consider Anxiety tracker for full meltdown logging)",
      section: "regulation",
      ...inSection("regulation"),
    },
    {
      name: "emotionalState",
      kind: "list",
      keepEmpty: true,
      label: "Emotional states",
      section: "emotions",
      options: def.EMOTIONS.map((e) => ({ value: e.value, label: `${e.emoji} ${e.label}` })),
    },
    { name: "triggers", kind: "list", keepEmpty: true, label: "Triggers", section: "triggers", options: def.TRIGGERS },
    { name: "copingStrategies", kind: "list", keepEmpty: true, label: "Coping strategies", section: "coping", options: def.COPING_STRATEGIES },
    { name: "therapyNotes", kind: "text", control: "textarea", rows: 3, label: "Therapy notes", section: "therapy", placeholder: "What came up in session today..." },
    { name: "medicationTaken", kind: "boolean", label: "Took psych meds as prescribed", section: "therapy" },
    { name: "medicationNotes", kind: "text", control: "textarea", rows: 2, label: "Med notes", section: "therapy", placeholder: "Missed a dose? Side effects?" },
    { ...NOTES_FIELD, placeholder: "Anything else..." },
    { ...TAGS_FIELD, keepEmpty: true },
  ],
  // The note fields keep what was typed, blanks and all.
  pack: {
    owns: [],
    toEntry: (fields, form) => ({ ...fields, ...Object.fromEntries(TYPED_TEXTS.map((name) => [name, typeof form[name] === "string" ? form[name] : ""])) }),
    toForm: (entry) => entry,
  },
};
