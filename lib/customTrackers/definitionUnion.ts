// Custom tracker definitions as the union of every "custom-trackers" row: a
// tracker deployed on another device on another day survives a sync. Per id
// the definition with the newest `updatedAt` wins; a legacy row may hold a
// single `tracker` in place of the list.
import type { DailyDataRecord } from "@/lib/store";

type Definition = Record<string, unknown> & { id: string };

function parsed(content: unknown): unknown {
  if (typeof content !== "string") return content;
  try {
    return JSON.parse(content);
  } catch {
    return undefined;
  }
}

function definitionsOf(content: unknown): Definition[] {
  const value = parsed(content);
  if (typeof value !== "object" || value === null) return [];
  const { trackers, tracker } = value as { trackers?: unknown; tracker?: unknown };
  const list = Array.isArray(trackers) ? trackers : tracker ? [tracker] : [];
  return list.filter((item): item is Definition => typeof item === "object" && item !== null && typeof (item as Definition).id === "string");
}

const updatedAt = (definition: Definition) => (typeof definition.updatedAt === "string" ? definition.updatedAt : "");

export function unionOfCustomTrackerRows(rows: readonly DailyDataRecord[]): Definition[] {
  const live = rows
    .filter((row) => row.subcategory === "custom-trackers" && !row.metadata?.deleted_at)
    .sort((a, b) => b.date.localeCompare(a.date));
  const byId = new Map<string, Definition>();
  // Newest rows first, so on equal `updatedAt` the newer row's copy stays.
  for (const row of live)
    for (const definition of definitionsOf(row.content)) {
      const kept = byId.get(definition.id);
      if (!kept || updatedAt(definition) > updatedAt(kept)) byId.set(definition.id, definition);
    }
  return [...byId.values()];
}
