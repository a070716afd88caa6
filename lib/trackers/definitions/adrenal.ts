// Adrenal definition: insufficiency and excess symptoms, lab hints and the
// crisis and sick-day texts.
import { ADRENAL_TYPES } from "./episode-types";
import { SEVERITY_LEVELS, type FormValues, type Warning, episodeTypeLookup, options } from "./shape";

export const ROUTE_KEY = "adrenal";
export const EPISODE_TYPES = ADRENAL_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);
export { SEVERITY_LEVELS };

export const INSUFFICIENCY_SYMPTOMS = options([
  ["profound-fatigue", "Profound fatigue / exhaustion"], ["dizziness-standing", "Dizziness on standing"], ["salt-craving", "Salt craving"],
  ["nausea", "Nausea"], ["weight-loss", "Weight loss"], ["low-blood-pressure", "Low blood pressure"],
  ["darkening-skin", "Skin darkening (hyperpigmentation)"], ["muscle-weakness", "Muscle weakness"], ["abdominal-pain", "Abdominal pain"],
  ["low-mood", "Low mood"],
]);

export const EXCESS_SYMPTOMS = options([
  ["central-weight-gain", "Central weight gain"], ["moon-face", "Facial rounding (moon face)"], ["easy-bruising", "Easy bruising"],
  ["purple-stretch-marks", "Purple stretch marks"], ["high-blood-pressure", "High blood pressure"], ["muscle-weakness", "Muscle weakness"],
  ["mood-changes", "Mood changes"], ["high-blood-sugar", "High blood sugar"], ["insomnia", "Insomnia"],
]);

export const LAB_REFERENCE_RANGES = {
  cortisol: "AM cortisol ~6–23 µg/dL (timing-dependent)",
  sodium: "135–145 mmol/L",
  potassium: "3.5–5.0 mmol/L",
} as const;

export const CRISIS_TEXT =
  "These are adrenal crisis warning signs. If you have adrenal insufficiency and you're vomiting or can't keep your steroids down, oral dosing will NOT work — you need an emergency injection (e.g. Solu-Cortef / hydrocortisone IM) and the ER now. Adrenal crisis is life-threatening and moves fast. Do not wait. Call 911 or go to the ER.";
export const SICK_DAY_TEXT =
  "Sick-day rules (adrenal insufficiency): for illness/fever/injury, oral steroids are typically doubled or tripled per your endocrinologist's plan. If you can't keep them down (vomiting), use your emergency injection and go to the ER. Log what you took here so you and your provider can see the pattern.";

export function isAdrenalCrisis(v: FormValues): boolean {
  return (
    v.vomiting === true ||
    v.unableToKeepMedsDown === true ||
    v.emergencyInjectionUsed === true ||
    (v.severeWeakness === true && v.confusion === true) ||
    v.episodeType === "crisis-warning"
  );
}

export function isStressDose(v: FormValues): boolean {
  return v.stressDoseGiven === true || v.episodeType === "stress-dose";
}

export function getWarnings(v: FormValues): Warning[] {
  const warnings: Warning[] = [];
  if (isAdrenalCrisis(v)) warnings.push({ level: "destructive", lines: [CRISIS_TEXT] });
  if (v.episodeType === "stress-dose") warnings.push({ level: "warning", lines: [SICK_DAY_TEXT] });
  return warnings;
}
