// The head-pain entry form, section by section in the order the dialog shows it.
import * as def from "../definitions/head-pain";
import { attachmentsField, episodeTypeField, NOTES_FIELD, NOTES_SECTION, TAGS_FIELD, TAGS_SECTION } from "./common";
import type { EntryFormSchema, FormField, FormState } from "./schema";

const box = (name: string, label: string, section: string): FormField => ({ name, kind: "flag", label, section });
const chips = (name: string, label: string, section: string, options: FormField["options"]): FormField => ({
  name,
  kind: "list",
  keepEmpty: true,
  label,
  section,
  options,
});
const text = (name: string, label: string, section: string, placeholder?: string): FormField => ({ name, kind: "text", label, section, placeholder });
const outOfTen = (value: FormState[string]) => (typeof value === "number" ? `${value}/10` : "not reported");
const listLength = (value: FormState[string]) => (Array.isArray(value) ? value.length : 0);

export const HEAD_PAIN_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "Episode Type" },
    { id: "intensity", title: "Pain — not reported" },
    { id: "baseline", title: "Baseline & flare context" },
    { id: "location", title: "Location", countOf: "painLocation" },
    { id: "painType", title: "Pain type", countOf: "painType" },
    { id: "redFlags", title: "🚨 Red flag check" },
    { id: "aura", title: "Aura (Optional)" },
    { id: "associated", title: "Associated symptoms (Optional)", countOf: "associatedSymptoms" },
    { id: "triggers", title: "Triggers (Optional)", countOf: "triggers" },
    { id: "treatments", title: "Treatments", countOf: "treatments" },
    { id: "recovery", title: "Duration & recovery (Optional)" },
    { id: "impact", title: "Functional impact" },
    { id: "er", title: "ER / 911 (Optional)" },
    { id: "attachments", title: "Attachments (Optional)" },
    NOTES_SECTION,
    TAGS_SECTION,
  ],
  fields: [
    episodeTypeField(def.EPISODE_TYPES, def.getEpisodeType),
    { name: "painIntensity", kind: "scale", label: "Pain intensity", section: "intensity", voiceSlot: "head-pain:painIntensity" },
    {
      name: "baselineHeadachePain",
      kind: "scale",
      label: "Baseline headache pain",
      section: "baseline",
      voiceSlot: "head-pain:baselineHeadachePain",
      heading: (form) => `Your typical-headache-day pain: ${outOfTen(form.baselineHeadachePain)}`,
      hint: 'Lets analytics surface "tension HA at 4" vs "needs Nurtec AND Imitrex at 8" — the delta is what your neurologist wants to see.',
    },
    text("flareLikelyTrigger", "Suspected flare trigger", "baseline", "e.g., barometric drop, period, missed sleep"),
    chips("painLocation", "Location", "location", def.LOCATIONS),
    chips("painType", "Pain type", "painType", def.PAIN_QUALITIES),
    box("worstHeadacheOfLife", '🚨 "Worst headache of my life"', "redFlags"),
    box("thunderclapOnset", "🚨 Thunderclap onset (peaked in <60 sec)", "redFlags"),
    box("suddenOnset", "Sudden onset (within minutes)", "redFlags"),
    box("neckStiffness", "Neck stiffness", "redFlags"),
    box("fever", "Fever", "redFlags"),
    box("focalNeuroDeficit", "🚨 Focal neurological deficit", "redFlags"),
    box("oneSidedWeakness", "🚨 One-sided weakness or numbness", "redFlags"),
    box("speechDifficulty", "🚨 Speech difficulty", "redFlags"),
    box("visionLoss", "🚨 Vision loss", "redFlags"),
    box("newAfterAge50", "New headache pattern after age 50", "redFlags"),
    box("headInjuryRecent", "Recent head injury", "redFlags"),
    box("pregnancyOrPostpartum", "Pregnant or postpartum", "redFlags"),
    { name: "auraPresent", kind: "boolean", label: "Had aura before pain", section: "aura" },
    { ...chips("auraSymptoms", "Aura symptoms", "aura", def.AURA_TYPES), showWhen: { field: "auraPresent" } },
    {
      name: "auraDurationMinutes",
      kind: "integer",
      measures: { quantity: "duration", unit: "minutes" },
      label: "Aura duration (minutes)",
      section: "aura",
      placeholder: "e.g., 20",
      showWhen: { field: "auraPresent" },
    },
    { ...text("auraDescription", "Aura description", "aura", "What did the aura look/feel like?"), showWhen: { field: "auraPresent" } },
    chips("associatedSymptoms", "Associated symptoms", "associated", def.ASSOCIATED_SYMPTOMS),
    chips("triggers", "Triggers", "triggers", def.TRIGGERS),
    text("weather", "Weather (Optional)", "triggers", "e.g., barometric drop, hot/humid"),
    chips("treatments", "Treatments", "treatments", def.TREATMENTS),
    {
      name: "treatmentEffectiveness",
      kind: "scale",
      scaleKind: "benefit",
      label: "How much it helped",
      section: "treatments",
      voiceSlot: "head-pain:treatmentEffectiveness",
      heading: (form) => `Effectiveness: ${outOfTen(form.treatmentEffectiveness)}`,
    },
    // Kept by the treatment rule; not drawn.
    { name: "rescueMedicationsTaken", kind: "list" },
    {
      ...box("rescueRedosed", "Multiple rescue meds needed (e.g., Nurtec + Imitrex)", "treatments"),
      showWhen: (form) => listLength(form.rescueMedicationsTaken) >= 2,
    },
    text("duration", "How long did the headache last?", "recovery", "e.g., 4 hours, 2 days, ongoing"),
    text("recoveryTime", "Recovery time after pain ended", "recovery", "e.g., postdrome 24 hours"),
    { ...chips("residualSymptoms", "Residual symptoms", "recovery", def.LINGERING_SYMPTOMS), heading: () => "Residual symptoms" },
    { name: "functionalImpact", kind: "choice", initial: "mild", label: "Functional impact", section: "impact", options: def.FUNCTIONAL_IMPACT },
    text("workImpact", "Work / activity impact (Optional)", "impact", "e.g., missed work, canceled plans, lay in dark room"),
    box("erVisitRequired", "Required ER visit", "er"),
    box("emergencyServicesCalled", "911 / EMS called", "er"),
    attachmentsField("MRI/CT reports, lab PDFs, photos (Optional)", "Imaging reports, photos of aura drawings, anything relevant. Stored locally only."),
    NOTES_FIELD,
    TAGS_FIELD,
  ],
};
