// Rows that hold a list of entries (day lists, and day rows stored as a list).
// Every change re-reads the row inside the write transaction and applies
// itself by entry id, so an entry that another writer (the AI client, a sync)
// added in the meantime survives.
import { db, type DailyDataRecord } from "@/lib/store";
import { findRow, saveRow, type WriteOptions } from "@/lib/store/rows";
import { deleteData, getDateRange, saveData } from "@/lib/daily-data";
import { withLivedOffset } from "../when";
import { entriesOfRows, isTrackerEntry, listingOf, UnreadableRowError, type TrackerEntry } from "./types";
import { upsertEdit } from "./entryChange";

export interface ListCodec {
  /** The row's entries, or null when the content is there but cannot be read. */
  decode(content: unknown): unknown[] | null;
  /** The row's new content; `previous` is what the row held. */
  encode(entries: TrackerEntry[], previous: unknown): unknown;
  /** A row left with no entries is deleted (through the store, so the deletion reaches paired devices). */
  dropsEmptyRow?: boolean;
  /** The text field that names an entry within its row; "id" unless the rows say otherwise. */
  identity?: string;
}

/** Items a page can edit: objects named by the codec's identity field. */
const editable = (codec: ListCodec) => (item: unknown): item is TrackerEntry =>
  codec.identity === undefined ? isTrackerEntry(item) : isObject(item) && typeof item[codec.identity] === "string";

function parseList(value: unknown): unknown[] | null {
  if (typeof value !== "string") return Array.isArray(value) ? value : value && typeof value === "object" ? [value] : null;
  try {
    return parseList(JSON.parse(value));
  } catch {
    return null;
  }
}

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

// The content as a record: itself, or the record its JSON text holds; null for
// anything else (text that is not JSON, a list, a number), which no write may
// cover as if it were empty.
function recordOf(content: unknown): Record<string, unknown> | null {
  if (typeof content !== "string") return isObject(content) ? content : null;
  try {
    const parsed: unknown = JSON.parse(content);
    return isObject(parsed) ? parsed : null;
  } catch {
    return null;
  }
}

/** `content.entries`, also stored as JSON text or as a single object; other members of the content are kept. */
export const ENTRIES_OBJECT: ListCodec = {
  decode: (content) => {
    if (content === undefined || content === null) return [];
    const record = recordOf(content);
    if (!record) return null;
    return record.entries === undefined ? [] : parseList(record.entries);
  },
  encode: (entries, previous) => ({ ...(recordOf(previous) ?? {}), entries }),
};

export const plainList = (asText: boolean, dropsEmptyRow = false): ListCodec => ({
  decode: (content) => (content === undefined || content === null ? [] : parseList(content)),
  encode: (entries) => (asText ? JSON.stringify(entries) : entries),
  dropsEmptyRow,
});

/** `content.entries`; the row goes once its last entry does. */
export const ENTRIES_OBJECT_DROPPING_EMPTY: ListCodec = { ...ENTRIES_OBJECT, dropsEmptyRow: true };

export type RowKey = { category: string; subcategory: string };

export function entriesOfRow(row: DailyDataRecord | undefined, codec: ListCodec): TrackerEntry[] | null {
  const items = row ? codec.decode(row.content) : [];
  return items && items.filter(editable(codec));
}

function readRow(date: string, key: RowKey, write: WriteOptions = {}): Promise<DailyDataRecord | undefined> {
  return findRow({ date, ...key }, write);
}

/**
 * Rewrites one date's list as `change` makes it from the stored list. Tags
 * given replace the row's tags; omitted, the row keeps them. A row that
 * cannot be read (decryption or parsing) refuses the write. `write` passes the
 * row writer's variants (a bound profile, metadata kept) for writers that need them.
 */
export function modifyList(
  date: string,
  key: RowKey,
  codec: ListCodec,
  change: (entries: TrackerEntry[]) => TrackerEntry[],
  tags?: string[],
  write?: WriteOptions,
): Promise<void> {
  const profile = write?.db ?? db;
  return profile.transaction("rw", profile.daily_data, async () => {
    const found = await readRow(date, key, write);
    // A row marked deleted holds nothing any more: the write starts it afresh.
    const row = found?.metadata?.deleted_at ? undefined : found;
    const items = row ? codec.decode(row.content) : [];
    if (!items) throw new UnreadableRowError(date, key.subcategory);
    // Items that are not entries a page can edit (no text id) are written back untouched.
    const isEntry = editable(codec);
    const others = items.filter((item) => !isEntry(item)) as TrackerEntry[];
    const changed = change(items.filter(isEntry));
    const kept = [...others, ...changed];
    const content = codec.encode(kept, row?.content);
    // Only a row that would hold nothing at all is dropped (other members of the content keep it).
    if (codec.dropsEmptyRow && !write && kept.length === 0 && JSON.stringify(content) === JSON.stringify(codec.encode([], undefined))) {
      if (found) await deleteData(date, key.category, key.subcategory);
      return;
    }
    if (write) await saveRow({ date, ...key }, content, { ...write, tags });
    else await saveData(date, key.category, key.subcategory, content, tags);
  });
}

export async function loadList(date: string, key: RowKey, codec: ListCodec, write?: WriteOptions): Promise<TrackerEntry[]> {
  return entriesOfRow(await readRow(date, key, write), codec) ?? [];
}

export const withoutId = (id: string) => (entries: TrackerEntry[]) => entries.filter((e) => e.id !== id);
/** The list with `entry` added or put in place of its namesake, stamped with the clock it was lived on. */
export const upsert = (entry: TrackerEntry) => (entries: TrackerEntry[]) => {
  const stamped = withLivedOffset(entry);
  const at = entries.findIndex((e) => e.id === entry.id);
  return at < 0 ? [...entries, stamped] : entries.map((e, i) => (i === at ? stamped : e));
};

/**
 * A store over one list row per date. With `entryTags` a save gives the row
 * the saved entry's tags; without, rows keep their tags (a new row has none).
 */
export function listStore(key: RowKey, codec: ListCodec, alsoReads: readonly string[] = [], write?: WriteOptions, entryTags = true) {
  const subcategories = new Set([key.subcategory, ...alsoReads]);
  const tagsOf = (entry: TrackerEntry) => (!entryTags ? undefined : Array.isArray(entry.tags) ? entry.tags : []);
  return {
    loadDay: (date: string) => loadList(date, key, codec, write),
    ...listingOf(async (start, end) => {
      const rows = (await getDateRange(start, end, key.category)).filter((row) => subcategories.has(row.subcategory));
      // An entry without its own date belongs to its row's date.
      return entriesOfRows(rows, (_, row) => entriesOfRow(row, codec)?.map((e) => (typeof e.date === "string" && e.date ? e : { ...e, date: row.date })) ?? null);
    }),
    create: (entry: TrackerEntry) => modifyList(entry.date, key, codec, upsert(entry), tagsOf(entry), write),
    async update(previous: TrackerEntry, next: TrackerEntry) {
      await modifyList(next.date, key, codec, upsertEdit(previous, next), tagsOf(next));
      if (previous.date !== next.date) await modifyList(previous.date, key, codec, withoutId(previous.id));
    },
    remove: (entry: TrackerEntry) => modifyList(entry.date, key, codec, withoutId(entry.id)),
  };
}
