// Ear-nose-throat definition: symptom lists, vertigo kinds and the airway /
// sudden-hearing-loss / mastoiditis warnings.
import { ENT_TYPES } from "./episode-types";
import { SEVERITY_LEVELS, type FormValues, type Warning, episodeTypeLookup, listOf, options, whole } from "./shape";

export const ROUTE_KEY = "ent";
export const EPISODE_TYPES = ENT_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);
export { SEVERITY_LEVELS };

export const EAR_SYMPTOMS = options([
  ["pain", "Ear pain (otalgia)"], ["fullness", "Fullness / pressure / blocked"], ["drainage", "Drainage (otorrhea)"],
  ["itching", "Itching"], ["popping", "Popping / crackling"], ["muffled-hearing", "Muffled hearing"],
]);

export const SINUS_SYMPTOMS = options([
  ["congestion", "Congestion"], ["facial-pressure", "Facial pressure"], ["facial-pain", "Facial pain"],
  ["postnasal-drip", "Postnasal drip"], ["reduced-smell", "Reduced sense of smell"], ["discolored-discharge", "Discolored discharge"],
  ["dental-pain", "Upper tooth pain"],
]);

export const THROAT_SYMPTOMS = options([
  ["sore", "Sore throat"], ["hoarseness", "Hoarseness"], ["difficulty-swallowing", "Difficulty swallowing"],
  ["painful-swallowing", "Painful swallowing (odynophagia)"], ["lump-sensation", "Lump sensation (globus)"],
  ["voice-loss", "Voice loss"], ["cough", "Cough"],
]);

export const VERTIGO_TYPES = options([
  ["positional", "Positional (BPPV)", "Triggered by head/position changes, lasts seconds"],
  ["spontaneous", "Spontaneous", "Comes on at rest, can last minutes to hours"],
  ["continuous", "Continuous", "Constant, doesn't fully resolve"],
  ["lightheaded", "Lightheaded (not spinning)", "Faint/woozy feeling — often NOT inner-ear; could be BP/cardiac"],
]);

export const isAirwayEmergency = (v: FormValues) => v.difficultyBreathing === true || v.drooling === true;
export const isSuddenHearingLoss = (v: FormValues) => v.hearingChanged === true && v.hearingSudden === true;
/** The behind-the-ear box is stored in `neckStiffness`. */
export const isMastoiditis = (v: FormValues) => v.episodeType === "ear" && v.feverPresent === true && v.neckStiffness === true;

export function getWarnings(v: FormValues): Warning[] {
  const out: Warning[] = [];
  const destructive = (text: string) => out.push({ level: "destructive", lines: [text] });
  const warning = (text: string) => out.push({ level: "warning", lines: [text] });
  if (isAirwayEmergency(v)) {
    destructive("Difficulty breathing, drooling, or being unable to swallow your own saliva can signal airway swelling (e.g. epiglottitis). This is an emergency — call 911 or go to the ER now.");
  }
  if (isSuddenHearingLoss(v)) {
    destructive("Sudden hearing loss is a medical emergency. Steroid treatment works best within ~72 hours — every day of delay lowers the chance of recovery. Do not wait to see if it clears on its own. Contact ENT or go to urgent care/ER today.");
  }
  if (isMastoiditis(v)) {
    destructive("Ear infection with fever plus redness, swelling, or tenderness behind the ear can signal mastoiditis, which needs urgent treatment. Go to urgent care or the ER.");
  }
  if (v.episodeType === "nosebleed" && (whole(v.nosebleedDurationMin) ?? 0) > 20) {
    destructive("A nosebleed that won't stop after 20 minutes of firm continuous pressure (pinching the soft part of the nose, leaning forward) needs medical care.");
  }
  if (v.hearingChanged === true && v.hearingSudden !== true && (v.hearingWithVertigo === true || v.tinnitusPresent === true)) {
    warning("Hearing loss with vertigo and/or tinnitus points to an inner-ear cause that needs prompt evaluation. Contact your provider today.");
  }
  if (v.tinnitusPresent === true && v.tinnitusPulsatile === true) {
    warning("Pulsatile tinnitus (ringing that pulses with your heartbeat) warrants evaluation for a vascular cause — it's not the same as ordinary tinnitus. Mention it specifically to your provider.");
  }
  if (listOf(v.throatSymptoms).includes("hoarseness") && (whole(v.hoarsenessDays) ?? 0) >= 21) {
    warning("Hoarseness lasting more than 2-3 weeks should be examined with a laryngoscopy to rule out laryngeal causes. Worth scheduling an ENT visit.");
  }
  if (v.episodeType === "sinus" && (whole(v.sinusDaysOngoing) ?? 0) > 10) {
    warning('Sinus symptoms lasting more than 10 days without improvement — or improving then worsening ("double-sickening") — suggest a bacterial sinus infection that may warrant antibiotics. Most viral sinusitis resolves on its own; telehealth can help decide.');
  }
  return out;
}
