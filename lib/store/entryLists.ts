// Rows whose content is a list of entries: a day list ({ entries: [...] }, the
// list also as JSON text) or a day's plain list (also as JSON text). A row's
// document holds such a list entry by entry (crdt/content.ts), so two
// devices' entries merge by id.
import { stampAfter, timeOf } from "./editClock";

export type EntryItem = Record<string, unknown>;

export type EntryList = {
  items: readonly EntryItem[];
  /** The content in this row's own form, holding `items` instead. */
  withItems(items: readonly EntryItem[]): unknown;
};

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

/**
 * `after` with each entry this write changed stamped as edited `now` in
 * `updatedAt`, after the version it replaces; an entry its writer already
 * stamped later, and an unchanged or new one, is kept as it is. `after`
 * itself when nothing needs a stamp.
 */
export function stampEdits(before: unknown, after: unknown, now: string): unknown {
  const next = readEntryList(after);
  const previous = next && readEntryList(before);
  if (!previous) return after;
  const earlier = new Map(previous.items.flatMap((item) => (entryIdOf(item) === undefined ? [] : [[entryIdOf(item), item] as const])));
  let stamped = false;
  const items = next.items.map((item) => {
    const id = entryIdOf(item);
    const was = id === undefined ? undefined : earlier.get(id);
    if (!was || timeOf(item.updatedAt) > timeOf(was.updatedAt) || JSON.stringify(item) === JSON.stringify(was)) return item;
    stamped = true;
    return { ...item, updatedAt: stampAfter(now, was.updatedAt) };
  });
  return stamped ? next.withItems(items) : after;
}
