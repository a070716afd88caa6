// Bathroom definition: Bristol scale, urinary patterns and the GI bleed /
// obstruction / kidney-infection red flags.
import { BATHROOM_TYPES } from "./episode-types";
import {
  type FormValues,
  type RelatedTracker,
  episodeColorLookup,
  episodeTypeLookup,
  numeric,
  options,
} from "./shape";

export const EPISODE_TYPES = BATHROOM_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);
export const getEpisodeColor = episodeColorLookup(EPISODE_TYPES);

export const BRISTOL_SCALE = options([
  ["1", "Type 1 — Hard lumps (constipation rock garden)"],
  ["2", "Type 2 — Lumpy sausage (still pretty rocky)"],
  ["3", "Type 3 — Sausage with cracks (basically normal)"],
  ["4", "Type 4 — Smooth sausage (Goldilocks zone)"],
  ["5", "Type 5 — Soft blobs (fiber's calling)"],
  ["6", "Type 6 — Mushy ragged (slip-n-slide territory)"],
  ["7", "Type 7 — Liquid (full faucet mode)"],
]);

export const PAIN_LEVELS: readonly { value: string; emoji: string; label: string }[] = [
  { value: "None", emoji: "😌", label: "None — No Gremlin Detected" },
  { value: "Mild", emoji: "😐", label: "Mild — Mildly Annoying" },
  { value: "Moderate", emoji: "😣", label: "Moderate — Rude but Tolerable" },
  { value: "Severe", emoji: "😫", label: "Severe — Persistent Nuisance" },
  { value: "WHY", emoji: "😱", label: "WHY — BUTT WHY!!" },
];

export const URINARY_PATTERNS = options([
  ["normal", "Normal"],
  ["frequent", "Frequent (peeing like a champ)"],
  ["urgency", "Urgency (had to go RIGHT NOW)"],
  ["painful", "Painful / burning (ouch)"],
  ["blood", "🚨 Blood in urine"],
  ["leakage", "Leakage / incontinence"],
  ["retention", "Retention (couldn't go)"],
]);

export const BLOOD_COLORS = options([
  ["bright-red", "Bright red (lower GI)"],
  ["dark-red", "Dark red (mid GI)"],
  ["black-tarry", "🚨 Black / tarry (upper GI bleed)"],
  ["mucus", "Mucus / pink-streaked"],
  ["unknown", "Unknown / not sure"],
]);

export const HYDRATION_LEVELS = options([
  ["good", "Good"],
  ["low", "Low"],
  ["minimal", "Minimal"],
]);

export const TRIGGERS = [
  "Stress", "Travel", "New food", "Spicy food", "Dairy", "Gluten", "High-FODMAP", "Caffeine", "Alcohol", "Dehydration",
  "Low fiber", "Sedentary", "Med change", "Antibiotic", "NSAIDs", "Hormonal cycle", "Anxiety / panic", "Unknown",
] as const;

/** The bathroom page picks by whole seconds since 1970, modulo the list length. */
export const SAVE_MESSAGES = [
  "Potty adventure documented! The digestive goblins approve! 💩✨",
  "Your bathroom journey has been logged by the toilet sprites! 🧚‍♀️🚽",
  "Digestive data saved! The bowel movement minions celebrate! 🎉",
  "Your potty tale has been recorded by the porcelain pixies! 🧚‍♂️",
  "Bathroom entry logged! The flush fairies are pleased! 💫🚽",
] as const;

export const EMERGENCY_CRITERIA = [
  "Black, tarry stools — possible upper GI bleed (ulcer, varices). ER same-day.",
  "Bright red blood in toilet bowl with severe pain or large quantity — significant lower GI bleed",
  "No bowel movement for 5+ days WITH severe abdominal pain, vomiting, or no gas — possible obstruction",
  "Painful urination + fever + flank/back pain — possible kidney infection (pyelonephritis), needs antibiotics same-day",
  "Visible blood in urine without obvious cause (no UTI, no menstruation) — needs evaluation",
  "Severe abdominal pain that won't resolve, especially rigid abdomen — possible peritonitis",
  "Persistent vomiting with constipation — possible obstruction",
  "Anything that feels different, scarier, or worse than your usual gut quorv",
] as const;

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "food-allergens", name: "Food Reactions", icon: "🍽️", description: "Track gluten / FODMAP / celiac flares", path: "/food-allergens" },
  { id: "hydration", name: "Hydration", icon: "💧", description: "Hydration drives bowel + urinary patterns", path: "/hydration" },
  { id: "pain", name: "Pain", icon: "🔥", description: "Severe abdominal pain — also log there", path: "/pain" },
  { id: "medications", name: "Medications", icon: "💊", description: "Many meds cause GI / urinary changes", path: "/medications" },
];

export function getRedFlags(v: FormValues): string[] {
  const flags: string[] = [];
  const noStoolDays = numeric(v.noStoolDays) ?? 0;
  const painScore = numeric(v.painScore) ?? 0;
  if (v.bloodColor === "black-tarry") flags.push("Black tarry stool — possible upper GI bleed. Same-day ER evaluation.");
  if (v.bloodInStool === true && v.severeAbdominalPain === true) flags.push("Blood in stool + severe abdominal pain — needs evaluation today.");
  if (v.feverWithUrinary === true && (v.flankPain === true || v.urinaryType === "painful")) {
    flags.push("UTI symptoms + fever + flank pain — possible kidney infection (pyelonephritis). Same-day evaluation.");
  }
  // Blood in the urine always raises a flag; with flank pain it points at the kidneys.
  if (v.bloodInUrine === true && v.flankPain !== true) {
    flags.push("Visible blood in urine — needs evaluation if no obvious cause (no menstruation, no recent UTI confirmed).");
  }
  if (v.bloodInUrine === true && v.flankPain === true) {
    flags.push("Blood in urine + flank pain — possible kidney stone or kidney infection. Same-day evaluation.");
  }
  if (v.cantPassGas === true && (v.vomiting === true || noStoolDays >= 3)) {
    flags.push("No gas + vomiting / multi-day no BM — possible bowel obstruction. ER evaluation.");
  }
  if (noStoolDays >= 5 && v.severeAbdominalPain === true) {
    flags.push("5+ days no BM with severe abdominal pain — possible obstruction or impaction. ER.");
  }
  if (v.urinaryType === "retention" && painScore >= 7) {
    flags.push("Urinary retention + severe pain — possible obstruction / spinal issue. Same-day evaluation.");
  }
  return flags;
}

export function getImmediateActions(v: FormValues): string[] {
  return v.feverWithUrinary === true
    ? [
        "Hydrate aggressively while you wait for evaluation. Cranberry / over-the-counter UTI products won't treat pyelonephritis — you need antibiotics. Same-day appointment > waiting til Monday.",
      ]
    : [];
}
