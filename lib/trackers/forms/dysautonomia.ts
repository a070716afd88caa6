// The six dysautonomia dialogs, one per episode type, each with its own lists.
// The GI and temperature dialogs keep their extra answers as the first lines
// of the notes, and read them back out of the notes on edit.
import * as def from "../definitions/dysautonomia";
import { NOTES_FIELD, TAGS_FIELD } from "./common";
import type { EntryFormSchema, EntryFormSection, FormField, FormPacking, Measure } from "./schema";

type Lists = { symptoms: readonly string[]; triggers: readonly string[]; interventions: readonly string[] };

const whole = (name: string, label: string, placeholder: string, measures: Measure): FormField => ({ name, kind: "integer", measures, label, section: "vitals", placeholder });
const text = (name: string, label: string, section: string, placeholder: string, measures?: Measure): FormField => ({ name, kind: "text", label, section, placeholder, ...(measures ? { measures } : {}) });
const chips = (name: string, label: string, options: readonly string[]): FormField => ({ name, kind: "list", keepEmpty: true, label, section: name, options });
const hidden = (type: string): FormField => ({ name: "episodeType", kind: "choice", initial: type, options: [type] });
const hasInterventions = (form: Record<string, unknown>) => Array.isArray(form.interventions) && form.interventions.length > 0;

const SEVERITY: FormField = { name: "severity", kind: "scale", label: "Severity", section: "severity", voiceSlot: "dysautonomia:severity", allowNone: false };
const POSITION: FormField = { name: "positionChange", kind: "choice", label: "Position change", section: "position", options: def.POSITION_CHANGES, emptyChoice: "Select position change" };
const duration = (hint: string): FormField => ({ name: "duration", kind: "duration", measures: "duration", label: "Duration", section: "duration", step: 0.5, units: def.DURATION_UNITS, defaultUnit: "hours", hint });
const EFFECTIVENESS: FormField = {
  name: "interventionEffectiveness",
  kind: "scale",
  scaleKind: "benefit",
  max: 5,
  label: "How much it helped",
  section: "interventions",
  voiceSlot: "dysautonomia:interventionEffectiveness",
  allowNone: false,
  heading: (form) => {
    const v = form.interventionEffectiveness;
    return typeof v === "number" ? `How well did interventions help? (1-5) ${v}/5 - ${def.EFFECTIVENESS[v - 1] ?? ""}` : "How well did interventions help? (1-5)";
  },
  showWhen: hasInterventions,
  clearWhenHidden: true,
};

/** The sections and fields every dialog but the SpO2 one ends with. */
function tail(lists: Lists, texts: { duration: string; notes: string; tags: string }, withPosition: boolean, triggersTitle = "Triggers (Optional)") {
  const sections: EntryFormSection[] = [
    ...(withPosition ? [{ id: "position", title: "Position Change (Optional)" }] : []),
    { id: "duration", title: "Duration (Optional)" },
    { id: "triggers", title: triggersTitle, countOf: "triggers" },
    { id: "interventions", title: "What Helped? (Optional)", countOf: "interventions" },
    { id: "notes", title: "Notes (Optional)" },
    { id: "tags", title: "Tags (Optional)" },
  ];
  const fields: FormField[] = [
    ...(withPosition ? [POSITION] : []),
    duration(texts.duration),
    chips("triggers", "Triggers", lists.triggers),
    chips("interventions", "What helped", lists.interventions),
    EFFECTIVENESS,
    { ...NOTES_FIELD, placeholder: texts.notes },
    { ...TAGS_FIELD, placeholder: texts.tags },
  ];
  return { sections, fields };
}

const head = (symptomsTitle: string): EntryFormSection[] => [
  { id: "symptoms", title: symptomsTitle, countOf: "symptoms" },
  { id: "severity", title: "Severity" },
];

/** The rise on standing, when both rates are given. */
const withRise: FormPacking = {
  owns: ["heartRateIncrease"],
  toEntry: (fields) => ({
    ...fields,
    heartRateIncrease: typeof fields.restingHeartRate === "number" && typeof fields.standingHeartRate === "number" ? fields.standingHeartRate - fields.restingHeartRate : undefined,
  }),
  toForm: (entry) => entry,
};

/** Lines kept at the head of the notes ("Meal timing: …"), each from a transient field. */
function notesLines(lines: readonly { field: string; prefix: string }[]): FormPacking {
  return {
    owns: ["notes"],
    toEntry: (fields) => {
      const head = lines.flatMap(({ field, prefix }) => (typeof fields[field] === "string" && fields[field] ? [`${prefix}${fields[field] as string}`] : []));
      const notes = [...head, ...(typeof fields.notes === "string" ? [fields.notes] : [])].join("\n");
      return { ...fields, notes: notes || undefined };
    },
    toForm: (entry) => {
      const out: Record<string, unknown> = { ...entry };
      const rest: string[] = [];
      for (const line of (typeof entry.notes === "string" ? entry.notes : "").split("\n")) {
        const known = lines.find(({ prefix }) => line.startsWith(prefix));
        if (known && out[known.field] === undefined) out[known.field] = line.slice(known.prefix.length);
        else rest.push(line);
      }
      out.notes = rest.join("\n");
      return out;
    },
  };
}

const L = def.DIALOG_LISTS;
const GENERAL_LISTS = { symptoms: def.SYMPTOMS, triggers: def.TRIGGERS, interventions: def.INTERVENTIONS };

function dialog(type: string, sections: EntryFormSection[], fields: FormField[], rest: ReturnType<typeof tail>, pack?: FormPacking): EntryFormSchema {
  return { sections: [...sections, ...rest.sections], fields: [hidden(type), ...fields, ...rest.fields], ...(pack ? { pack } : {}) };
}

export const POTS_FORM = dialog(
  "pots",
  [{ id: "vitals", title: "Heart Rate (Optional)" }, ...head("POTS Symptoms")],
  [
    whole("restingHeartRate", "Resting/Lying", "e.g., 70", "heartRate"),
    whole("sittingHeartRate", "Sitting", "e.g., 95", "heartRate"),
    whole("standingHeartRate", "Standing", "e.g., 110", "heartRate"),
    chips("symptoms", "POTS symptoms", L.pots.symptoms),
    SEVERITY,
  ],
  tail(
    L.pots,
    {
      duration: "💡 How long did the POTS episode last? (0.5 hours = 30 minutes)",
      notes: "Additional details about this POTS episode...",
      tags: "Add tags like 'flare', 'morning', 'stress', 'nope'...",
    },
    true,
  ),
  withRise,
);

export const BLOOD_PRESSURE_FORM = dialog(
  "blood-pressure",
  [{ id: "vitals", title: "Blood Pressure (Optional)" }, ...head("Blood Pressure Symptoms")],
  [
    { ...text("bloodPressureSitting", "Sitting BP", "vitals", "e.g., 120/80", "bloodPressure"), hint: "Format: systolic/diastolic (e.g., 120/80)" },
    text("bloodPressureStanding", "Standing BP", "vitals", "e.g., 90/60", "bloodPressure"),
    chips("symptoms", "Blood pressure symptoms", L["blood-pressure"].symptoms),
    SEVERITY,
  ],
  tail(
    L["blood-pressure"],
    {
      duration: "💡 How long did the blood pressure episode last?",
      notes: "Additional details about this blood pressure episode...",
      tags: "Add tags like 'medication', 'morning', 'stress', 'nope'...",
    },
    true,
  ),
);

export const GI_FORM = dialog(
  "gi-symptoms",
  [...head("GI/Gastroparesis Symptoms"), { id: "meal", title: "Meal Timing (Optional)" }],
  [
    chips("symptoms", "GI symptoms", L["gi-symptoms"].symptoms),
    SEVERITY,
    { ...text("mealTiming", "Meal timing", "meal", "e.g., 30 minutes after eating, before breakfast"), transient: true },
  ],
  tail(
    L["gi-symptoms"],
    {
      duration: "💡 How long did the GI symptoms last?",
      notes: "Additional details about this GI episode...",
      tags: "Add tags like 'gastroparesis', 'food', 'medication', 'nope'...",
    },
    false,
    "Food/GI Triggers (Optional)",
  ),
  notesLines([{ field: "mealTiming", prefix: "Meal timing: " }]),
);

export const TEMPERATURE_FORM = dialog(
  "temperature",
  [{ id: "issue", title: "Temperature Issue Type" }, { id: "bodyTemp", title: "Body Temperature (Optional)" }, ...head("Temperature Symptoms")],
  [
    { name: "temperatureType", kind: "choice", transient: true, label: "Temperature issue", section: "issue", options: def.TEMPERATURE_ISSUES, emptyChoice: "Select temperature regulation issue" },
    { ...text("bodyTemperature", "Body temperature", "bodyTemp", "e.g., 99.5°F, 37.5°C, or 'felt feverish'"), transient: true },
    chips("symptoms", "Temperature symptoms", L.temperature.symptoms),
    SEVERITY,
  ],
  tail(
    L.temperature,
    {
      duration: "💡 How long did the temperature episode last?",
      notes: "Additional details about this temperature episode...",
      tags: "Add tags like 'heat', 'cold', 'sweating', 'weather', 'nope'...",
    },
    false,
    "Temperature Triggers (Optional)",
  ),
  notesLines([
    { field: "bodyTemperature", prefix: "Body temperature: " },
    { field: "temperatureType", prefix: "Temperature type: " },
  ]),
);

export const SPO2_FORM: EntryFormSchema = {
  sections: [{ id: "vitals", title: "SpO2 Measurements" }, ...head("Symptoms During Episode")],
  fields: [
    hidden("spo2"),
    whole("restingSpO2", "Resting SpO2 (%)", "e.g., 98", "spo2"),
    whole("standingSpO2", "Standing SpO2 (%)", "e.g., 95", "spo2"),
    whole("lowestSpO2", "Lowest SpO2 (%) 🚨", "e.g., 85", "spo2"),
    text("spO2Duration", "Desaturation Duration", "vitals", "e.g., 2 minutes"),
    chips("symptoms", "Symptoms", def.SYMPTOMS),
    SEVERITY,
  ],
};

export const GENERAL_FORM = dialog(
  "general",
  [{ id: "vitals", title: "Vitals (Optional)" }, ...head("Dysautonomia Symptoms")],
  [
    whole("restingHeartRate", "Resting HR (bpm)", "e.g., 70", "heartRate"),
    whole("standingHeartRate", "Standing HR (bpm)", "e.g., 110", "heartRate"),
    text("bloodPressureSitting", "Sitting BP", "vitals", "e.g., 120/80", "bloodPressure"),
    text("bloodPressureStanding", "Standing BP", "vitals", "e.g., 90/60", "bloodPressure"),
    chips("symptoms", "Dysautonomia symptoms", GENERAL_LISTS.symptoms),
    SEVERITY,
  ],
  tail(
    GENERAL_LISTS,
    {
      duration: "💡 How long did the dysautonomia episode last? (0.5 hours = 30 minutes)",
      notes: "Additional details about this dysautonomia episode...",
      tags: "Add tags like 'complex', 'flare', 'mixed-symptoms', 'nope'...",
    },
    true,
  ),
  withRise,
);
