// Per-profile lists of hidden hub entries and folded groups.
import { getPref, setPref } from "@/lib/prefs";
import { BODY_GROUPS, BODY_TRACKERS, type BodyGroup, type HubEntry } from "./bodyTrackers";

export const FERTILITY_PREF = "quorv-hide-fertility-features";
export const BODY_COLLAPSED_PREF = "quorv-body-collapsed-groups";

// A stored JSON array of ids; absent means empty. Unreadable lists are logged
// with `failure` and count as empty.
export function readIdList(key: string, failure: string): string[] {
  try {
    const stored = getPref(key);
    if (stored === undefined || stored === null) return [];
    const parsed: unknown = JSON.parse(stored);
    if (!Array.isArray(parsed)) throw new Error(`${key} is not a list`);
    return parsed.filter((id): id is string => typeof id === "string");
  } catch (error) {
    console.error(failure, error);
    return [];
  }
}

export function writeIdList(key: string, ids: readonly string[], failure: string): void {
  try {
    setPref(key, JSON.stringify(ids));
  } catch (error) {
    console.error(failure, error);
  }
}

export function readFlag(key: string, failure: string): boolean {
  try {
    return JSON.parse(getPref(key) ?? "false") === true;
  } catch (error) {
    console.error(failure, error);
    return false;
  }
}

export function writeFlag(key: string, value: boolean, failure: string): void {
  try {
    setPref(key, JSON.stringify(value));
  } catch (error) {
    console.error(failure, error);
  }
}

export function toggleId(ids: readonly string[], id: string): string[] {
  return ids.includes(id) ? ids.filter((other) => other !== id) : [...ids, id];
}

export function hiddenCountText(count: number, noun: string): string {
  return `${count} ${noun}${count === 1 ? "" : "s"} hidden`;
}

export type VisibleGroup = { group: BodyGroup; trackers: HubEntry[] };

// The Body groups with their visible trackers in group order; a group with
// nothing visible is left out entirely.
export function visibleBodyGroups(hidden: readonly string[]): VisibleGroup[] {
  const byId = new Map<string, HubEntry>(BODY_TRACKERS.map((tracker) => [tracker.id, tracker]));
  return BODY_GROUPS.map((group) => ({
    group,
    trackers: group.trackers.filter((id) => !hidden.includes(id)).map((id) => byId.get(id)!),
  })).filter((entry) => entry.trackers.length > 0);
}
