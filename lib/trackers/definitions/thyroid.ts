// Thyroid definition: hypo- and hyperthyroid symptoms, lab hints and the
// storm / myxedema / Graves' eye texts.
import { THYROID_TYPES } from "./episode-types";
import { SEVERITY_LEVELS, type FormValues, type Warning, episodeTypeLookup, listOf, options } from "./shape";

export const ROUTE_KEY = "thyroid";
export const EPISODE_TYPES = THYROID_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);
export { SEVERITY_LEVELS };

export const HYPO_SYMPTOMS = options([
  ["fatigue", "Fatigue / sluggishness"], ["cold-intolerance", "Cold intolerance"], ["weight-gain", "Weight gain"],
  ["constipation", "Constipation"], ["dry-skin", "Dry skin"], ["hair-loss", "Hair loss / thinning"], ["brain-fog", "Brain fog"],
  ["depression", "Low mood / depression"], ["puffiness", "Facial puffiness"], ["slow-heart-rate", "Slow heart rate"],
  ["heavy-periods", "Heavy periods"], ["muscle-aches", "Muscle aches / cramps"],
]);

export const HYPER_SYMPTOMS = options([
  ["palpitations", "Palpitations"], ["heat-intolerance", "Heat intolerance"], ["weight-loss", "Weight loss"],
  ["diarrhea", "Diarrhea / frequent BMs"], ["anxiety", "Anxiety / jitteriness"], ["tremor", "Hand tremor"], ["insomnia", "Insomnia"],
  ["sweating", "Excessive sweating"], ["rapid-heart-rate", "Rapid heart rate"], ["eye-changes", "Eye changes (bulging/dryness)"],
  ["light-periods", "Light / absent periods"], ["increased-appetite", "Increased appetite"],
]);

export const LAB_REFERENCE_RANGES = {
  tsh: "0.4–4.0 mIU/L (typical)",
  freeT4: "0.8–1.8 ng/dL (typical)",
  freeT3: "2.3–4.2 pg/mL (typical)",
} as const;

export const STORM_TEXT =
  "Fever, a racing heart, and agitation or confusion together can signal thyroid storm — a hyperthyroid emergency. This is life-threatening and needs emergency care now. Call 911 or go to the ER.";
export const MYXEDEMA_TEXT =
  "Extreme cold intolerance with drowsiness or unresponsiveness can signal myxedema crisis — a severe hypothyroid emergency. Seek emergency care now.";
export const GRAVES_EYE_TEXT =
  "New eye changes (bulging, pressure, double vision, dryness) alongside hyperthyroid symptoms can be Graves' eye disease. Mention it to your provider — an ophthalmology referral may be needed.";

export const isThyroidStorm = (v: FormValues) => v.feverPresent === true && v.confusionAgitation === true;
export const isMyxedemaCrisis = (v: FormValues) => v.extremeColdDrowsy === true;
export const hasGravesEye = (v: FormValues) => listOf(v.hyperSymptoms).includes("eye-changes");
export const isHyper = (v: FormValues) => v.direction === "hyper" || listOf(v.hyperSymptoms).length > 0;
export const isHypo = (v: FormValues) => v.direction === "hypo" || listOf(v.hypoSymptoms).length > 0;

export function getWarnings(v: FormValues): Warning[] {
  const warnings: Warning[] = [];
  if (isThyroidStorm(v)) warnings.push({ level: "destructive", lines: [STORM_TEXT] });
  if (isMyxedemaCrisis(v)) warnings.push({ level: "destructive", lines: [MYXEDEMA_TEXT] });
  if (hasGravesEye(v)) warnings.push({ level: "warning", lines: [GRAVES_EYE_TEXT] });
  return warnings;
}
