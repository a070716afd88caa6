// Reading and deploying the profile's custom tracker definitions. Each deploy
// writes the whole list to the row of its day; readers take the union over
// every such row by tracker id, the newest `updatedAt` winning, so a tracker
// deployed on another device on another day survives a sync.
import { getAllCategoryData, saveData } from "@/lib/daily-data";
import { formatLocalDate, type DailyDataRecord } from "@/lib/store";
import { parseMaybeJson } from "@/lib/trackers/values";
import { CUSTOM_TRACKERS_ROW, customTrackerSchema, newTrackerId, type CustomField, type CustomTrackerDef } from "./definitions";

/** The definitions one row holds: its `trackers` list, or the older single `tracker`. */
export function trackersOfRow(content: unknown): CustomTrackerDef[] {
  const value = parseMaybeJson(content) as { trackers?: unknown; tracker?: unknown } | null;
  const list = Array.isArray(value?.trackers) ? value.trackers : value?.tracker ? [value.tracker] : [];
  return list.flatMap((item) => {
    const parsed = customTrackerSchema.safeParse(item);
    return parsed.success ? [parsed.data] : [];
  });
}

const newerOrSame = (candidate: CustomTrackerDef, held: CustomTrackerDef) => (candidate.updatedAt ?? "") >= (held.updatedAt ?? "");

/** The union by id over lists given oldest first; on equal times the later list wins. */
export function unionById(lists: readonly (readonly CustomTrackerDef[])[]): CustomTrackerDef[] {
  const byId = new Map<string, CustomTrackerDef>();
  for (const list of lists) for (const tracker of list) {
    const held = byId.get(tracker.id);
    if (!held || newerOrSame(tracker, held)) byId.set(tracker.id, tracker);
  }
  return [...byId.values()];
}

export const isCustomTrackersRow = (row: DailyDataRecord) =>
  row.subcategory === CUSTOM_TRACKERS_ROW.subcategory && !row.metadata?.deleted_at;

/** Every definition of the profile (rows compared by date as text, oldest first). */
export function customTrackersOf(rows: readonly DailyDataRecord[]): CustomTrackerDef[] {
  const own = rows.filter(isCustomTrackersRow).sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  return unionById(own.map((row) => trackersOfRow(row.content)));
}

export async function loadCustomTrackers(): Promise<CustomTrackerDef[]> {
  return customTrackersOf(await getAllCategoryData(CUSTOM_TRACKERS_ROW.category));
}

export type TrackerDraft = { id?: string; name: string; description?: string; category?: string; createdAt?: string; fields: CustomField[] };

export const canDeploy = (draft: Pick<TrackerDraft, "name" | "fields">) => draft.name.trim() !== "" && draft.fields.length > 0;

/** The definition a deploy stores: the edited id and creation time kept, `updatedAt` now. */
export function definitionOf(draft: TrackerDraft, now = new Date()): CustomTrackerDef {
  return {
    id: draft.id ?? newTrackerId(now.getTime()),
    name: draft.name,
    description: draft.description ?? "",
    category: draft.category ?? "custom",
    fields: draft.fields,
    createdAt: draft.createdAt ?? now.toISOString(),
    updatedAt: now.toISOString(),
  };
}

/** The list with the definition in place of the same id, or appended. */
export function withDefinition(list: readonly CustomTrackerDef[], tracker: CustomTrackerDef): CustomTrackerDef[] {
  return list.some((t) => t.id === tracker.id) ? list.map((t) => (t.id === tracker.id ? tracker : t)) : [...list, tracker];
}

export const deployTags = (tracker: Pick<CustomTrackerDef, "name" | "category">) => [
  ...new Set(["custom-tracker", `${tracker.category ?? "custom"}-tracker`, tracker.name.toLowerCase()]),
];

/** Stores the definition into today's row with the full list; returns what was stored. */
export async function deployTracker(draft: TrackerDraft, now = new Date()): Promise<CustomTrackerDef> {
  const tracker = definitionOf(draft, now);
  const trackers = withDefinition(await loadCustomTrackers(), tracker);
  await saveData(formatLocalDate(now), CUSTOM_TRACKERS_ROW.category, CUSTOM_TRACKERS_ROW.subcategory, { trackers }, deployTags(tracker));
  return tracker;
}
