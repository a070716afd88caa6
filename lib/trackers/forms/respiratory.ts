// The two respiratory entry forms: the general dialog (every type but the
// asthma attack, with the allergic-reaction boxes) and the asthma dialog
// (peak flow, chest tightness and the rescue inhaler).
import * as def from "../definitions/respiratory";
import { episodeTypeField, NOTES_FIELD, NOTES_SECTION, TAGS_FIELD, TAGS_SECTION } from "./common";
import type { EntryFormSchema, FormField, FormState, Measure } from "./schema";

const whole = (name: string, label: string, section: string, placeholder: string, measures?: Measure): FormField => ({ name, kind: "integer", label, section, min: 0, placeholder, ...(measures ? { measures } : {}) });
const box = (name: string, label: string, section: string): FormField => ({ name, kind: "boolean", label, section });
const chips = (name: string, label: string, options: readonly string[]): FormField => ({ name, kind: "list", keepEmpty: true, label, section: name, options });
const vitals = (spo2: string, hr: string) => [whole("spo2Lowest", "Lowest SpO2 (%)", "vitals", spo2, "spo2"), whole("hrAtEvent", "HR at event (bpm)", "vitals", hr, "heartRate")];
const breathing = (emptyChoice: string): FormField => ({ name: "breathingPattern", kind: "choice", label: "Breathing pattern", section: "breathing", options: def.BREATHING_PATTERNS, emptyChoice });
const files = (helpText: string): FormField => ({
  name: "attachmentImages",
  kind: "list",
  control: "attachments",
  label: "Attachments (Optional)",
  helpText,
  section: "attachments",
  attachments: { prefix: "respiratory", failed: "Could not save attachment." },
});
const outOf = (value: FormState[string], max: number) => (typeof value === "number" ? `${value}/${max}` : "—");

const SEVERITY: FormField = { name: "severity", kind: "scale", label: "Severity", section: "severity", voiceSlot: "respiratory:severity", allowNone: false };
const RESOLUTION = [
  whole("timeToResolutionMin", "Time to resolution (min)", "resolution", "e.g., 30", { quantity: "duration", unit: "minutes" }),
  box("erVisitRequired", "ER / EMS visit required", "resolution"),
];
const LISTS = [chips("symptoms", "Symptoms", def.SYMPTOMS), chips("triggers", "Triggers", def.TRIGGERS)];
const LIST_SECTIONS = [
  { id: "symptoms", title: "Symptoms", countOf: "symptoms" },
  { id: "triggers", title: "Triggers", countOf: "triggers" },
  { id: "resolution", title: "Resolution / ER Visit" },
  { id: "attachments", title: "Attachments" },
  { ...NOTES_SECTION, title: "Notes" },
  { ...TAGS_SECTION, title: "Tags" },
];

export const RESPIRATORY_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "Event Type" },
    { id: "vitals", title: "Vitals (SpO2 / HR)" },
    { id: "breathing", title: "Breathing Pattern" },
    { id: "severity", title: "Severity" },
    { id: "allergic", title: "Allergic Reaction Indicators", note: "Allergic Reaction Indicators (check if present)" },
    ...LIST_SECTIONS,
  ],
  fields: [
    episodeTypeField(def.EPISODE_TYPES, def.getEpisodeType),
    ...vitals("e.g., 92", "e.g., 110"),
    breathing("Select breathing pattern"),
    SEVERITY,
    box("swelling", "Face / lip / tongue swelling", "allergic"),
    box("hivesPresent", "Hives / welts", "allergic"),
    box("throatTightness", "Throat tightness / voice changes", "allergic"),
    box("epinephrineGiven", "EpiPen / Epinephrine given", "allergic"),
    ...LISTS,
    ...RESOLUTION,
    files("Photos of rashes, peak flow chart screenshots, lab results, etc."),
    NOTES_FIELD,
    TAGS_FIELD,
  ],
};

export const ASTHMA_FORM: EntryFormSchema = {
  sections: [
    { id: "peakFlow", title: "Peak Flow Reading + Zone" },
    { id: "vitals", title: "Vitals (SpO2 / HR)" },
    { id: "breathing", title: "Breathing Pattern" },
    { id: "severity", title: "Severity" },
    { id: "chest", title: "Chest Tightness" },
    { id: "inhaler", title: "Rescue Inhaler" },
    ...LIST_SECTIONS,
  ],
  fields: [
    // The dialog is the asthma attack's own; the type is stored, not chosen.
    { name: "episodeType", kind: "choice", initial: "asthma-attack", options: ["asthma-attack"] },
    whole("peakFlowReading", "Peak Flow Reading (L/min)", "peakFlow", "e.g., 350"),
    { name: "peakFlowZone", kind: "choice", label: "Peak Flow Zone", section: "peakFlow", options: def.PEAK_FLOW_ZONES, emptyChoice: "Select zone" },
    ...vitals("e.g., 91", "e.g., 120"),
    breathing("Select pattern"),
    SEVERITY,
    {
      name: "chestTightness",
      kind: "scale",
      label: "Chest tightness",
      section: "chest",
      voiceSlot: "respiratory:chestTightness",
      allowNone: false,
      heading: (form) => `Chest Tightness: ${outOf(form.chestTightness, 10)}`,
    },
    box("inhalerUsed", "Used rescue inhaler", "inhaler"),
    { name: "inhalerName", kind: "text", label: "Inhaler name", section: "inhaler", placeholder: "e.g., Albuterol", showWhen: { field: "inhalerUsed" } },
    { ...whole("inhalerDoses", "Number of doses", "inhaler", "e.g., 2", "count"), showWhen: { field: "inhalerUsed" } },
    {
      name: "inhalerResponse",
      kind: "scale",
      scaleKind: "benefit",
      max: 5,
      label: "How much the inhaler helped",
      section: "inhaler",
      voiceSlot: "respiratory:inhalerResponse",
      allowNone: false,
      heading: (form) => `How well did it work? ${outOf(form.inhalerResponse, 5)}`,
      hint: "1 = no help, 5 = fully resolved",
      showWhen: { field: "inhalerUsed" },
      // Unticking the box drops the response: it is neither stored nor tested.
      clearWhenHidden: true,
    },
    ...LISTS,
    ...RESOLUTION,
    files("Peak flow chart photos, action plan, ER discharge papers, etc."),
    NOTES_FIELD,
    { ...TAGS_FIELD, placeholder: "Tags..." },
  ],
};
