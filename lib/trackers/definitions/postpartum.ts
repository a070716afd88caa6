// Postpartum definition: sections, lists, the red flags and the live warnings.
import { type EpisodeType, type FormValues, type Warning, episodeTypeLookup, listOf, numeric, options, whole } from "./shape";

export const ROUTE_KEY = "postpartum";

export const EPISODE_TYPES: readonly EpisodeType[] = [
  { id: "recovery", name: "Recovery", icon: "🩹", description: "Your healing — bleeding, uterus, pain, mood" },
  { id: "feeding", name: "Feeding", icon: "🍼", description: "Which side, duration, pumping, bottles" },
  { id: "infant", name: "Baby", icon: "👶", description: "Diapers, weight, sleep, jaundice" },
  { id: "general", name: "General", icon: "📋", description: "Mixed or other note" },
];
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);

export const LOCHIA_FLOWS = options([
  ["none", "None"], ["spotting", "Spotting"], ["light", "Light"], ["moderate", "Moderate"], ["heavy", "Heavy"], ["soaking", "Soaking (a pad in under an hour)"],
]);
export const RECOVERY_SYMPTOMS = options([
  ["afterpains", "Afterpains (cramping)"], ["perineal-pain", "Perineal pain / soreness"], ["incision-pain", "C-section incision pain"],
  ["engorgement", "Breast/chest engorgement"], ["mastitis-signs", "Red/hot/painful breast + feeling ill"], ["hemorrhoids", "Hemorrhoids"],
  ["constipation", "Constipation"], ["night-sweats", "Night sweats"], ["hair-loss", "Hair shedding"], ["swelling", "Swelling"],
]);
export const FEED_METHODS = options([
  ["breast-chest", "Direct (breast/chest)"], ["bottle-ebm", "Bottle (expressed milk)"], ["bottle-formula", "Bottle (formula)"], ["pump", "Pumping session"], ["combo", "Combination"],
]);
export const SIDES = options([["left", "Left"], ["right", "Right"], ["both", "Both"], ["n-a", "N/A"]]);
export const DIAPER_TYPES = options([["wet", "Wet"], ["dirty", "Dirty"], ["mixed", "Both"], ["dry", "Dry (no output)"]]);

export const isHemorrhage = (v: FormValues) => v.fundusFirmness === "boggy" || v.largeClots === true || (numeric(v.padsSoakedPerHour) ?? 0) >= 1;
export const isMoodCrisis = (v: FormValues) => v.intrusiveThoughts === true || v.thoughtsOfHarm === true;
export const isNewbornFever = (v: FormValues) => (numeric(v.infantFeverTempF) ?? 0) >= 100.4;
export const isMastitis = (v: FormValues) => listOf(v.recoverySymptoms).includes("mastitis-signs") && v.feverPresent === true;
export const isRedFlag = (v: FormValues) => isHemorrhage(v) || isMoodCrisis(v) || isNewbornFever(v);

export function getWarnings(v: FormValues): Warning[] {
  const out: Warning[] = [];
  const add = (level: Warning["level"], text: string) => out.push({ level, lines: [text] });
  if (isHemorrhage(v) || v.lochiaFlow === "soaking") {
    add("destructive", 'These can signal postpartum hemorrhage — soaking a pad an hour or less, passing clots bigger than a golf ball, or a uterus that feels soft/"boggy" rather than firm. Postpartum hemorrhage can come on fast, even weeks after birth, and is an emergency. Call 911 or go to the ER now. (Firmly massaging the top of the uterus can slow bleeding while you get help.)');
  }
  if (isMoodCrisis(v)) {
    add("destructive", "Intrusive thoughts, or any thoughts of harming yourself or your baby, are a medical emergency — postpartum psychosis and severe PPD are treatable, and reaching out is the strong thing to do. You are not a bad parent for having these thoughts. Please contact a crisis line now (988 in the US) or go to the ER. You deserve help and so does your baby.");
  }
  if (isNewbornFever(v)) {
    add("destructive", "A fever of 100.4°F (38°C) or higher in a baby under 3 months is a medical emergency — go to the ER now, even if the baby seems otherwise okay. Newborn immune systems can't localize infection, so fever is taken very seriously.");
  }
  if (isMastitis(v)) {
    add("warning", "A red, hot, painful area on the breast/chest along with fever or feeling flu-ish can be mastitis. Keep feeding/pumping from that side and contact your provider today — it often needs antibiotics.");
  }
  if (v.jaundiceSpreading === true) {
    add("warning", "Jaundice that's spreading down the body (to the belly, arms, or legs), or a very yellow baby who is feeding poorly or hard to wake, needs prompt evaluation — call your pediatrician today.");
  }
  const wet = whole(v.wetDiapers24h);
  if (wet !== null && wet < 6) {
    add("warning", "Too few wet diapers (under ~6/day after the first week), a sunken soft spot, no tears, or a very sleepy baby who won't feed can signal dehydration. Contact your pediatrician / go to the ER.");
  }
  if ((v.moodLow === true || v.moodAnxious === true) && !isMoodCrisis(v)) {
    add("warning", "Persistent low mood, anxiety, or not feeling like yourself for more than ~2 weeks postpartum is common and treatable (PPD/PPA). It's worth telling your provider — this is medical, not a failing.");
  }
  return out;
}

/** The hint of the feeding dialog after a feed started on one side. */
export function lastSideHint(side: unknown): string | null {
  if (side === "left") return "You fed left last time — consider starting on the right.";
  if (side === "right") return "You fed right last time — consider starting on the left.";
  return null;
}
