// "Auto-Import from Tags": what the profile itself recorded lately, for the
// plan's symptoms to discuss. Only the user's own words go in.
import { getDateRange } from "@/lib/daily-data";
import { Category, excludeNopeTagged, formatLocalDate, type DailyDataRecord } from "@/lib/store";
import { I_KNOW_ALIASES } from "@/lib/store";
import { isSoftDeleted } from "../recordRows";

export const IMPORT_DAYS = 30;
const MAX_IMPORTED = 12;
const SYSTEM_TAGS = new Set(["nope", ...I_KNOW_ALIASES.map((t) => t.toLowerCase())]);

const texts = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((v): v is string => typeof v === "string" && v.trim() !== "").map((v) => v.trim()) : [];

function parsed(content: unknown): unknown {
  if (typeof content !== "string") return content;
  try {
    return JSON.parse(content);
  } catch {
    return undefined;
  }
}

// A tracker row holds one entry or a list of them (directly or under `entries`).
function entriesOf(content: unknown): Record<string, unknown>[] {
  const value = parsed(content);
  const list = Array.isArray(value) ? value : value && typeof value === "object" && Array.isArray((value as { entries?: unknown }).entries) ? (value as { entries: unknown[] }).entries : [value];
  return list.filter((item): item is Record<string, unknown> => !!item && typeof item === "object");
}

/** The tags and tracker symptoms of the rows, most frequent first (ties in the order first seen). */
export function recentTagsAndSymptoms(rows: readonly DailyDataRecord[]): string[] {
  const counts = new Map<string, { shown: string; count: number }>();
  const add = (word: string) => {
    const key = word.toLowerCase();
    if (SYSTEM_TAGS.has(key)) return;
    const known = counts.get(key);
    if (known) known.count++;
    else counts.set(key, { shown: word, count: 1 });
  };
  for (const row of excludeNopeTagged(rows.filter((r) => !isSoftDeleted(r)))) {
    texts(row.tags).forEach(add);
    if (row.category !== Category.TRACKER) continue;
    for (const entry of entriesOf(row.content)) {
      texts(entry.symptoms).forEach(add);
      texts(entry.tags).forEach(add);
    }
  }
  return [...counts.values()]
    .sort((a, b) => b.count - a.count)
    .slice(0, MAX_IMPORTED)
    .map((c) => c.shown);
}

export async function importRecentTags(today = new Date()): Promise<string[]> {
  const start = new Date(today.getFullYear(), today.getMonth(), today.getDate() - (IMPORT_DAYS - 1));
  return recentTagsAndSymptoms(await getDateRange(formatLocalDate(start), formatLocalDate(today)));
}
