// The two system tags every profile holds, and the filter that keeps entries
// tagged "NOPE" out of analytics.
import type { UserTag } from "./types";

export const NOPE_TAG = "NOPE";
export const I_KNOW_TAG = "I KNOW";

export const NOPE_ALIASES = ["nope", "NOPE"];
// Declared for pages that want to recognise the second tag; no filter uses it yet.
export const I_KNOW_ALIASES = ["i-know", "I KNOW", "i know", "I-KNOW"];

export function systemTag(tag_name: string, now: string): UserTag {
  const nope = tag_name === NOPE_TAG;
  return {
    tag_name,
    color: nope ? "#EF4444" : "#F59E0B",
    category_restrictions: [],
    is_hidden: false,
    is_system: true,
    behavior: nope ? "exclude_analytics" : "suppress_alerts",
    created_at: now,
    updated_at: now,
  };
}

const NOPE_LOWER = new Set(NOPE_ALIASES.map((alias) => alias.toLowerCase()));

export function excludeNopeTagged<T extends { tags?: readonly string[] | null }>(entries: readonly T[]): T[] {
  return entries.filter((entry) => !entry.tags?.some((tag) => NOPE_LOWER.has(String(tag).toLowerCase())));
}
