// The merge of two copies of one list row (same date, category and
// subcategory; content a day's entry list): entries are matched by id.
//   - an entry held by one side only is kept;
//   - of an entry held by both, the copy made from the other wins (the
//     row's edit counts of its entries, editCounts.ts); an entry changed on
//     both devices since they last agreed keeps the later edit and both
//     copies' text (bothSides.ts), stamped after both; without counts to
//     tell, the later edit (`updatedAt`) wins, and without one, the copy in
//     the later row;
//   - an entry that either side records as deleted (`deleted_entries`, or a
//     tombstone's `entries`) stays deleted, unless its kept copy was edited
//     after the deletion;
//   - items without an id are kept from both sides, each once.
// Both devices compute the same list from the same two rows, whichever side
// merges, so repeated syncs settle.
import {
  entryIdOf,
  joinDeletions,
  type EntryDeletion,
  type EntryItem,
  type EntryList,
} from "@/lib/store/entryLists";
import { editRelation, joinEditCounts, type EditCounts } from "@/lib/store/editCounts";
import { keepBothTexts, UNNAMED_SOURCE } from "./bothSides";

export type ListSide = {
  list: EntryList;
  deletions: readonly EntryDeletion[];
  /** The row's `updated_at` as a time. */
  time: number;
  /** The row's edit counts of its entries (`metadata.entry_edits`). */
  edits?: ReadonlyMap<string, EditCounts>;
};

export type ListMerge = {
  items: EntryItem[];
  /** The content in the form of the later row. */
  content: unknown;
  deletions: EntryDeletion[];
  /** Counted against the local side. */
  added: number;
  updated: number;
  removed: number;
  /** The edit counts of the entries kept. */
  edits: Record<string, EditCounts>;
  /** Entries changed on both devices since they last agreed, and of those, the ones whose texts were both kept. */
  bothChanged: number;
  textsKept: number;
};

const timeOf = (text: unknown) => {
  const t = typeof text === "string" ? Date.parse(text) : NaN;
  return Number.isNaN(t) ? 0 : t;
};

const editTime = (item: EntryItem) => timeOf(item.updatedAt);

// Which side's copy wins a tie: the later row; two rows of one time are told
// apart by their text, so both devices pick the same.
function laterSide(local: ListSide, incoming: ListSide): "local" | "incoming" {
  if (local.time !== incoming.time) return local.time > incoming.time ? "local" : "incoming";
  return JSON.stringify(incoming.list.items) > JSON.stringify(local.list.items) ? "incoming" : "local";
}

function byId(items: readonly EntryItem[]): Map<string, EntryItem> {
  const map = new Map<string, EntryItem>();
  for (const item of items) {
    const id = entryIdOf(item);
    if (id !== undefined && !map.has(id)) map.set(id, item);
  }
  return map;
}

const isoAfter = (...times: number[]) => new Date(Math.max(...times) + 1).toISOString();

/** `source`: the device the incoming list came from, named in the texts kept from it. */
export function mergeEntryLists(local: ListSide, incoming: ListSide, source: string = UNNAMED_SOURCE): ListMerge {
  const later = laterSide(local, incoming);
  const [first, second] = later === "local" ? [local, incoming] : [incoming, local];
  const mine = byId(local.list.items);
  const theirs = byId(incoming.list.items);
  const deletions = joinDeletions(local.deletions, incoming.deletions);
  const countsOf = (side: ListSide, id: string) => side.edits?.get(id) ?? {};
  let bothChanged = 0;
  let textsKept = 0;

  const newer = (a: EntryItem, b: EntryItem): EntryItem => {
    const diff = editTime(b) - editTime(a);
    if (diff !== 0) return diff > 0 ? b : a;
    return later === "incoming" ? b : a;
  };

  const chosen = (id: string): EntryItem => {
    const a = mine.get(id);
    const b = theirs.get(id);
    if (!a || !b) return (a ?? b)!;
    if (JSON.stringify(a) === JSON.stringify(b)) return a;
    const relation = editRelation({ counts: countsOf(local, id), stamp: a.updatedAt }, { counts: countsOf(incoming, id), stamp: b.updatedAt });
    if (relation === "first") return a;
    if (relation === "second") return b;
    if (relation === "equal") return newer(a, b);
    // Stamped after both copies, so a device holding either takes this one.
    bothChanged++;
    const both = keepBothTexts(newer(a, b), a, b, source);
    if (both.textsKept) textsKept++;
    return { ...both.value, updatedAt: isoAfter(editTime(a), editTime(b)) };
  };

  const items: EntryItem[] = [];
  // Every id met, kept or not, so an entry is decided once.
  const seenIds = new Set<string>();
  const seenTexts = new Set<string>();
  let added = 0;
  let updated = 0;
  // The later row's order first, then what only the other row holds.
  for (const item of [...first.list.items, ...second.list.items]) {
    const id = entryIdOf(item);
    if (id === undefined) {
      const text = JSON.stringify(item);
      if (seenTexts.has(text)) continue;
      seenTexts.add(text);
      items.push(item);
      continue;
    }
    if (seenIds.has(id)) continue;
    seenIds.add(id);
    const kept = chosen(id);
    const deletion = deletions.get(id);
    if (deletion) {
      if (editTime(kept) <= timeOf(deletion.deleted_at)) continue;
      // Edited after its deletion: the edit stands.
      deletions.delete(id);
    }
    items.push(kept);
    const before = mine.get(id);
    if (!before) added++;
    else if (kept !== before && JSON.stringify(kept) !== JSON.stringify(before)) updated++;
  }
  const localTexts = new Set(local.list.items.filter((i) => entryIdOf(i) === undefined).map((i) => JSON.stringify(i)));
  added += [...seenTexts].filter((text) => !localTexts.has(text)).length;
  const keptIds = new Set(items.map(entryIdOf));
  const removed = [...mine.keys()].filter((id) => !keptIds.has(id)).length;
  // A kept entry's counts cover both copies' edits.
  const edits: Record<string, EditCounts> = {};
  for (const id of keptIds) {
    const counts = id === undefined ? {} : joinEditCounts(countsOf(local, id), countsOf(incoming, id));
    if (Object.keys(counts).length > 0) edits[id!] = counts;
  }
  return {
    items,
    content: first.list.withItems(items),
    deletions: [...deletions.values()],
    added,
    updated,
    removed,
    edits,
    bothChanged,
    textsKept,
  };
}
