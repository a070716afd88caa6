// The Body hub: its trackers (from the tracker registry) and the groups they are shown in.
import { trackerHubEntry, type HubEntry } from "./fromRegistry";

export type { HubEntry };

/** The endocrine hub page, which stores nothing of its own. */
const ENDOCRINE: HubEntry = {
  id: "endocrine",
  name: "Endocrine",
  description: "Blood sugar / diabetes, thyroid, adrenal — hormonal & metabolic",
  route: "/endocrine",
  helpContent:
    "Keep blood-sugar readings, thyroid and adrenal symptoms in one place. Readings and symptoms sit side by side so highs, lows and crashes can be matched to what was going on.",
};

/** The Body hub's entries in their order, by hub id. */
export const BODY_TRACKER_IDS = [
  "upper-digestive",
  "digestive-health",
  "pain-tracking",
  "head-pain",
  "dysautonomia",
  "endocrine",
  "food-allergens",
  "reproductive-health",
  "weather-environment",
  "seizure-tracking",
  "cardiac",
  "respiratory",
  "skin",
  "postpartum",
  "gu",
  "ent",
  "joint",
  "neuro",
  "autoimmune",
  "vitals",
  "pulse-oximetry",
] as const;

export type BodyTrackerId = (typeof BODY_TRACKER_IDS)[number];

export const BODY_TRACKERS: readonly (HubEntry & { id: BodyTrackerId })[] = BODY_TRACKER_IDS.map((id) =>
  id === "endocrine" ? { ...ENDOCRINE, id } : { ...trackerHubEntry(id), id },
);

export type BodyGroup = { id: string; label: string; trackers: readonly BodyTrackerId[] };

export const BODY_GROUPS: readonly BodyGroup[] = [
  { id: "head-neuro", label: "🧠 Head & Nervous System", trackers: ["head-pain", "seizure-tracking", "dysautonomia", "neuro"] },
  { id: "ent", label: "👂 Ear, Nose & Throat", trackers: ["ent"] },
  { id: "heart-lungs", label: "❤️ Heart & Lungs", trackers: ["cardiac", "respiratory", "pulse-oximetry"] },
  { id: "gut", label: "🍽️ Gut & Digestive", trackers: ["upper-digestive", "digestive-health"] },
  { id: "metabolic", label: "⚡ Metabolic & Immune", trackers: ["endocrine", "food-allergens", "autoimmune"] },
  { id: "skin", label: "🩹 Skin", trackers: ["skin"] },
  { id: "msk", label: "🦴 Bones, Joints & Muscles", trackers: ["joint"] },
  { id: "reproductive", label: "🌸 Reproductive", trackers: ["reproductive-health", "postpartum", "gu"] },
  { id: "environment", label: "🌦️ Environment", trackers: ["weather-environment"] },
  { id: "general", label: "📍 General", trackers: ["pain-tracking", "vitals"] },
];
