// An entry that both a tracker's day list and one of its older rows hold (a
// paired device brought the older row back before its date was written again)
// counts once for the engines, as the page shows it: the copy the page keeps
// stays in its row, the other leaves its list, and a row left empty goes.
import { TRACKERS } from "./registry";
import { keptCopies, type Found } from "./storage/entryCopies";
import type { TrackerEntry } from "./storage/types";
import { type TrackerRow, isPlainObject, parseMaybeJson } from "./values";

type Rows = Readonly<Record<string, readonly TrackerRow[]>>;

/** Each day-list tracker that also reads older subcategories: its own first, then those. */
const FAMILIES: readonly (readonly string[])[] = Object.values(TRACKERS).flatMap(({ storage }) =>
  storage.model === "dayList" && storage.alsoReads?.length ? [[storage.subcategory, ...storage.alsoReads]] : [],
);

type Listed = { row: TrackerRow; content: Record<string, unknown>; entries: unknown[] } | { row: TrackerRow; entries: null };

/** The row with its `entries` parsed once, so that copies can be told apart by identity. */
function listed(row: TrackerRow): Listed {
  const content = parseMaybeJson(row.content);
  const list = isPlainObject(content) ? parseMaybeJson(content.entries) : undefined;
  return isPlainObject(content) && Array.isArray(list) ? { row, content, entries: list.map(parseMaybeJson) } : { row, entries: null };
}

const hasId = (item: unknown): item is TrackerEntry => isPlainObject(item) && typeof item.id === "string";

export function withOlderCopiesDropped<T extends Rows>(data: T): T {
  const out: Record<string, readonly TrackerRow[]> = { ...data };
  for (const [current, ...older] of FAMILIES) {
    const keys = [current, ...older].filter((key) => out[key]?.length);
    if (keys.length < 2) continue;
    const rows = new Map(keys.map((key) => [key, out[key].map(listed)]));
    const found: Found[] = keys.flatMap((key) =>
      rows.get(key)!.flatMap(({ entries }) => (entries ?? []).filter(hasId).map((entry) => ({ entry, current: key === current }))),
    );
    const kept = keptCopies(found);
    for (const key of keys) {
      out[key] = rows.get(key)!.flatMap((item) => {
        if (item.entries === null) return [item.row];
        const left = item.entries.filter((entry) => !hasId(entry) || kept.get(entry.id)?.entry === entry);
        if (left.length === item.entries.length) return [item.row];
        return left.length ? [{ ...item.row, content: { ...item.content, entries: left } }] : [];
      });
    }
  }
  return out as T;
}
