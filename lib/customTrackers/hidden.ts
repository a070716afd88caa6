// Custom trackers the profile has hidden from /custom. Hidden trackers keep their data.
import { moveKeysToNamespace } from "@/lib/legacyPinKeys";
import { currentNamespace } from "@/lib/session/crypto";
import { loadCustomTrackers } from "./store";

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

// The Customize page lists the same definitions as /custom.
export async function loadCustomTrackerList(): Promise<CustomTrackerSummary[]> {
  return (await loadCustomTrackers()).map(({ id, name, description, category }) => ({
    id,
    name,
    ...(description ? { description } : {}),
    ...(category ? { category } : {}),
  }));
}
