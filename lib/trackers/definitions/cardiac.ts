// Cardiac definition: rhythm and symptom lists and the MI / arrhythmia red flags.
import { CARDIAC_TYPES } from "./episode-types";
import {
  type FormValues,
  type RelatedTracker,
  SEVERITY_SCALE,
  episodeTypeLookup,
  listOf,
  numeric,
  severityLookups,
  options,
} from "./shape";

export const EPISODE_TYPES = CARDIAC_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);

export const RHYTHM_TYPES = options([
  ["NSR", "Normal Sinus Rhythm", "Normal rhythm"],
  ["PAC", "PAC (Premature Atrial Contraction)", "Single atrial early beat"],
  ["PAC-couplet", "PAC Couplet", "Two PACs in a row"],
  ["PVC", "PVC (Premature Ventricular Contraction)", "Single ventricular early beat"],
  ["PVC-couplet", "PVC Couplet", "Two PVCs in a row"],
  ["SVT", "SVT (Supraventricular Tachycardia)", "Fast rhythm above ventricles"],
  ["AVNRT", "AVNRT", "AV nodal reentrant tachycardia (Valsalva-responsive)"],
  ["AVRT", "AVRT", "AV reentrant tachycardia (accessory pathway)"],
  ["AFib", "Atrial Fibrillation", "Irregularly irregular rhythm"],
  ["Aflutter", "Atrial Flutter", "Sawtooth pattern, often regular"],
  ["VT", "VT (Ventricular Tachycardia)", "Fast wide-complex rhythm — emergency"],
  ["sinus-tachycardia", "Sinus Tachycardia", "Normal rhythm but fast (>100bpm)"],
  ["bradycardia", "Bradycardia", "Slow heart rate (<60bpm)"],
  ["heart-block", "Heart Block", "AV conduction delay or block"],
  ["unknown", "Unknown / Not Captured", "Episode without ECG capture"],
]);

export const SYMPTOMS = [
  "Heart Pounding", "Heart Racing", "Heart Fluttering", "Heart Skipping Beats", "Heart Stopping Sensation",
  "Awareness of Heartbeat", "Chest Pain", "Chest Pressure", "Chest Tightness", "Chest Burning", "Chest Heaviness",
  "Dizziness", "Lightheadedness", "Pre-syncope (near-faint)", "Syncope (full faint)", "Tunnel Vision", "Black-Out Spots",
  "Sweating", "Nausea", "Anxiety/Doom", "Trembling", "Cold/Clammy", "Hot Flush", "Shortness of Breath", "Air Hunger",
  "Cough", "Fatigue", "Left Arm Pain", "Right Arm Pain", "Jaw Pain", "Back Pain", "Neck Pain", "Epigastric Pain",
  "Headache", "Vision Changes",
] as const;

export const TRIGGERS = [
  "Missed Magnesium Dose", "Missed Potassium Supplement", "Diarrhea/Vomiting (electrolyte loss)", "Diuretic Effect",
  "Sleep Deprivation", "Just Woke Up", "Falling Asleep", "REM Sleep", "Stress / Emotional Surge", "Anxiety / Panic",
  "Anger / Frustration", "Heavy/Disturbing Reading", "Argument", "Caffeine", "Alcohol", "Nicotine",
  "Decongestant Medication", "Stimulant Medication", "Cannabis", "Exertion", "Position Change (lying ↔ standing)",
  "Right-Side Sleeping", "Bending Forward", "Valsalva (straining)", "Hyperglycemia", "Hypoglycemia", "Dehydration",
  "Skipped Meal", "Heavy Meal", "Fever / Infection", "Recent Illness", "Menstrual Cycle (PMS)", "Menstrual Cycle (Day 1-3)",
  "Hormonal Shift", "Hormone therapy (HRT)", "Heat / Hot Environment", "Hot Shower / Bath", "Hot Weather / Sun Exposure",
  "No Identifiable Trigger",
] as const;

export const RESOLUTION_METHODS = options([
  ["valsalva", "Valsalva Maneuver (bear down)"],
  ["cough", "Cough"],
  ["cold-water-face", "Cold Water on Face / Ice Dive"],
  ["lying-flat", "Lying Flat"],
  ["pacing-rest", "Pacing / Rest"],
  ["medication", "PRN Medication"],
  ["spontaneous", "Spontaneously Resolved"],
  ["911", "911 / EMS Called"],
  ["cardioversion", "Cardioversion"],
  ["other", "Other"],
]);

export const POSITIONS = options([
  ["standing", "Standing"],
  ["sitting", "Sitting"],
  ["lying", "Lying Down"],
  ["transitioning", "Position Transition"],
  ["sleep", "During Sleep"],
  ["exertion", "Exertion / Exercise"],
  ["unknown", "Unknown"],
]);

/** Units of the duration field; "minutes" is the default. */
export const DURATION_UNITS = ["seconds", "minutes", "hours"] as const;

export { SEVERITY_SCALE };
export const { getSeverityLabel, getSeverityColor } = severityLookups(SEVERITY_SCALE);

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "dysautonomia", name: "Dysautonomia / POTS", icon: "💓", description: "Track autonomic episodes, BP, SpO2", path: "/dysautonomia" },
  { id: "medications", name: "Medication Adherence", icon: "💊", description: "Track Mg, K, beta blocker, antiarrhythmic doses", path: "/medications" },
  { id: "sleep", name: "Sleep Tracking", icon: "😴", description: "Sleep correlation with arrhythmia patterns", path: "/sleep" },
  { id: "lab-results", name: "Lab Results", icon: "🧪", description: "Mg, K, BMP correlations with episodes", path: "/lab-results" },
];

export const EMERGENCY_CRITERIA = [
  "Crushing, tearing, or radiating chest pain (especially to left arm, jaw, neck, or back)",
  "Chest pain with shortness of breath, sweating, nausea, or sense of doom",
  "Loss of consciousness (full faint), especially without prodrome or while seated/lying",
  "Chest pain lasting more than 10-15 minutes that is not relieved by rest or nitroglycerin",
  "Sudden severe shortness of breath, especially while at rest",
  "Heart rate over 180 bpm sustained, OR under 40 bpm with symptoms (dizziness, fainting)",
  "Symptoms after recent surgery, long flight, or known clotting disorder (PE concern)",
  "Pregnancy or recent postpartum with cardiac symptoms",
  "Severity 8/10 or higher with cardiac symptoms",
  "Anything that feels different, scarier, or worse than past episodes",
] as const;

const symptomsOf = (v: FormValues) => listOf(v.symptoms).filter((s): s is string => typeof s === "string");
const isChestEvent = (v: FormValues) => v.episodeType === "chest-pain" || symptomsOf(v).some((s) => s.toLowerCase().includes("chest"));
/** A positive reading; zero or missing never trips a numeric rule. */
const reading = (value: unknown) => {
  const n = numeric(value);
  return n !== null && n > 0 ? n : null;
};
const SYMPATHETIC = ["Sweating", "Nausea", "Anxiety/Doom", "Shortness of Breath", "Air Hunger"];

export function getRedFlags(v: FormValues): string[] {
  const flags: string[] = [];
  // The entry field is `symptomSeverity`; older callers pass `severity`.
  const severity = reading(v.symptomSeverity ?? v.severity);
  const hr = reading(v.hrPeak);
  const spo2 = reading(v.spo2AtEvent);
  const chest = isChestEvent(v);
  const symptoms = symptomsOf(v);
  if (severity !== null && severity >= 8) flags.push(`Severity ${severity}/10 — call 911 for severe symptoms`);
  if (hr !== null && hr >= 180) flags.push("Sustained HR ≥180 bpm — call 911");
  if (hr !== null && hr < 40) flags.push("HR <40 bpm — call 911 if symptomatic (dizziness, fainting)");
  if (spo2 !== null && spo2 < 88) flags.push("SpO2 <88% — call 911");
  if (v.rhythmType === "VT") flags.push("Ventricular Tachycardia — call 911 NOW");
  if (v.episodeType === "syncope" || v.locOccurred === true) {
    flags.push("Loss of consciousness — see emergency care, especially if no prodrome or occurred lying/sitting");
  }
  if (chest && listOf(v.chestPainRadiation).length > 0) flags.push("Chest pain with radiation — possible MI, call 911");
  if (v.chestPainCharacter === "crushing" || v.chestPainCharacter === "tearing") {
    const kind = v.chestPainCharacter === "tearing" ? "Tearing/ripping" : "Crushing";
    flags.push(`${kind} chest pain — call 911 (MI / aortic dissection concern)`);
  }
  if (chest && symptoms.filter((s) => SYMPATHETIC.includes(s)).length >= 2) {
    flags.push("Chest pain with multiple sympathetic symptoms (sweating/nausea/SOB/doom) — call 911");
  }
  return flags;
}

export function getImmediateActions(v: FormValues): string[] {
  const actions: string[] = [];
  const hr = reading(v.hrPeak);
  const symptoms = symptomsOf(v);
  const rhythm = typeof v.rhythmType === "string" ? v.rhythmType : "";
  if (["SVT", "AVNRT", "AVRT"].includes(rhythm) || (hr !== null && hr >= 150 && hr < 180)) {
    actions.push(
      "Vagal maneuvers can sometimes break SVT: bear down (Valsalva) for 10-15 seconds, OR splash cold water on your face / submerge face in ice water briefly. Stop if you feel worse.",
    );
  }
  if (isChestEvent(v) && (listOf(v.chestPainRadiation).length > 0 || v.chestPainCharacter === "crushing")) {
    actions.push(
      "Sit or lie down, loosen tight clothing, stay still. If you have no aspirin allergy, no bleeding disorder, and no recent surgery, chew (do not swallow whole) one regular 325mg aspirin while waiting for EMS. Confirm with the 911 dispatcher.",
    );
  }
  if (symptoms.includes("Shortness of Breath") || symptoms.includes("Air Hunger")) {
    actions.push(
      "Sit upright, lean slightly forward (tripod position), focus on slow pursed-lip breathing — inhale through nose 2 seconds, exhale through pursed lips 4 seconds.",
    );
  }
  if (hr !== null && hr >= 40 && hr < 50) {
    actions.push('Lie flat with legs slightly elevated. If feeling faint, forceful coughing ("cough CPR") may briefly raise output.');
  }
  if (["Lightheadedness", "Dizziness", "Pre-syncope (near-faint)", "Tunnel Vision"].some((s) => symptoms.includes(s))) {
    actions.push("Get horizontal NOW — lie flat with legs elevated above heart level. Do not try to walk it off.");
  }
  return actions;
}
