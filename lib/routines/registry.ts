// Every tracker a routine can name: the built-in trackers (their routes and
// stored subcategories taken from the tracker registry) followed by the
// profile's custom trackers. Stored routines refer to these ids, so the ids,
// labels and order here are fixed.
import { loadCustomTrackers } from "@/lib/customTrackers/store";
import { entrySubcategory } from "@/lib/customTrackers/entries";
import type { CustomTrackerDef } from "@/lib/customTrackers/definitions";
import { TRACKERS, type TrackerId, type TrackerStorage } from "@/lib/trackers/registry";

export const SECTION_ORDER = ["body", "mind", "choice", "quorvane-zone", "manage", "custom"] as const;
export type RoutineSection = (typeof SECTION_ORDER)[number];
export const SECTION_LABELS: Record<RoutineSection, string> = {
  body: "🫀 Body",
  mind: "🧠 Mind",
  choice: "💪 Choice",
  "quorvane-zone": "🎯 Quorvane Zone",
  manage: "📋 Manage",
  custom: "🔧 Custom",
};

export type RegistryRow = {
  id: string;
  label: string;
  emoji: string;
  href: string;
  subcategory: string;
  category: RoutineSection;
  subcategoryPrefix?: string;
  statusUnsupported?: boolean;
  copyUnsupported?: boolean;
  isCustom?: boolean;
};

type Flags = Pick<RegistryRow, "subcategoryPrefix" | "statusUnsupported" | "copyUnsupported">;
/** A page of the tracker registry, or a place it does not list (route and subcategory given). */
type Source = TrackerId | { href: string; subcategory: string } | { tracker: TrackerId; subcategory: string };

const NO_STATUS: Flags = { statusUnsupported: true };
const NO_STATUS_OR_COPY: Flags = { statusUnsupported: true, copyUnsupported: true };
const prefixed = (prefix: string): Flags => ({ subcategoryPrefix: prefix, copyUnsupported: true });

// id, label, emoji, where, section, flags
const ROWS: readonly (readonly [string, string, string, Source, RoutineSection, Flags?])[] = [
  ["pain", "Pain", "🤕", "pain", "body"],
  ["head-pain", "Head Pain", "🤯", "head-pain", "body"],
  ["cardiac", "Heart Drama", "❤️", "cardiac", "body"],
  ["dysautonomia", "Autonomic Shenanigans", "🌀", "dysautonomia", "body"],
  ["respiratory", "Respiratory", "🫁", "respiratory", "body"],
  ["seizure", "Seizure", "⚡", "seizure", "body"],
  ["joint", "Joint & MSK", "🦴", "joint", "body"],
  ["bathroom", "Potty Talk", "🚽", "bathroom", "body"],
  ["upper-digestive", "Upper Digestive", "🤢", "upper-digestive", "body"],
  ["skin", "Skin", "🩹", "skin", "body"],
  ["reproductive-health", "Reproductive Health", "🩸", "reproductive-health", "body"],
  ["food-allergens", "Food Allergens", "⚠️", "food-allergens", "body"],
  ["weather", "Weather & Environment", "🌦️", "weather-environment", "body"],
  ["diabetes", "Diabetes", "💉", "diabetes", "body", NO_STATUS],
  ["thyroid", "Thyroid", "🦋", "thyroid", "body", NO_STATUS],
  ["adrenal", "Adrenal", "🔥", "adrenal", "body", NO_STATUS],
  ["vitals", "Vitals", "🩺", "vitals", "body"],
  ["neuro", "Neuro / Neuromuscular", "🪢", "neuro", "body"],
  ["autoimmune", "Autoimmune / Connective Tissue", "🧬", "autoimmune", "body"],
  ["endocrine", "Endocrine", "⚗️", { href: "/endocrine", subcategory: "endocrine" }, "body", NO_STATUS_OR_COPY],
  ["brain-fog", "Brain Fog", "🌫️", "brain-fog", "mind"],
  ["mental-health", "Mind & Mood", "🧠", "mental-health", "mind"],
  ["anxiety", "Anxiety", "😰", "anxiety-tracker", "mind"],
  ["self-care", "Self-Care", "🛁", { tracker: "self-care-tracker", subcategory: "self-care" }, "mind", NO_STATUS],
  ["sensory", "Sensory", "🌈", "sensory-tracker", "mind", NO_STATUS],
  ["journal", "Journal", "📝", { tracker: "journal", subcategory: "journal" }, "mind", NO_STATUS],
  ["food-choice", "Food", "🍽️", "food-choice", "choice"],
  ["substance", "Substances", "🧪", "substance", "choice"],
  ["energy", "Energy & Pacing", "⚡", "energy", "choice"],
  ["hydration", "Hydration", "💧", "hydration", "choice", prefixed("hydration-")],
  ["sleep", "Sleep", "🛌", "sleep", "choice", prefixed("sleep-")],
  ["movement", "Movement", "🏃", "movement", "choice", NO_STATUS],
  ["coping-regulation", "Coping & Regulation", "🧘", { tracker: "coping-regulation", subcategory: "coping-regulation" }, "choice", NO_STATUS],
  ["medications", "Medications", "💊", { href: "/maintain/medications", subcategory: "medications" }, "manage", NO_STATUS],
  ["missed-work", "Missed Work", "💼", "work-disability", "manage", prefixed("missed-work-")],
  ["gu", "Genitourinary", "💧", "gu", "body", NO_STATUS],
  ["ent", "Ear, Nose & Throat", "👂", "ent", "body", NO_STATUS],
  ["postpartum", "Postpartum & Newborn", "👶", "postpartum", "body", NO_STATUS],
  ["lines-tubes", "Lines & Tubes", "🔌", "lines-tubes", "manage", NO_STATUS],
  ["quorvane-zone", "Quorvane Zone", "🎯", { href: "/", subcategory: "quorvane-zone" }, "quorvane-zone", NO_STATUS_OR_COPY],
];

/** The subcategory a tracker's rows carry (the first kind's, for trackers with several). */
function storedSubcategory(storage: TrackerStorage): string {
  switch (storage.model) {
    case "dayList":
      return storage.subcategory;
    case "softDeleteRow":
      return storage.prefix;
    case "entryRow":
      return storage.kinds[0].prefix;
    case "dayRecord":
    case "ownRows":
      return storage.subcategories[0];
  }
}

function placeOf(source: Source): { href: string; subcategory: string } {
  if (typeof source === "string") return { href: TRACKERS[source].route, subcategory: storedSubcategory(TRACKERS[source].storage) };
  if ("tracker" in source) return { href: TRACKERS[source.tracker].route, subcategory: source.subcategory };
  return source;
}

export const BUILTIN_TRACKERS: readonly RegistryRow[] = ROWS.map(([id, label, emoji, source, category, flags]) => ({
  id,
  label,
  emoji,
  ...placeOf(source),
  category,
  ...flags,
}));

function customRow(tracker: CustomTrackerDef): RegistryRow {
  const { id, name } = tracker;
  return { id, label: name, emoji: "🔧", href: `/custom-tracker?id=${encodeURIComponent(id)}`, subcategory: entrySubcategory(id), category: "custom", isCustom: true };
}

/** The built-in rows followed by one row per custom tracker (none when reading them fails). */
export async function loadTrackerRegistry(): Promise<RegistryRow[]> {
  const custom = await loadCustomTrackers().catch((error) => {
    console.error("Failed to load custom trackers for routines:", error);
    return [];
  });
  return [...BUILTIN_TRACKERS, ...custom.map(customRow)];
}

export const registryById = (rows: readonly RegistryRow[]) => new Map(rows.map((row) => [row.id, row]));
