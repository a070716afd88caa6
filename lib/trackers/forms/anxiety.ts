// The anxiety entry form, section by section in the order the dialog shows it.
// The OCD-shaped and phobic details show for their types only; the
// resistance level is stored for an OCD-shaped episode alone.
import * as def from "../definitions/anxiety";
import { episodeTypeField, NOTES_FIELD, NOTES_SECTION, TAGS_FIELD, TAGS_SECTION } from "./common";
import type { EntryFormSchema, FormField, FormPacking, FormState } from "./schema";

const box = (name: string, label: string, extra: Partial<FormField> = {}): FormField => ({ name, kind: "flag", label, section: "crisis", ...extra });
const outOf10 = (value: FormState[string]) => `${typeof value === "number" ? value : "–"}/10`;
const isType = (type: string) => (form: FormState) => form.episodeType === type;
const chips = (name: string, label: string, section: string, options: FormField["options"]): FormField => ({ name, kind: "list", keepEmpty: true, label, section, options });

/** The crisis contacts of "Who?", by stored value. */
export const CRISIS_CONTACTS = [
  { value: "988", label: "988 (call/text)" },
  { value: "therapist", label: "Therapist" },
  { value: "crisis-line", label: "Other crisis line" },
  { value: "friend", label: "Trusted friend / family" },
  { value: "er", label: "ER" },
  { value: "other", label: "Other" },
] as const;

/** The typed compulsions ("washing, checking") are stored as a list. */
const COMPULSIONS: FormPacking = {
  owns: ["compulsionsPerformed"],
  toEntry: (fields) => {
    const { compulsions, ...rest } = fields;
    const list = typeof compulsions === "string" ? compulsions.split(",").map((c) => c.trim()).filter(Boolean) : [];
    return list.length ? { ...rest, compulsionsPerformed: list } : rest;
  },
  toForm: (entry) => (Array.isArray(entry.compulsionsPerformed) ? { ...entry, compulsions: entry.compulsionsPerformed.join(", ") } : entry),
};

export const ANXIETY_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "Episode Type" },
    { id: "levels", title: "Anxiety and panic levels" },
    { id: "crisis", title: "💜 Crisis check (Optional but important)", note: "These check-ins matter. They're only for you and your therapist — and they help spot patterns over time." },
    { id: "ocd", title: "OCD-shaped detail" },
    { id: "phobic", title: "Phobic detail" },
    { id: "physical", title: "Physical symptoms (Optional)", countOf: "physicalSymptoms" },
    { id: "mental", title: "Mental / emotional symptoms (Optional)", countOf: "mentalSymptoms" },
    { id: "context", title: "Triggers + context (Optional)" },
    { id: "onset", title: "Onset + duration (Optional)" },
    { id: "coping", title: "Coping strategies tried", countOf: "copingStrategies" },
    { id: "aftermath", title: "Aftermath (Optional)" },
    { ...NOTES_SECTION },
    { ...TAGS_SECTION },
  ],
  fields: [
    { ...episodeTypeField(def.EPISODE_TYPES, def.getEpisodeType), initial: "generalized" },
    { name: "anxietyLevel", kind: "scale", label: "Anxiety", section: "levels", voiceSlot: "anxiety-tracker:anxietyLevel", heading: (f) => `Anxiety level: ${outOf10(f.anxietyLevel)}` },
    {
      name: "panicLevel",
      kind: "scale",
      label: "Panic",
      section: "levels",
      voiceSlot: "anxiety-tracker:panicLevel",
      heading: (f) => `Panic level: ${outOf10(f.panicLevel)}`,
      hint: "(0 = no panic, 10 = full meltdown)",
    },
    { name: "peakIntensity", kind: "scale", label: "Peak intensity", section: "levels", voiceSlot: "anxiety-tracker:peakIntensity", heading: (f) => `Peak intensity reached: ${outOf10(f.peakIntensity)}` },
    box("suicidalIdeation", '💜 Thoughts of suicide / dying / "not being here"'),
    box("selfHarmUrges", "💜 Urges to harm self"),
    box("intrusiveThoughtsHarm", "Intrusive thoughts about harm (anxiety/OCD-shaped, not intent)"),
    box("feelingHopeless", "Feeling hopeless"),
    box("crisisContactMade", "Reached out for crisis support"),
    {
      name: "crisisContactType",
      kind: "choice",
      control: "buttons",
      label: "Who?",
      section: "crisis",
      options: CRISIS_CONTACTS,
      showWhen: { field: "crisisContactMade" },
      storeWhen: (f) => f.crisisContactMade === true,
    },
    box("hospitalizationConsidered", "Considered hospitalization"),
    box("emergencyServicesCalled", "911 / EMS called"),
    box("erVisitRequired", "Required ER visit"),
    {
      name: "intrusionTheme",
      kind: "text",
      label: "Intrusion theme",
      section: "ocd",
      placeholder: "e.g., contamination, harm, scrupulosity, just-right",
      showWhen: isType("ocd-shaped"),
    },
    {
      name: "compulsions",
      kind: "text",
      transient: true,
      label: "Compulsions performed (Optional)",
      section: "ocd",
      placeholder: "e.g., washing, checking, counting (comma-separated)",
      showWhen: isType("ocd-shaped"),
    },
    {
      name: "resistanceLevel",
      kind: "scale",
      label: "Resistance",
      section: "ocd",
      voiceSlot: "anxiety-tracker:resistanceLevel",
      heading: (f) => `Resistance level: ${outOf10(f.resistanceLevel)}`,
      hint: "0 = couldn't resist, 10 = fully resisted compulsion",
      showWhen: isType("ocd-shaped"),
      storeWhen: isType("ocd-shaped"),
    },
    { name: "phobiaTrigger", kind: "text", label: "Phobia trigger", section: "phobic", placeholder: "e.g., needles, dogs, heights", showWhen: isType("phobic") },
    { name: "avoidanceUsed", kind: "flag", label: "Used avoidance", section: "phobic", showWhen: isType("phobic") },
    chips("physicalSymptoms", "Physical symptoms", "physical", def.PHYSICAL_SYMPTOMS),
    chips("mentalSymptoms", "Mental / emotional symptoms", "mental", def.MENTAL_SYMPTOMS),
    chips("triggers", "Triggers", "context", def.TRIGGERS),
    { name: "location", kind: "text", label: "Where were you?", section: "context", placeholder: "e.g., work, grocery store, home" },
    { name: "socialContext", kind: "choice", label: "Social context", section: "context", emptyChoice: "Who were you with?", options: def.SOCIAL_CONTEXTS },
    { name: "onsetSpeed", kind: "choice", label: "Onset speed", section: "onset", emptyChoice: "How fast did it ramp up?", options: def.ONSET_SPEEDS },
    { name: "duration", kind: "choice", label: "Duration", section: "onset", emptyChoice: "How long did it last?", options: def.DURATIONS },
    { name: "recoveryTime", kind: "text", label: "Recovery time", section: "onset", placeholder: "e.g., 30 min, all day" },
    chips(
      "copingStrategies",
      "Coping strategies",
      "coping",
      def.COPING_STRATEGIES.map((c) => ({ value: c.value, label: `${c.emoji} ${c.label}` })),
    ),
    chips("afterEffects", "Aftermath", "aftermath", def.AFTERMATH),
    { name: "shutdownAfter", kind: "boolean", label: "Shut down afterward (AuDHD)", section: "aftermath" },
    { ...NOTES_FIELD, placeholder: "Anything else you want to remember..." },
    { ...TAGS_FIELD, keepEmpty: true },
  ],
  pack: COMPULSIONS,
};
