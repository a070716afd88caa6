// Substance definition: the use types, units, methods, reasons and effects,
// and the trackers a use is often read next to.
import { type EpisodeType, type Option, type RelatedTracker, episodeTypeLookup } from "./shape";

export const EPISODE_TYPES: readonly EpisodeType[] = [
  ["alcohol", "Alcohol", "🍷", "Beer, wine, spirits, cocktails"],
  ["cannabis", "Cannabis", "🌿", "Flower, edibles, concentrates, tinctures"],
  ["tobacco", "Tobacco / Nicotine", "🚬", "Cigarettes, vape, cigar, dip, patch"],
  ["recreational", "Recreational / Off-Label", "✨", "Recreational substances OR controlled medications used outside their prescribed pattern (e.g., extra dose, snorted, someone else's)"],
  ["other", "Other", "📋", "Anything not listed above"],
].map(([id, name, icon, description]) => ({ id, name, icon, description }));

/** An id not in the list reads as "other" (the list's last type). */
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);

const pairs = (rows: readonly (readonly [string, string])[]): Option[] => rows.map(([value, label]) => ({ value, label }));

export const SUBSTANCE_UNITS = pairs([
  ["drinks", "drinks (standard)"], ["oz", "fluid oz"], ["ml", "ml"], ["cups", "cups"], ["shots", "shots"], ["mg", "mg"], ["g", "grams"],
  ["puffs", "puffs / hits"], ["cigarettes", "cigarettes"], ["doses", "doses"], ["pills", "pills"], ["edibles", "edibles"], ["other", "other"],
]);

export const SUBSTANCE_METHODS = pairs([
  ["oral", "Oral (swallowed)"], ["sublingual", "Sublingual (under tongue)"], ["inhaled", "Inhaled (smoke / vape)"],
  ["topical", "Topical (skin)"], ["injected", "Injected"], ["other", "Other"],
]);

export const SUBSTANCE_CONTEXTS = [
  "Social", "Celebration", "Relaxation", "Sleep aid", "Pain management", "Anxiety", "Energy / focus", "Boredom", "Habit", "Cravings",
  "Withdrawal management", "Medical (prescribed)", "Recreational (just because)", "Stress", "Other",
] as const;

export const SUBSTANCE_EFFECTS = [
  "Relaxation", "Pleasant buzz", "Energy boost", "Focus / clarity", "Pain relief", "Anxiety relief", "Sleep onset", "Social ease", "Creativity",
  "Mood lift", "Sedation", "Sleepiness", "Hunger / munchies", "Increased heart rate", "Dry mouth", "Talkativeness", "Nausea", "Headache",
  "Dizziness", "Anxiety", "Paranoia", "Confusion", "Slurred speech", "Loss of coordination", "Vomiting", "Drowsiness next day", "Hangover",
  "No noticeable effect", "Other",
] as const;

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "medications", name: "Medications", icon: "💊", description: "Prescription medication tracking", path: "/medications" },
  { id: "sleep", name: "Sleep", icon: "😴", description: "Substance-sleep correlation", path: "/sleep" },
  { id: "mental-health", name: "Mental Health", icon: "🧠", description: "Mood / anxiety correlation", path: "/mental-health" },
  { id: "pain", name: "Pain", icon: "🤕", description: "Pain management correlation", path: "/pain" },
];
