// The hub registry: per section, the trackers a profile can hide there. Its ids
// are also the ids under which celebrations are switched off.
import type { BodyTrackerId } from "./bodyTrackers";
import { CHOICE_TRACKERS, MIND_TRACKERS } from "./otherHubs";

export type SectionId = "body" | "mind" | "choice" | "manage";
export type RegistryTracker = { id: string; name: string };
export type TrackerSection = {
  id: SectionId;
  label: string;
  emoji: string;
  storageKey: string;
  description: string;
  trackers: readonly RegistryTracker[];
};

const pick = (entries: readonly { id: string; name: string }[]) => entries.map(({ id, name }) => ({ id, name }));

export const TRACKER_SECTIONS: readonly TrackerSection[] = [
  {
    id: "body",
    label: "Body",
    emoji: "❤️",
    storageKey: "quorv-body-hidden-trackers",
    description: "Medical and physical wellness trackers shown on the Body page.",
    trackers: [
      { id: "upper-digestive", name: "Upper Digestive" },
      { id: "digestive-health", name: "Lower Digestive (Bathroom)" },
      { id: "pain-tracking", name: "General Pain & Management" },
      { id: "head-pain", name: "Head Pain Tracker" },
      { id: "dysautonomia", name: "Dysautonomia Tracker" },
      { id: "endocrine", name: "Endocrine (Diabetes, Thyroid, Adrenal)" },
      { id: "food-allergens", name: "Food Allergens" },
      { id: "reproductive-health", name: "Reproductive Health & Fertility" },
      { id: "postpartum", name: "Postpartum & Newborn" },
      { id: "gu", name: "Genitourinary (GU)" },
      { id: "ent", name: "Ear, Nose & Throat (ENT)" },
      { id: "weather-environment", name: "Weather & Environment" },
      { id: "seizure-tracking", name: "Seizure Tracker" },
      { id: "cardiac", name: "Cardiac Tracker" },
      { id: "respiratory", name: "Respiratory Tracker" },
      { id: "skin", name: "Skin Tracker" },
      { id: "joint", name: "Joint / MSK Tracker" },
      { id: "neuro", name: "Neuro / Neuromuscular" },
      { id: "autoimmune", name: "Autoimmune / Connective Tissue" },
      { id: "vitals", name: "Vitals" },
      { id: "pulse-oximetry", name: "Pulse Oximetry" },
    ] satisfies { id: BodyTrackerId; name: string }[],
  },
  {
    id: "mind",
    label: "Mind",
    emoji: "🧠",
    storageKey: "quorv-mind-hidden-trackers",
    description: "Mental wellness trackers shown on the Mind page.",
    trackers: pick(MIND_TRACKERS).filter((t) => t.id !== "journal"),
  },
  {
    id: "choice",
    label: "Choice",
    emoji: "🌱",
    storageKey: "quorv-choice-hidden-trackers",
    description: "Lifestyle / choice trackers shown on the Choice page.",
    trackers: pick(CHOICE_TRACKERS),
  },
  {
    id: "manage",
    label: "Manage",
    emoji: "📋",
    storageKey: "quorv-manage-hidden-trackers",
    description: "Records and admin tools shown on the Manage page.",
    trackers: [],
  },
];

export function sectionById(id: string): TrackerSection | undefined {
  return TRACKER_SECTIONS.find((section) => section.id === id);
}
