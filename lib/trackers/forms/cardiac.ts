// The two cardiac entry forms: the general dialog (every type but arrhythmia)
// and the arrhythmia dialog with its rhythm, ECG findings and pre-event context.
import * as def from "../definitions/cardiac";
import { episodeTypeField, NOTES_FIELD, NOTES_SECTION, TAGS_FIELD, TAGS_SECTION } from "./common";
import type { EntryFormSchema, FormField, Measure } from "./schema";

const whole = (name: string, label: string, section: string, placeholder: string, measures: Measure): FormField => ({ name, kind: "integer", measures, label, section, placeholder });
const bp: FormField = { name: "bpAtEvent", kind: "text", measures: "bloodPressure", label: "BP", section: "vitals", placeholder: "e.g., 119/82" };
const spo2 = (section: string) => whole("spo2AtEvent", "SpO2 (%)", section, "e.g., 96", "spo2");
const box = (name: string, label: string, section: string): FormField => ({ name, kind: "boolean", label, section });
const chips = (name: string, label: string, section: string, options: readonly string[]): FormField => ({ name, kind: "list", keepEmpty: true, label, section, options });

const SEVERITY: FormField = { name: "symptomSeverity", kind: "scale", label: "Severity", section: "severity", voiceSlot: "cardiac:severity", allowNone: false };
const SYMPTOMS = chips("symptoms", "Symptoms", "symptoms", def.SYMPTOMS);
const TRIGGERS = chips("triggers", "Triggers", "triggers", def.TRIGGERS);
const POSITION: FormField = { name: "positionAtOnset", kind: "choice", label: "Position at onset", section: "position", options: def.POSITIONS, emptyChoice: "Select position" };
const resolution = (emptyChoice: string): FormField => ({ name: "resolutionMethod", kind: "choice", label: "Resolution method", section: "resolution", options: def.RESOLUTION_METHODS, emptyChoice });
const DURATION: FormField = { name: "duration", kind: "duration", measures: "duration", label: "Duration", section: "duration", step: 0.5, placeholder: "0.5", units: def.DURATION_UNITS, defaultUnit: "minutes" };
const files = (helpText: string): FormField => ({
  name: "ecgStripImages",
  kind: "list",
  control: "attachments",
  label: "ECG strips, lab PDFs, photos (Optional)",
  helpText,
  section: "attachments",
});

const COMMON_SECTIONS = [
  { id: "symptoms", title: "Symptoms", countOf: "symptoms" },
  { id: "severity", title: "Severity" },
] as const;
const TAIL_SECTIONS = [{ id: "attachments", title: "ECG strips, lab PDFs, photos (Optional)" }, NOTES_SECTION, TAGS_SECTION] as const;

export const CARDIAC_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "Event Type" },
    { id: "vitals", title: "Vitals at Event (Optional)" },
    ...COMMON_SECTIONS,
    { id: "triggers", title: "Triggers (Optional)", countOf: "triggers" },
    { id: "position", title: "Position at Onset (Optional)" },
    { id: "resolution", title: "How did it resolve? (Optional)" },
    { id: "duration", title: "Duration (Optional)" },
    { id: "er", title: "ER Visit" },
    ...TAIL_SECTIONS,
  ],
  fields: [
    episodeTypeField(def.EPISODE_TYPES, def.getEpisodeType),
    whole("hrPeak", "Peak HR (bpm)", "vitals", "e.g., 140", "heartRate"),
    bp,
    spo2("vitals"),
    SYMPTOMS,
    SEVERITY,
    TRIGGERS,
    POSITION,
    resolution("Resolution method"),
    DURATION,
    box("erVisitRequired", "Required ER visit / EMS", "er"),
    files("Attach screenshots, lab PDFs, or photos relevant to this event. Stored locally only."),
    NOTES_FIELD,
    TAGS_FIELD,
  ],
};

export const ARRHYTHMIA_FORM: EntryFormSchema = {
  sections: [
    { id: "rhythm", title: "Rhythm Type" },
    { id: "heartRate", title: "Heart Rate (Optional)" },
    { id: "vitals", title: "BP / SpO2" },
    { id: "ecg", title: "ECG Strip Findings (if captured)" },
    ...COMMON_SECTIONS,
    { id: "context", title: "Pre-Event Context" },
    { id: "triggers", title: "Triggers (Optional)", countOf: "triggers" },
    { id: "position", title: "Position at Onset (Optional)" },
    { id: "resolution", title: "Resolution Method" },
    { id: "duration", title: "Total Duration" },
    ...TAIL_SECTIONS,
  ],
  fields: [
    // The dialog is the arrhythmia type's own; the type is stored, not chosen.
    { name: "episodeType", kind: "choice", initial: "arrhythmia", options: ["arrhythmia"] },
    {
      name: "rhythmType",
      kind: "choice",
      initial: "unknown",
      label: "Rhythm type",
      section: "rhythm",
      options: def.RHYTHM_TYPES.map((r) => ({ value: r.value, label: `${r.label} — ${r.description}` })),
    },
    whole("hrAtOnset", "HR at Onset", "heartRate", "e.g., 94", "heartRate"),
    whole("hrPeak", "HR Peak", "heartRate", "e.g., 140", "heartRate"),
    whole("hrAtResolution", "HR at Resolution", "heartRate", "e.g., 88", "heartRate"),
    { ...bp, label: "BP at Event" },
    spo2("vitals"),
    box("uWavesNoted", "Prominent U waves (hypokalemia indicator)", "ecg"),
    box("stChanges", "ST changes (elevation/depression)", "ecg"),
    SYMPTOMS,
    SEVERITY,
    { name: "hoursOfSleepLastNight", kind: "number", measures: "sleepHours", label: "Hours of sleep last night", section: "context", step: 0.5, placeholder: "e.g., 4.5" },
    box("possibleDehydration", "Possible dehydration (low water intake, hot day, etc.)", "context"),
    box("possibleElectrolyteLoss", "Possible electrolyte loss (illness, sweating, diarrhea, missed supplement, diuretic)", "context"),
    box("caffeineOnBoard", "Caffeine on board within 6 hours", "context"),
    TRIGGERS,
    POSITION,
    resolution("How did it break?"),
    {
      name: "valsalvaSuccessSeconds",
      kind: "integer",
      measures: { quantity: "duration", unit: "seconds" },
      label: "Valsalva success time (seconds)",
      section: "resolution",
      placeholder: "e.g., 15",
      hint: "How long bear-down took to break the rhythm",
      showWhen: { field: "resolutionMethod", equals: "valsalva" },
    },
    { ...DURATION, section: "duration" },
    files(
      "Attach ECG screenshots from your home device (ViHealth, KardiaMobile), lab result PDFs, or photos relevant to this event. Stored locally only.",
    ),
    NOTES_FIELD,
    { ...TAGS_FIELD, placeholder: "Add tags like 'SVT-cluster', 'morning', 'post-stress'..." },
  ],
};
