// The hub registry: per section, the trackers a profile can hide there, named
// from the tracker registry. Its ids are also the ids under which celebrations
// are switched off.
import type { BodyTrackerId } from "./bodyTrackers";
import { trackerListName } from "./fromRegistry";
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

/** The order of the Body list in the customize page (not the hub's order). */
const BODY_LIST_ORDER: readonly BodyTrackerId[] = [
  "upper-digestive",
  "digestive-health",
  "pain-tracking",
  "head-pain",
  "dysautonomia",
  "endocrine",
  "food-allergens",
  "reproductive-health",
  "postpartum",
  "gu",
  "ent",
  "weather-environment",
  "seizure-tracking",
  "cardiac",
  "respiratory",
  "skin",
  "joint",
  "neuro",
  "autoimmune",
  "vitals",
  "pulse-oximetry",
];

const pick = (entries: readonly { id: string; name: string }[]) => entries.map(({ id, name }) => ({ id, name }));

export const TRACKER_SECTIONS: readonly TrackerSection[] = [
  {
    id: "body",
    label: "Body",
    emoji: "❤️",
    storageKey: "quorv-body-hidden-trackers",
    description: "Medical and physical wellness trackers shown on the Body page.",
    trackers: BODY_LIST_ORDER.map((id) => ({ id, name: id === "endocrine" ? "Endocrine (Diabetes, Thyroid, Adrenal)" : trackerListName(id) })),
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
