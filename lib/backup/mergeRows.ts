// The daily_data part of a merge. The rows of the profile are compared as
// stored (keys and stamps are in clear, so nothing is decrypted for a row
// both sides hold from the same write); a row that differs is decrypted and
// its document merged with the incoming one (lib/store/crdt): Yjs gives
// both sides the same row whichever merges first, and a row or entry
// deleted stays deleted unless it holds an edit its deletion had not seen.
// Every decision is made in memory and the writes go in batches, each batch
// one transaction through the encryption layer; the work runs in slices so
// the page stays responsive, and a row that cannot be read or merged is
// left out and counted instead of failing the merge. A row saved on this
// device while the merge ran is never written over: it is merged again from
// what is stored then.
import * as Y from "yjs";
import type { DailyDataRecord } from "@/lib/store";
import { deleteRowsById, findRow, putRowsAsGiven, savesSoFar } from "@/lib/store/rows";
import { readStoredRows } from "@/lib/store/storedRows";
import { asRowsMove } from "@/lib/store/unsharedRows";
import { sealRows } from "@/lib/store/encryption";
import { entryIdOf, readEntryList } from "@/lib/store/entryLists";
import { joinEditCounts } from "@/lib/store/editCounts";
import { whileOpen, type OpenProfile } from "@/lib/store/openProfile";
import { editStamp, noteSeenStamps, stampAfter } from "@/lib/store/editClock";
import {
  canonicalJson,
  contentOf,
  memberOf,
  mergeRowDocs,
  rowDoc,
  rowIsLive,
  settleRows,
  stateVectorOf,
  writeRow,
  type Version,
} from "@/lib/store/crdt";
import { forgetSeenEntries, keptOverDeletions, touchRow } from "@/lib/store/crdt/liveness";
import { decryptValue, isEncryptedValue } from "@/lib/session/crypto";
import { isDefinitionRow, joinDefinitionRows, joinedDefinitions } from "./customTrackerRows";
import { trackersOfRow as trackersOf } from "@/lib/customTrackers/store";
import { isDeviceLocalRow } from "./deviceLocal";
import { pageTurns } from "./pageTurns";
import { addTombstones, dropTombstones, readTombstones, rowKey, type Tombstone } from "./tombstones";

// "sync": tombstones on both sides hold older copies out. "restore": the
// user's backup comes back even where this device deleted a row before.
export type MergeMode = "sync" | "restore";

export type IncomingRow = Omit<DailyDataRecord, "id" | "metadata" | "tags" | "content"> & {
  id?: number;
  content?: unknown;
  tags?: string[];
  metadata?: Partial<DailyDataRecord["metadata"]>;
};

export type RowCounts = {
  added: number;
  updated: number;
  skipped: number;
  skipped_encrypted: number;
  skipped_deleted: number;
  /** Rows that could not be read or merged and were left out. */
  unreadable: number;
  /** Entries new to this device: those of added list rows and merged lists, and each other added row. */
  entries_added: number;
  /** Entries changed by the merge, and each other updated row. */
  entries_updated: number;
  /** Entries removed here because they were deleted on the other side: those of list rows, and each other row. */
  entries_removed: number;
  /** Entries and day records changed on both devices since they last agreed: both changes are in the merged one. */
  both_changed: number;
  /** Entries and records deleted on one device and edited on another that had not seen the deletion: kept, with the edit. */
  kept_over_deletion: number;
};

// Rows decrypted, or sealed and written, at a time: each batch runs as one
// stretch of the page's time, so it is kept to a small part of a frame budget.
const BATCH = 100;

// A missing or unreadable time counts as time 0.
export function timeOf(text: unknown): number {
  const t = typeof text === "string" ? Date.parse(text) : NaN;
  return Number.isNaN(t) ? 0 : t;
}

// Whether two versions of a row come from the same write: the same stamps and
// the same edit counts (editCounts.ts), which are all in clear. Rows without
// a time (older exports) are always compared.
const writeOf = (row: IncomingRow) => {
  const m = row.metadata ?? {};
  return canonicalJson([m.updated_at, m.created_at, m.version, m.deleted_at, m.edit_counts, m.crdt === undefined]);
};
const sameWrite = (a: IncomingRow, b: IncomingRow) => timeOf(a.metadata?.updated_at) !== 0 && writeOf(a) === writeOf(b);

const isoAfter = (...times: number[]) => new Date(Math.max(...times) + 1).toISOString();

type Counted = Pick<RowCounts, "entries_added" | "entries_updated" | "entries_removed" | "both_changed">;

// What the merged content changed against this device's, entry by entry for lists.
function countChanges(local: unknown, localLive: boolean, merged: unknown, mergedLive: boolean, incoming: unknown): Counted {
  const counts = { entries_added: 0, entries_updated: 0, entries_removed: 0, both_changed: 0 };
  const items = (content: unknown, live: boolean): Map<string, string> => {
    if (!live) return new Map();
    const list = readEntryList(content)?.items;
    // A row that holds no list is one record: its edit is an update of it.
    if (!list) return new Map([["", canonicalJson(content)]]);
    return new Map(list.map((item) => [entryIdOf(item) ?? canonicalJson(item), canonicalJson(item)]));
  };
  const [before, after, theirs] = [items(local, localLive), items(merged, mergedLive), items(incoming, true)];
  for (const [id, text] of after) {
    const was = before.get(id);
    if (was === undefined) counts.entries_added++;
    else if (was !== text) {
      counts.entries_updated++;
      if (theirs.has(id) && theirs.get(id) !== text) counts.both_changed++;
    }
  }
  for (const id of before.keys()) if (!after.has(id)) counts.entries_removed++;
  return counts;
}

function addCounts(counts: RowCounts, more: Counted): void {
  counts.entries_added += more.entries_added;
  counts.entries_updated += more.entries_updated;
  counts.entries_removed += more.entries_removed;
  counts.both_changed += more.both_changed;
}

// The row a key holds so far in this merge: stored (with its id) or about to be added.
type Held = { row: IncomingRow; id?: number; added?: number; clear: boolean };

type Plan = { adds: (IncomingRow | undefined)[]; puts: Map<number, IncomingRow>; deletes: Set<number>; deletions: Tombstone[]; restoredKeys: Set<string> };

class Planner {
  readonly plan: Plan = { adds: [], puts: new Map(), deletes: new Set(), deletions: [], restoredKeys: new Set() };

  constructor(
    private readonly held: Map<string, Held>,
    private readonly tombstones: ReadonlyMap<string, Tombstone>,
    private readonly mode: MergeMode,
    readonly counts: RowCounts,
    // The stamp of a write this merge makes as of now (editClock.ts).
    private readonly now: () => string,
  ) {}

  private write(key: string, held: Held | undefined, row: IncomingRow): void {
    if (held?.id !== undefined) {
      this.plan.puts.set(held.id, { ...row, id: held.id });
      this.held.set(key, { row, id: held.id, clear: true });
      this.counts.updated++;
    } else if (held?.added !== undefined) {
      this.plan.adds[held.added] = row;
      this.held.set(key, { row, added: held.added, clear: true });
    } else {
      this.held.set(key, { row, added: this.plan.adds.length, clear: true });
      this.plan.adds.push(row);
      this.counts.added++;
    }
  }

  /** Merges one incoming row whose local counterpart (if any) is unsealed. */
  row(incoming: IncomingRow): void {
    const { id: _ignored, ...row } = incoming;
    if (isDeviceLocalRow(row)) return;
    // Content sealed under another device's key could never be read here.
    if (isEncryptedValue(row.content) || isEncryptedValue(row.metadata?.crdt)) {
      this.counts.skipped_encrypted++;
      return;
    }
    // What the store cannot hold fails here, before anything is planned.
    const { content: _content, ...fields } = row;
    JSON.stringify(fields);
    const key = rowKey(row);
    const held = this.held.get(key);
    if (!held) return this.arrive(key, row);
    if (sameWrite(held.row, row)) {
      this.counts.skipped++;
      return;
    }
    this.merge(key, held, row);
  }

  // A row this device does not hold: added, unless its deletion here (or
  // travelling with it) had seen all it holds.
  private arrive(key: string, row: IncomingRow): void {
    // A deleted row carries its deletion in clear; a live one no deletion here knows of comes as it is, its document unread.
    if (row.metadata?.deleted_at) {
      this.counts.skipped_deleted++;
      return;
    }
    const removed = this.tombstones.get(key);
    if (!removed) {
      this.counts.entries_added += readEntryList(row.content)?.items.length ?? 1;
      return this.write(key, undefined, row);
    }
    const { doc } = rowDoc(row);
    let changed = true;
    if (this.mode === "sync") {
      const past = afterTombstone(row, doc, removed);
      if (!past) {
        this.counts.skipped_deleted++;
        return;
      }
      changed = canonicalJson(contentOf(doc)) !== canonicalJson(row.content);
      this.counts.kept_over_deletion += past.kept;
    } else {
      // Brought back over a deletion made here: written again, so that the devices holding that deletion keep it too.
      this.plan.restoredKeys.add(key);
      touchRow(doc);
    }
    const content = contentOf(doc);
    const stamp = this.mode === "restore" ? stampAfter(this.now(), removed.deleted_at) : isoAfter(timeOf(row.metadata?.updated_at), timeOf(removed.deleted_at));
    const written = changed ? withDoc(row, doc, content, stamp) : row;
    this.counts.entries_added += countChanges(undefined, false, content, true, content).entries_added;
    this.write(key, undefined, written);
  }

  private merge(key: string, held: Held, row: IncomingRow): void {
    const local: Version = { row: held.row, at: rowDoc(held.row) };
    const incoming: Version = { row, at: rowDoc(row) };
    if (local.at.built && incoming.at.built && this.mode === "sync") return this.mergeOlder(key, held, row);
    const localLive = rowIsLive(local.at.doc);
    // The local document is merged into in place: what it held is read first.
    const before = { content: contentOf(local.at.doc), vector: Y.encodeStateVector(local.at.doc), kept: keptOverDeletions(local.at.doc) };
    const { doc } = mergeRowDocs(local, incoming);
    if (this.mode === "restore") restoreOver(doc, row.content);
    // Two devices' custom tracker lists, each set whole, keep the trackers of both.
    if (isDefinitionRow(row) && rowIsLive(doc)) {
      const joined = joinedDefinitions([contentOf(doc), before.content, row.content]);
      if (canonicalJson(trackersOf(joined)) !== canonicalJson(trackersOf(contentOf(doc)))) writeRow(doc, joined);
    }
    const content = contentOf(doc);
    const live = rowIsLive(doc);
    const unchanged =
      live === localLive && canonicalJson(content) === canonicalJson(before.content) && sameVector(Y.encodeStateVector(doc), before.vector);
    if (unchanged) {
      this.counts.skipped++;
      return;
    }
    addCounts(this.counts, countChanges(before.content, localLive, content, live, row.content));
    this.counts.kept_over_deletion += Math.max(0, keptOverDeletions(doc) - before.kept);
    const asIncoming =
      live === rowIsLive(incoming.at.doc) &&
      canonicalJson(content) === canonicalJson(contentOf(incoming.at.doc)) &&
      sameVector(Y.encodeStateVector(doc), Y.encodeStateVector(incoming.at.doc));
    if (asIncoming) return this.write(key, held, row);
    const later = timeOf(row.metadata?.updated_at) > timeOf(held.row.metadata?.updated_at) ? row : held.row;
    const merged = withDoc(later, doc, content, isoAfter(timeOf(row.metadata?.updated_at), timeOf(held.row.metadata?.updated_at)));
    const versions = [row.metadata?.version, held.row.metadata?.version].filter((v): v is number => typeof v === "number");
    merged.metadata = {
      ...merged.metadata,
      version: (versions.length > 0 ? Math.max(...versions) : 1) + 1,
      edit_counts: joinEditCounts(row.metadata?.edit_counts, held.row.metadata?.edit_counts),
    };
    this.write(key, held, merged);
  }

  // Two rows without documents (written before them, or by older devices):
  // settled as those devices settle them, and kept without a document, so
  // that both sides build the same one from the same content later.
  private mergeOlder(key: string, held: Held, row: IncomingRow): void {
    const { later, content, deleted } = settleRows(held.row, row);
    const same = (other: IncomingRow) => !!other.metadata?.deleted_at === deleted && canonicalJson(other.content) === canonicalJson(content);
    if (same(held.row)) {
      this.counts.skipped++;
      return;
    }
    addCounts(this.counts, countChanges(held.row.content, !held.row.metadata?.deleted_at, content, !deleted, row.content));
    if (deleted && held.id !== undefined) {
      // A later deletion deletes the row here, as it always did.
      const { date, category, subcategory } = row;
      this.plan.deletes.add(held.id);
      this.plan.puts.delete(held.id);
      this.plan.deletions.push({ date, category, subcategory, deleted_at: String(later.metadata?.deleted_at), seen: stateVectorOf(rowDoc(held.row).doc) });
      this.held.delete(key);
      this.counts.updated++;
      return;
    }
    if (same(row)) return this.write(key, held, row);
    const updated_at = isoAfter(timeOf(row.metadata?.updated_at), timeOf(held.row.metadata?.updated_at));
    const base = later === row ? row : held.row;
    this.write(key, held, { ...base, content, metadata: { ...base.metadata, updated_at } });
  }

  /** Local rows of a key an incoming tombstone deleted lose what that deletion had seen. */
  tombstone(t: Tombstone, rowsOfKey: readonly HeldRow[]): void {
    const key = rowKey(t);
    for (const stored of rowsOfKey) {
      const current = this.plan.puts.get(stored.id) ?? stored.row;
      const { doc } = rowDoc(current);
      if (!rowIsLive(doc)) continue;
      const before = contentOf(doc);
      const past = afterTombstone(current, doc, t);
      if (!past) {
        this.plan.deletes.add(stored.id);
        this.plan.puts.delete(stored.id);
        this.held.delete(key);
        this.counts.entries_removed += countChanges(before, true, undefined, false, undefined).entries_removed;
        continue;
      }
      const content = contentOf(past.doc);
      if (canonicalJson(content) === canonicalJson(before)) continue;
      this.counts.entries_removed += countChanges(before, true, content, true, content).entries_removed;
      const written = withDoc(current, past.doc, content, isoAfter(timeOf(current.metadata?.updated_at), timeOf(t.deleted_at)));
      this.plan.puts.set(stored.id, { ...written, id: stored.id });
      this.held.set(key, { row: written, id: stored.id, clear: true });
    }
  }
}

type HeldRow = { id: number; row: IncomingRow };

const sameVector = (a: Uint8Array, b: Uint8Array) => a.length === b.length && a.every((byte, at) => byte === b[at]);

// The row with the merged document, its content and a stamp.
function withDoc(row: IncomingRow, doc: Y.Doc, content: unknown, updated_at: unknown): IncomingRow {
  const live = rowIsLive(doc);
  const { deleted_at: _dropped, entry_edits: _edits, deleted_entries: _entries, ...metadata } = row.metadata ?? {};
  const stamp = typeof updated_at === "string" ? updated_at : new Date(timeOf(updated_at)).toISOString();
  return {
    ...row,
    content,
    metadata: { ...metadata, updated_at: stamp, crdt: memberOf(doc), ...(live ? {} : { deleted_at: row.metadata?.deleted_at ?? stamp }) },
  };
}

/**
 * A version after a tombstone of its key: undefined when the deletion had
 * seen everything it holds; else its document, where the entries of a list
 * that the deletion had seen are gone, and how many entries it kept over
 * the deletion. A tombstone of an older version, which records no state,
 * deletes what was last written before it.
 */
function afterTombstone(row: IncomingRow, doc: Y.Doc, t: Tombstone): { doc: Y.Doc; kept: number } | undefined {
  if (t.seen === undefined) return timeOf(row.metadata?.updated_at) > timeOf(t.deleted_at) ? { doc, kept: 0 } : undefined;
  const live = forgetSeenEntries(doc, t.seen);
  return live.any ? { doc, kept: live.kept } : undefined;
}

// A restore brings back what the backup holds: its entries deleted here, and the row.
function restoreOver(doc: Y.Doc, restored: unknown): void {
  const merged = contentOf(doc);
  const list = readEntryList(merged);
  const theirs = readEntryList(restored);
  if (!list || !theirs) return writeRow(doc, rowIsLive(doc) ? merged : restored);
  const ids = new Set(list.items.map((item) => entryIdOf(item) ?? canonicalJson(item)));
  writeRow(doc, list.withItems([...list.items, ...theirs.items.filter((item) => !ids.has(entryIdOf(item) ?? canonicalJson(item)))]));
}

function latestByKey(tombstones: readonly Tombstone[]): Map<string, Tombstone> {
  const latest = new Map<string, Tombstone>();
  for (const t of tombstones) {
    const known = latest.get(rowKey(t));
    if (!known || timeOf(t.deleted_at) > timeOf(known.deleted_at)) latest.set(rowKey(t), t);
  }
  return latest;
}

async function inBatches<T>(items: readonly T[], write: (batch: T[]) => Promise<void>, turn: () => Promise<void>): Promise<void> {
  for (let at = 0; at < items.length; at += BATCH) {
    await write(items.slice(at, at + BATCH));
    await turn();
  }
}

// A value too deep to be written out fails with a RangeError ("Maximum call stack size exceeded").
const cannotBeWritten = (error: unknown) => error instanceof RangeError || error instanceof TypeError;

// Seals each row on its own, so one that cannot be written leaves only itself out.
async function sealEach(
  batch: readonly DailyDataRecord[],
  namespace: string,
  leftOut: (row: DailyDataRecord) => void,
): Promise<DailyDataRecord[]> {
  const sealed = await Promise.all(
    batch.map((row) =>
      sealRows("daily_data", [row], namespace).then(
        ([done]) => done,
        (error: unknown) => {
          if (!cannotBeWritten(error)) throw error;
          console.warn("IMPORT: a row could not be written and was left out:", error);
          leftOut(row);
          return undefined;
        },
      ),
    ),
  );
  return sealed.filter((row): row is DailyDataRecord => row !== undefined);
}

// A stored row's content and document, unsealed.
async function unsealed(row: DailyDataRecord): Promise<DailyDataRecord> {
  const crdt = row.metadata?.crdt;
  const [content, member] = await Promise.all([decryptValue(row.content), decryptValue(crdt)]);
  return { ...row, content, metadata: { ...row.metadata, ...(crdt === undefined ? {} : { crdt: member }) } };
}

/**
 * The stored rows the incoming rows (and tombstones) will be merged with,
 * unsealed, by id. Rows both sides hold from the same write are not
 * decrypted; a row that cannot be decrypted is left out and counted.
 */
async function unsealWanted(
  profile: OpenProfile,
  wanted: readonly DailyDataRecord[],
  counts: RowCounts,
  turn: () => Promise<void>,
): Promise<Map<number, DailyDataRecord>> {
  const clear = new Map<number, DailyDataRecord>();
  for (let at = 0; at < wanted.length; at += BATCH) {
    await whileOpen(profile, () =>
      Promise.all(
        wanted.slice(at, at + BATCH).map(async (row) => {
          try {
            clear.set(row.id!, await unsealed(row));
          } catch (error) {
            console.warn("IMPORT: a local row could not be read to merge it:", error);
            counts.unreadable++;
          }
        }),
      ),
    );
    await turn();
  }
  return clear;
}

// The merge is a move of rows (unsharedRows.ts): what it writes is held elsewhere.
export function mergeDailyRows(
  profile: OpenProfile,
  incoming: readonly IncomingRow[],
  incomingTombstones: readonly Tombstone[],
  mode: MergeMode,
): Promise<RowCounts> {
  return asRowsMove(profile.namespace, (stillMoving) => {
    const pageTurn = pageTurns();
    const turn = () => {
      stillMoving();
      return pageTurn();
    };
    return mergeInTurns(profile, incoming, incomingTombstones, mode, turn);
  });
}

// Rows saved on this device while a merge worked on them are merged again
// from what is stored then, this many times at most; after that they wait
// for the next sync, which brings the other side's version again.
const MERGE_AGAIN = 3;

async function mergeInTurns(
  profile: OpenProfile,
  incoming: readonly IncomingRow[],
  incomingTombstones: readonly Tombstone[],
  mode: MergeMode,
  turn: () => Promise<void>,
  round = 0,
): Promise<RowCounts> {
  const counts: RowCounts = {
    added: 0,
    updated: 0,
    skipped: 0,
    skipped_encrypted: 0,
    skipped_deleted: 0,
    unreadable: 0,
    entries_added: 0,
    entries_updated: 0,
    entries_removed: 0,
    both_changed: 0,
    kept_over_deletion: 0,
  };
  const savesAtRead = savesSoFar();
  const stored = await whileOpen(profile, () => readStoredRows(profile.db));
  await turn();
  // The store returns rows by id: the first of a key is the one readers use.
  const first = new Map<string, DailyDataRecord>();
  const all = new Map<string, DailyDataRecord[]>();
  for (const row of stored) {
    const key = rowKey(row);
    if (!first.has(key)) first.set(key, row);
    all.set(key, [...(all.get(key) ?? []), row]);
  }
  const local = readTombstones(profile.namespace);
  const travelling = mode === "sync" ? incomingTombstones.filter((t) => !isDeviceLocalRow(t)) : [];
  const tombstones = latestByKey([...local, ...travelling]);
  const joined = await whileOpen(profile, () => joinDefinitionRows(incoming, (row) => first.get(rowKey(row))));

  // Only the rows that differ from what came are decrypted.
  const wanted = new Map<number, DailyDataRecord>();
  for (const row of joined) {
    const mine = first.get(rowKey(row));
    if (mine?.id !== undefined && !sameWrite(mine, row)) wanted.set(mine.id, mine);
  }
  for (const t of travelling) for (const row of all.get(rowKey(t)) ?? []) if (row.id !== undefined) wanted.set(row.id, row);
  const clear = await unsealWanted(profile, [...wanted.values()], counts, turn);
  const held = new Map<string, Held>();
  for (const [key, row] of first) {
    const open = clear.get(row.id!);
    if (open) held.set(key, { row: open, id: row.id, clear: true });
    else if (!wanted.has(row.id!)) held.set(key, { row, id: row.id, clear: false });
  }

  const planner = new Planner(held, tombstones, mode, counts, () => editStamp(profile.namespace));
  for (const row of joined) {
    try {
      // A stored row that could not be read is left as it is.
      const mine = first.get(rowKey(row));
      if (mine?.id !== undefined && wanted.has(mine.id) && !clear.has(mine.id)) continue;
      planner.row(row);
    } catch (error) {
      console.warn("IMPORT: a row could not be read and was left out:", error);
      counts.unreadable++;
    }
    await turn();
  }
  // Local rows of a key deleted on the other side lose what that deletion had seen.
  for (const t of travelling) {
    const rowsOfKey = (all.get(rowKey(t)) ?? []).flatMap((row) => (clear.has(row.id!) ? [{ id: row.id!, row: clear.get(row.id!)! }] : []));
    try {
      planner.tombstone(t, rowsOfKey);
    } catch (error) {
      console.warn("IMPORT: a deletion could not be applied:", error);
      counts.unreadable++;
    }
  }
  const { plan } = planner;
  const adds = plan.adds.filter((row): row is IncomingRow => row !== undefined) as DailyDataRecord[];

  const options = { db: profile.db };
  // A row written here since the merge read it (a save while the merge ran) is
  // not written over: it is merged again below from what is stored now.
  const readAs = new Map(stored.map((row) => [row.id, writeOf(row)]));
  const savedMeanwhile = new Set<string>();
  const noSaveSinceRead = () => savesSoFar() === savesAtRead;
  const unchanged = async (row: DailyDataRecord) => {
    const now = row.id === undefined ? await findRow(row, options) : await profile.db.daily_data.get(row.id);
    const same = row.id === undefined ? now === undefined : now !== undefined && writeOf(now) === readAs.get(row.id);
    if (!same) savedMeanwhile.add(rowKey(row));
    return same;
  };
  const write = (leftOut: (row: DailyDataRecord) => void) => (batch: DailyDataRecord[]) =>
    whileOpen(profile, async () => {
      const sealed = await sealEach(batch, profile.namespace, leftOut);
      if (noSaveSinceRead()) return putRowsAsGiven(sealed, options);
      await profile.db.transaction("rw", profile.db.daily_data, async () => {
        const kept: DailyDataRecord[] = [];
        for (const row of sealed) {
          if (await unchanged(row)) kept.push(row);
          // Counted by the merge that writes it.
          else if (row.id === undefined) counts.added--;
          else counts.updated--;
        }
        await putRowsAsGiven(kept, options);
      });
    });
  const notWritten = (row: DailyDataRecord) => {
    counts.unreadable++;
    if (row.id === undefined) counts.added--;
    else counts.updated--;
  };
  await inBatches(adds, write(notWritten), turn);
  await inBatches([...plan.puts.values()] as DailyDataRecord[], write(notWritten), turn);
  // Each deletion keeps what it had seen, wherever it came from.
  addTombstones([...plan.deletions, ...travelling], profile.namespace);
  const storedById = new Map(stored.map((row) => [row.id, row]));
  const deleteUnchanged = (batch: number[]) =>
    whileOpen(profile, () =>
      noSaveSinceRead()
        ? deleteRowsById(batch, options)
        : profile.db.transaction("rw", profile.db.daily_data, async () => {
            const kept: number[] = [];
            for (const id of batch) if (await unchanged(storedById.get(id)!)) kept.push(id);
            await deleteRowsById(kept, options);
          }),
    );
  await inBatches([...plan.deletes], deleteUnchanged, turn);
  if (savedMeanwhile.size > 0 && round < MERGE_AGAIN) {
    const again = (row: { date: string; category: string; subcategory: string }) => savedMeanwhile.has(rowKey(row));
    const more = await mergeInTurns(profile, incoming.filter(again), incomingTombstones.filter(again), mode, turn, round + 1);
    for (const [name, value] of Object.entries(more) as [keyof RowCounts, number][]) counts[name] += value;
  }
  dropTombstones(plan.restoredKeys, profile.namespace);
  // Rows of older versions are still stamped after every version this merge met.
  noteSeenStamps(profile.namespace, [...joined.map((row) => row.metadata?.updated_at), ...travelling.map((t) => t.deleted_at)]);
  return counts;
}
