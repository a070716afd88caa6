// The bathroom entry form: nine folding sections, the bowel and urinary ones
// shown for the types they belong to. Hidden sections keep what was entered.
import * as def from "../definitions/bathroom";
import { attachmentsField, episodeTypeField, NOTES_FIELD, TAGS_FIELD } from "./common";
import type { EntryFormSchema, FormField, FormState } from "./schema";

const BOWEL_TYPES = ["normal-bm", "constipation", "diarrhea", "blood-or-red-flag"];
const URINARY_TYPES = ["urinary", "blood-or-red-flag"];
const typeIn = (types: readonly string[]) => (form: FormState) => types.includes(String(form.episodeType));

const bowel = (field: FormField): FormField => ({ ...field, section: "bowel", showWhen: field.showWhen ?? typeIn(BOWEL_TYPES) });
const urinary = (field: FormField): FormField => ({ ...field, section: "urinary", showWhen: typeIn(URINARY_TYPES) });
const box = (name: string, label: string, section: string): FormField => ({ name, kind: "flag", label, section });
const scoreText = (value: unknown) => (typeof value === "number" ? String(value) : "—");

export const BATHROOM_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "What happened?" },
    { id: "bowel", title: "💩 Bowel detail" },
    { id: "urinary", title: "🚽 Urinary detail" },
    { id: "severity", title: "🚨 Severity / red flags (Optional)" },
    { id: "triggers", title: "What might've caused it? (Optional)" },
    { id: "attachments", title: "📸 Photos / docs (Optional)" },
    { id: "outcome", title: "How'd it end? (Optional)" },
    { id: "notes", title: "Anything else? (Optional)" },
    { id: "tags", title: "Tags (Optional)" },
  ],
  fields: [
    { ...episodeTypeField(def.EPISODE_TYPES, def.getEpisodeType), label: "What happened?" },
    bowel({ name: "bristolScale", kind: "choice", label: "Bristol scale — closest match (Optional)", options: def.BRISTOL_SCALE, emptyChoice: "Pick the closest" }),
    bowel({ name: "bowelCount", kind: "integer", measures: "count", initial: 1, min: 0, label: "Number of BMs today" }),
    bowel({ name: "noStoolDays", kind: "integer", measures: { quantity: "duration", unit: "days" }, label: "Days without a BM (if applicable)", placeholder: "e.g., 3", showWhen: typeIn(["constipation"]) }),
    bowel({
      name: "painLevel",
      kind: "choice",
      initial: "None",
      label: "Pain level (Gremlin Detection)",
      options: def.PAIN_LEVELS.map((p) => ({ value: p.value, label: `${p.emoji} ${p.label}` })),
    }),
    bowel({
      name: "painScore",
      kind: "scale",
      label: "Pain",
      voiceSlot: "bathroom:painScore",
      heading: (form) => `How rude was it? ${scoreText(form.painScore)}/10 (Optional)`,
    }),
    bowel(box("bloodInStool", "🩸 Blood in stool", "bowel")),
    bowel({ name: "bloodColor", kind: "choice", label: "Blood color", options: def.BLOOD_COLORS, emptyChoice: "Pick a color", showWhen: { field: "bloodInStool" } }),
    urinary({ name: "urinaryType", kind: "choice", initial: "normal", unset: "normal", label: "Pattern", options: def.URINARY_PATTERNS }),
    urinary({ name: "urineCount", kind: "integer", measures: "count", label: "Visits today", placeholder: "e.g., 8" }),
    urinary({ name: "urineColor", kind: "text", label: "Urine color (Optional)", placeholder: "e.g., dark yellow, pink, cloudy" }),
    urinary({
      name: "urinaryPainScore",
      kind: "scale",
      label: "Urinary pain",
      voiceSlot: "bathroom:urinaryPainScore",
      heading: (form) => `Pain (urination): ${scoreText(form.urinaryPainScore)}/10`,
    }),
    urinary(box("bloodInUrine", "🩸 Blood in urine", "urinary")),
    urinary(box("feverWithUrinary", "🌡️ Fever present", "urinary")),
    urinary(box("flankPain", "🚨 Flank / lower-back pain (kidney area)", "urinary")),
    box("severeAbdominalPain", "🚨 Severe abdominal pain", "severity"),
    box("cantPassGas", "🚨 Can't pass gas (obstruction concern)", "severity"),
    box("vomiting", "Vomiting", "severity"),
    { name: "triggers", kind: "list", label: "Possible triggers", section: "triggers", options: def.TRIGGERS },
    box("recentDietChange", "Recent diet change", "triggers"),
    box("recentMedChange", "Recent med change", "triggers"),
    { name: "hydrationLevel", kind: "choice", initial: "good", label: "Hydration today", section: "triggers", options: def.HYDRATION_LEVELS },
    {
      ...attachmentsField("Photos / lab PDFs (Optional)", "Photos of stool/urine for medical documentation, lab PDFs, etc. Stored locally only."),
      name: "photos",
      attachments: { prefix: "bathroom" },
    },
    box("erVisitRequired", "Required ER visit", "outcome"),
    box("emergencyServicesCalled", "911 / EMS called", "outcome"),
    { ...NOTES_FIELD, label: "Notes", placeholder: "Anything else..." },
    TAGS_FIELD,
  ],
};
