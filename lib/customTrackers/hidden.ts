// Custom trackers the profile has hidden from /custom, and the newest list of
// custom tracker definitions. Hidden trackers keep their data.
import { getAllCategoryData } from "@/lib/daily-data";
import { moveKeysToNamespace } from "@/lib/legacyPinKeys";
import { currentNamespace } from "@/lib/session/crypto";

const HIDDEN_PREFIX = "quorv-custom-trackers-hidden";

export type CustomTrackerSummary = { id: string; name: string; description?: string; category?: string };

// Older versions named the list after the raw PIN; it moves to the namespace.
function hiddenKey(pin: string | undefined): string | undefined {
  const namespace = currentNamespace();
  if (!pin || !namespace) return undefined;
  moveKeysToNamespace([HIDDEN_PREFIX], "-", pin, namespace);
  return `${HIDDEN_PREFIX}-${namespace}`;
}

export function getHiddenCustomTrackers(pin: string | undefined): Set<string> {
  const key = hiddenKey(pin);
  if (!key) return new Set();
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(key) ?? "[]");
    return new Set(Array.isArray(parsed) ? parsed.filter((id): id is string => typeof id === "string") : []);
  } catch {
    return new Set();
  }
}

function storeHidden(pin: string | undefined, ids: Set<string>): void {
  const key = hiddenKey(pin);
  if (!key) return;
  try {
    localStorage.setItem(key, JSON.stringify([...ids]));
  } catch (error) {
    console.error("Failed to save hidden custom trackers:", error);
  }
}

export function hideCustomTracker(id: string, pin: string | undefined): void {
  storeHidden(pin, getHiddenCustomTrackers(pin).add(id));
}

export function unhideCustomTracker(id: string, pin: string | undefined): void {
  const ids = getHiddenCustomTrackers(pin);
  ids.delete(id);
  storeHidden(pin, ids);
}

const summaryOf = (value: unknown): CustomTrackerSummary | undefined => {
  if (!value || typeof value !== "object") return undefined;
  const { id, name, description, category } = value as Record<string, unknown>;
  if (typeof id !== "string" || typeof name !== "string") return undefined;
  return {
    id,
    name,
    ...(typeof description === "string" && description ? { description } : {}),
    ...(typeof category === "string" ? { category } : {}),
  };
};

// The newest "custom-trackers" row (dates compared as text) holds the list, or
// in the older form one definition under `tracker`.
export async function loadCustomTrackerList(): Promise<CustomTrackerSummary[]> {
  const rows = (await getAllCategoryData("user")).filter((row) => row.subcategory === "custom-trackers" && !row.metadata?.deleted_at);
  const newest = rows.reduce<(typeof rows)[number] | undefined>((best, row) => (!best || row.date > best.date ? row : best), undefined);
  if (!newest) return [];
  const content = (typeof newest.content === "string" ? JSON.parse(newest.content) : newest.content) as
    | { trackers?: unknown; tracker?: unknown }
    | null;
  const list = Array.isArray(content?.trackers) ? content.trackers : content?.tracker ? [content.tracker] : [];
  return list.map(summaryOf).filter((tracker): tracker is CustomTrackerSummary => tracker !== undefined);
}
