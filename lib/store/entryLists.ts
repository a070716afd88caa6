// Rows whose content is a list of entries: a day list ({ entries: [...] }, the
// list also as JSON text) or a day's plain list (also as JSON text). Such rows
// are merged entry by entry, so the row keeps a record of the entries removed
// from it: `metadata.deleted_entries`, a list of { id, deleted_at }. The
// record is kept in the metadata because a plain list has no room for it,
// and the metadata travels with the row in every export and snapshot; rows
// written before it existed simply have none.
import { stampAfter, timeOf } from "./editClock";
import { raiseEditCount, readEditCounts, type EditCounts } from "./editCounts";

export type EntryItem = Record<string, unknown>;
export type EntryDeletion = { id: string; deleted_at: string };

export type EntryList = {
  items: readonly EntryItem[];
  /** The content in this row's own form, holding `items` instead. */
  withItems(items: readonly EntryItem[]): unknown;
};

// Records of deletions older than this are dropped, as the row tombstones are;
// a device away for longer may bring such an entry back.
export const DELETION_KEEP_MS = 365 * 86_400_000;

const isItem = (value: unknown): value is EntryItem => typeof value === "object" && value !== null && !Array.isArray(value);

function listOf(value: unknown): { items: EntryItem[]; asText: boolean } | null {
  let list = value;
  let asText = false;
  if (typeof value === "string") {
    if (!value.trimStart().startsWith("[")) return null;
    try {
      list = JSON.parse(value);
    } catch {
      return null;
    }
    asText = true;
  }
  return Array.isArray(list) && list.every(isItem) ? { items: list, asText } : null;
}

// A day's dose record (the medication checklist's): its ticks are `entries`,
// and `taken` maps each ticked dose to when it was taken. Older versions
// wrote and still read the map alone, so it is read as the ticks where there
// are no entries, and rewritten from the ticks with every list.
function doseRecord(content: EntryItem): EntryList | null {
  const taken = content.taken;
  if (!isItem(taken) || !Array.isArray(content.expected)) return null;
  const found =
    content.entries === undefined
      ? Object.entries(taken).map(([id, at]) => ({ id, takenAt: typeof at === "string" ? at : "", updatedAt: typeof at === "string" ? at : "" }))
      : listOf(content.entries)?.items;
  if (!found) return null;
  return {
    items: found,
    withItems: (items) => ({
      ...content,
      entries: [...items],
      taken: Object.fromEntries(items.flatMap((i) => (typeof i.id === "string" ? [[i.id, typeof i.takenAt === "string" ? i.takenAt : ""]] : []))),
    }),
  };
}

/** The entry list a row's content holds, or null when it holds one record (or anything else). */
export function readEntryList(content: unknown): EntryList | null {
  if (isItem(content)) {
    if (isItem(content.taken)) return doseRecord(content);
    if (!Array.isArray(content.entries) && typeof content.entries !== "string") return null;
    const found = listOf(content.entries);
    if (!found) return null;
    return {
      items: found.items,
      withItems: (items) => ({ ...content, entries: found.asText ? JSON.stringify(items) : [...items] }),
    };
  }
  const found = listOf(content);
  if (!found) return null;
  return { items: found.items, withItems: (items) => (found.asText ? JSON.stringify(items) : [...items]) };
}

/** The name of an entry within its row: its `id` as text; undefined for items without one. */
export function entryIdOf(item: EntryItem): string | undefined {
  const id = item.id;
  if (typeof id === "string") return id;
  return typeof id === "number" && Number.isFinite(id) ? String(id) : undefined;
}

export function entryIds(list: EntryList): Set<string> {
  const ids = new Set<string>();
  for (const item of list.items) {
    const id = entryIdOf(item);
    if (id !== undefined) ids.add(id);
  }
  return ids;
}

/** The readable deletion records of a list (a row's `deleted_entries`, a tombstone's `entries`). */
export function readDeletions(value: unknown): EntryDeletion[] {
  if (!Array.isArray(value)) return [];
  return value.filter(
    (d): d is EntryDeletion =>
      isItem(d) && typeof d.id === "string" && typeof d.deleted_at === "string" && !Number.isNaN(Date.parse(d.deleted_at)),
  );
}

/** Several records of one id keep the latest deletion; records past the keeping time go. */
export function joinDeletions(...lists: readonly (readonly EntryDeletion[])[]): Map<string, EntryDeletion> {
  const cutoff = Date.now() - DELETION_KEEP_MS;
  const byId = new Map<string, EntryDeletion>();
  for (const list of lists) {
    for (const d of list) {
      const time = timeOf(d.deleted_at);
      if (time < cutoff) continue;
      const known = byId.get(d.id);
      if (!known || time > timeOf(known.deleted_at)) byId.set(d.id, { id: d.id, deleted_at: d.deleted_at });
    }
  }
  return byId;
}

/** Each entry of a list recorded as deleted `now`, after its last edit. */
export function deletionsOf(items: readonly EntryItem[], now: string): EntryDeletion[] {
  return items.flatMap((item) => {
    const id = entryIdOf(item);
    return id === undefined ? [] : [{ id, deleted_at: stampAfter(now, item.updatedAt) }];
  });
}

/**
 * The deletion records of a row rewritten from `before` to `after`: the
 * entries `after` no longer holds are recorded as deleted `now`; an entry it
 * holds again loses its record. Undefined when `after` is no entry list.
 */
export function deletionsAfterWrite(before: unknown, after: unknown, earlier: unknown, now: string): EntryDeletion[] | undefined {
  const next = readEntryList(after);
  if (!next) return undefined;
  const previous = readEntryList(before);
  const live = entryIds(next);
  const removed = previous ? deletionsOf(previous.items.filter((item) => !live.has(entryIdOf(item) ?? "")), now) : [];
  const joined = joinDeletions(readDeletions(earlier), removed);
  for (const id of live) joined.delete(id);
  return [...joined.values()];
}

/** Metadata with `deleted_entries` set to `deletions`, or without the member when there are none. */
export function withDeletions<M extends Record<string, unknown>>(metadata: M, deletions: readonly EntryDeletion[] | undefined): M {
  const { deleted_entries: _dropped, ...rest } = metadata;
  return (deletions && deletions.length > 0 ? { ...rest, deleted_entries: [...deletions] } : rest) as M;
}

/**
 * `after` with each entry this write changed, or added again after its
 * deletion (`deletions`, the row's records), stamped as edited `now` in
 * `updatedAt`, after the version or deletion it replaces; the merge of two
 * devices' copies compares these. An entry its writer already stamped later,
 * and an unchanged or new one, is kept as it is. `after` itself when nothing
 * needs a stamp.
 */
export function stampEdits(before: unknown, after: unknown, deletions: unknown, now: string): unknown {
  const next = readEntryList(after);
  const previous = next && readEntryList(before);
  if (!previous) return after;
  const earlier = new Map(previous.items.map((item) => [entryIdOf(item), item]));
  const deleted = joinDeletions(readDeletions(deletions));
  let stamped = false;
  const items = next.items.map((item) => {
    const id = entryIdOf(item);
    const was = id === undefined ? undefined : earlier.get(id);
    const replaced = was ? was.updatedAt : deleted.get(id ?? "")?.deleted_at;
    if (replaced === undefined && !was) return item;
    if (timeOf(item.updatedAt) > timeOf(replaced) || JSON.stringify(item) === JSON.stringify(was)) return item;
    stamped = true;
    return { ...item, updatedAt: stampAfter(now, replaced) };
  });
  return stamped ? next.withItems(items) : after;
}

/** A list row's edit counts by entry id (`metadata.entry_edits`, editCounts.ts). */
export function readEntryEdits(value: unknown): Map<string, EditCounts> {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return new Map();
  return new Map(Object.entries(value).map(([id, counts]) => [id, readEditCounts(counts)]));
}

/**
 * The edit counts of a list row rewritten from `before` to `after` by
 * `device`: each entry the write changed has the device's count raised, an
 * unchanged one keeps its counts, a removed one loses them. Undefined when
 * `after` is no entry list.
 */
export function entryEditsAfterWrite(before: unknown, after: unknown, earlier: unknown, device: string): Record<string, EditCounts> | undefined {
  const next = readEntryList(after);
  if (!next) return undefined;
  const previous = new Map((readEntryList(before)?.items ?? []).map((item) => [entryIdOf(item), JSON.stringify(item)]));
  const known = readEntryEdits(earlier);
  const edits: Record<string, EditCounts> = {};
  for (const item of next.items) {
    const id = entryIdOf(item);
    if (id === undefined) continue;
    const was = previous.get(id);
    const counts = known.get(id) ?? {};
    if (was !== undefined && was !== JSON.stringify(item)) edits[id] = raiseEditCount(counts, device);
    else if (Object.keys(counts).length > 0) edits[id] = counts;
  }
  return edits;
}

/** Metadata with `entry_edits` set, or without the member when no entry has counts. */
export function withEntryEdits<M extends Record<string, unknown>>(metadata: M, edits: Readonly<Record<string, EditCounts>> | undefined): M {
  const { entry_edits: _dropped, ...rest } = metadata;
  return (edits && Object.keys(edits).length > 0 ? { ...rest, entry_edits: { ...edits } } : rest) as M;
}
