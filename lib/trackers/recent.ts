// Short "recently used" lists kept as a per-profile preference (JSON text):
// the newest first, each once, cut to the list's length.
import { getPref, setPref } from "@/lib/prefs";

/** The list with `item` moved to the front, once, cut to `limit`. */
export function withRecent(list: readonly string[], item: string, limit: number): string[] {
  return [item, ...list.filter((i) => i !== item)].slice(0, limit);
}

/** The stored list read back; a value that is not a list gives none. Throws on text that is not JSON. */
export function recentOf(text: string | undefined): string[] {
  if (!text) return [];
  const value: unknown = JSON.parse(text);
  return Array.isArray(value) ? value.filter((i): i is string => typeof i === "string") : [];
}

/** The profile's list under `key`; an unreadable value logs `logLine` and gives none. */
export function readRecent(key: string, logLine: string): string[] {
  try {
    return recentOf(getPref(key));
  } catch (error) {
    console.error(logLine, error);
    return [];
  }
}

/** Puts the items at the front of `current`, the profile's list under `key`, stores it and returns it. */
export function rememberRecent(key: string, items: readonly string[], limit: number, current: readonly string[]): string[] {
  const next = items.reduce((list, item) => withRecent(list, item, limit), [...current]);
  setPref(key, JSON.stringify(next));
  return next;
}
