// Names for the pattern engine: tracker keys of raw subcategories, tracker
// labels and episode-type labels.
import { DEFINITIONS } from "./definitions";
import { LEGACY_TYPE_NAMES } from "./definitions/seizure";
import { CTD_SKIN_TYPES } from "./definitions/skin";
import type { EpisodeType } from "./definitions/shape";

export const EPISODE_TYPE_REGISTRY: Readonly<Record<string, readonly EpisodeType[]>> = {
  ...Object.fromEntries(Object.entries(DEFINITIONS).map(([key, def]) => [key, def.EPISODE_TYPES])),
  skin: [...DEFINITIONS.skin.EPISODE_TYPES, ...CTD_SKIN_TYPES],
  "mind-mood": DEFINITIONS["mental-health"].EPISODE_TYPES,
};

const UUID_TAIL = /-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const ID_TAIL = /-(?:\d{9,}|[0-9a-f]{8,})$/i;

/** The tracker key of a raw subcategory, without the aliases of the analytics engine. */
export function trackerKeyFromSubcategory(subcategory: string): string {
  let key = subcategory.replace(UUID_TAIL, "");
  for (let next = key.replace(ID_TAIL, ""); next !== key; next = key.replace(ID_TAIL, "")) key = next;
  const doubled = /^([^-]+)-\1$/.exec(key);
  if (doubled) key = doubled[1];
  return key === "" ? subcategory : key;
}

const capitalise = (word: string) => word.charAt(0).toUpperCase() + word.slice(1);

/** "head-pain" reads "Head Pain". */
export function trackerLabel(key: string): string {
  return key.split("-").filter(Boolean).map(capitalise).join(" ");
}

export function canonicalEpisodeType(tracker: string, typeId: string): string {
  if (tracker === "seizure" && Object.hasOwn(LEGACY_TYPE_NAMES, typeId)) return LEGACY_TYPE_NAMES[typeId];
  return typeId;
}

export function episodeTypeLabel(tracker: string, typeId: string | null | undefined): string {
  if (!typeId) return "Unspecified";
  const types = EPISODE_TYPE_REGISTRY[tracker] ?? [];
  const found = types.find((t) => t.id === typeId) ?? types.find((t) => t.id === canonicalEpisodeType(tracker, typeId));
  if (found) return found.name;
  return typeId.replace(/[-_]+/g, " ").trim().split(/\s+/).map(capitalise).join(" ");
}
