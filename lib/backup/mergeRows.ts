// The daily_data part of a merge. The rows of the profile are compared as
// stored (keys and times are in clear, so nothing is decrypted), every
// decision is made in memory, and the writes go in batches, each batch one
// transaction through the encryption layer. A row that holds a day's entry
// list and differs from the incoming one is decrypted and merged entry by
// entry (entryListMerge.ts); any other row follows the newer-row rule. The
// work runs in slices so the page stays responsive, and a row that cannot be
// read or merged is left out and counted instead of failing the merge.
import type { DailyDataRecord } from "@/lib/store";
import { deleteRowsById, putRowsAsGiven } from "@/lib/store/rows";
import { readStoredRows } from "@/lib/store/storedRows";
import { sealRows } from "@/lib/store/encryption";
import {
  entryIdOf,
  readDeletions,
  readEntryEdits,
  readEntryList,
  withDeletions,
  withEntryEdits,
  type EntryDeletion,
  type EntryList,
} from "@/lib/store/entryLists";
import { editRelation, joinEditCounts, type EditCounts } from "@/lib/store/editCounts";
import { whileOpen, type OpenProfile } from "@/lib/store/openProfile";
import { editStamp, noteSeenStamps, stampAfter } from "@/lib/store/editClock";
import { decryptValue, isEncryptedValue } from "@/lib/session/crypto";
import { joinDefinitionRows } from "./customTrackerRows";
import { isDeviceLocalRow } from "./deviceLocal";
import { mergeEntryLists, type ListMerge, type ListSide } from "./entryListMerge";
import { keepBothRecords, sourceName, UNNAMED_SOURCE } from "./bothSides";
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
  /** Entries replaced by a later version, and each other updated row. */
  entries_updated: number;
  /** Entries removed here because they were deleted on the other side: those of list rows, and each other row. */
  entries_removed: number;
  /** Entries and day records changed on both devices since they last agreed, and of those, the ones whose texts were both kept. */
  both_changed: number;
  texts_kept: number;
};

// Rows decrypted, or sealed and written, at a time: each batch runs as one
// stretch of the page's time, so it is kept to a small part of a frame budget.
const BATCH = 100;

// A missing or unreadable time counts as time 0.
export function timeOf(text: unknown): number {
  const t = typeof text === "string" ? Date.parse(text) : NaN;
  return Number.isNaN(t) ? 0 : t;
}

// The row a key has after the merge so far: a stored row (with its id) or
// one this merge is about to add; `clear` is its content when known unsealed.
type Current = { time: number; stored?: DailyDataRecord; added?: number; clear?: { content: unknown } };

type Plan = {
  adds: DailyDataRecord[];
  puts: Map<number, DailyDataRecord>;
  deletes: Set<number>;
  // Deletion times to keep for the rows that incoming deletions remove.
  deletions: Tombstone[];
  restoredKeys: Set<string>;
};

// What the merge knows of deletions, by row key.
type Deletions = {
  // Latest deletion time of rows deleted whole (tombstones without entry records).
  rows: ReadonlyMap<string, number>;
  // Entry records of deleted list rows, with the time of the deletion.
  local: ReadonlyMap<string, { time: number; entries: EntryDeletion[] }>;
  travelling: ReadonlyMap<string, { time: number; entries: EntryDeletion[] }>;
  // This device's deletion times, which a restore brings rows back over.
  localTimes: ReadonlyMap<string, number>;
};

function latestByKey(tombstones: readonly Tombstone[]): Map<string, Tombstone> {
  const latest = new Map<string, Tombstone>();
  for (const t of tombstones) {
    const known = latest.get(rowKey(t));
    if (!known || timeOf(t.deleted_at) > timeOf(known.deleted_at)) latest.set(rowKey(t), t);
  }
  return latest;
}

const listTombstones = (tombstones: readonly Tombstone[]) =>
  new Map(
    [...latestByKey(tombstones)]
      .filter(([, t]) => t.entries !== undefined)
      .map(([key, t]) => [key, { time: timeOf(t.deleted_at), entries: t.entries ?? [] }]),
  );

const rowTombstones = (tombstones: readonly Tombstone[]) =>
  new Map([...latestByKey(tombstones)].filter(([, t]) => t.entries === undefined).map(([key, t]) => [key, timeOf(t.deleted_at)]));

async function indexStored(
  rows: readonly DailyDataRecord[],
  turn: () => Promise<void>,
): Promise<{ first: Map<string, Current>; all: Map<string, DailyDataRecord[]> }> {
  const first = new Map<string, Current>();
  const all = new Map<string, DailyDataRecord[]>();
  // The store returns rows by id: the first of a key is the one readers use.
  for (const row of rows) {
    const key = rowKey(row);
    if (!first.has(key)) first.set(key, { time: timeOf(row.metadata?.updated_at), stored: row });
    const list = all.get(key);
    if (list) list.push(row);
    else all.set(key, [row]);
    await turn();
  }
  return { first, all };
}

const sameDeletions = (a: unknown, b: unknown) => JSON.stringify(readDeletions(a)) === JSON.stringify(readDeletions(b));

// Whether the incoming list row may differ from the local one. The same write
// reached both devices when the stamps of the row agree; rows without a time
// (older exports) are always compared.
const mayDiffer = (local: DailyDataRecord, row: IncomingRow) =>
  timeOf(local.metadata?.updated_at) === 0 ||
  timeOf(local.metadata?.updated_at) !== timeOf(row.metadata?.updated_at) ||
  local.metadata?.created_at !== row.metadata?.created_at ||
  local.metadata?.version !== row.metadata?.version ||
  !sameDeletions(local.metadata?.deleted_entries, row.metadata?.deleted_entries);

// Two live versions of a row that were each changed without the other (editCounts.ts).
const changedOnBoth = (local: DailyDataRecord, row: IncomingRow) =>
  !local.metadata?.deleted_at &&
  !row.metadata?.deleted_at &&
  editRelation(
    { counts: local.metadata?.edit_counts, stamp: local.metadata?.updated_at },
    { counts: row.metadata?.edit_counts, stamp: row.metadata?.updated_at },
  ) === "both";

const isListRow = (row: IncomingRow) => !row.metadata?.deleted_at && !isEncryptedValue(row.content) && readEntryList(row.content) !== null;

/**
 * The unsealed contents of the local rows that list rows of the snapshot (and
 * its list tombstones) will be merged with, and of the rows changed on both
 * sides, by row id. A row that cannot be decrypted is left out: it follows
 * the newer-row rule.
 */
async function unsealLocalLists(
  profile: OpenProfile,
  incoming: readonly IncomingRow[],
  first: ReadonlyMap<string, Current>,
  all: ReadonlyMap<string, DailyDataRecord[]>,
  deletions: Deletions,
  turn: () => Promise<void>,
): Promise<Map<number, unknown>> {
  const wanted = new Map<number, DailyDataRecord>();
  for (const row of incoming) {
    const local = first.get(rowKey(row))?.stored;
    const comparable = local?.id !== undefined && !isDeviceLocalRow(row) && !isEncryptedValue(row.content);
    if (comparable && ((isListRow(row) && mayDiffer(local, row)) || changedOnBoth(local, row))) wanted.set(local.id!, local);
    await turn();
  }
  for (const key of deletions.travelling.keys()) {
    for (const row of all.get(key) ?? []) if (row.id !== undefined) wanted.set(row.id, row);
  }
  const clear = new Map<number, unknown>();
  const rows = [...wanted.values()];
  for (let at = 0; at < rows.length; at += BATCH) {
    await whileOpen(profile, () =>
      Promise.all(
        rows.slice(at, at + BATCH).map(async (row) => {
          try {
            clear.set(row.id!, await decryptValue(row.content));
          } catch (error) {
            console.warn("IMPORT: a local row could not be read to merge its entries:", error);
          }
        }),
      ),
    );
    await turn();
  }
  return clear;
}

const isoAfter = (...times: number[]) => new Date(Math.max(...times) + 1).toISOString();

// The row written for a merged list: unchanged sides are taken as they are,
// anything new is stamped just after both rows, so a device of an older
// version (which keeps the newer row) takes it too.
function mergedRow(
  base: IncomingRow | DailyDataRecord,
  other: { time: number; version?: unknown },
  content: unknown,
  merged: Pick<ListMerge, "deletions"> & { edits?: Record<string, EditCounts> },
): IncomingRow {
  const metadata = base.metadata ?? {};
  const versions = [metadata.version, other.version].filter((v): v is number => typeof v === "number");
  const stamped = {
    ...metadata,
    updated_at: isoAfter(timeOf(metadata.updated_at), other.time),
    version: (versions.length > 0 ? Math.max(...versions) : 1) + 1,
  };
  const withRecords = withDeletions(stamped, merged.deletions);
  return { ...base, content, metadata: merged.edits ? withEntryEdits(withRecords, merged.edits) : withRecords };
}

class Planner {
  readonly plan: Plan = { adds: [], puts: new Map(), deletes: new Set(), deletions: [], restoredKeys: new Set() };

  constructor(
    private readonly current: Map<string, Current>,
    private readonly deletions: Deletions,
    private readonly clearOf: ReadonlyMap<number, unknown>,
    private readonly mode: MergeMode,
    readonly counts: RowCounts,
    // The device the rows came from, named in the texts kept from it.
    private readonly source: string,
    // The stamp of a write this merge makes as of now (editClock.ts).
    private readonly now: () => string,
  ) {}

  private countList(merged: ListMerge): void {
    this.counts.entries_added += merged.added;
    this.counts.entries_updated += merged.updated;
    this.counts.entries_removed += merged.removed;
    this.counts.both_changed += merged.bothChanged;
    this.counts.texts_kept += merged.textsKept;
  }

  row(incoming: IncomingRow): void {
    const { id: _ignored, ...row } = incoming;
    if (isDeviceLocalRow(row)) return;
    // Content sealed under another device's key could never be read here.
    if (isEncryptedValue(row.content)) {
      this.counts.skipped_encrypted++;
      return;
    }
    // What the store cannot hold fails here, before anything is planned.
    const { content: _content, ...fields } = row;
    JSON.stringify(fields);
    const list = row.metadata?.deleted_at ? null : readEntryList(row.content);
    if (!list || !this.mergeList(row, list)) this.newerRow(row);
  }

  private localContent(local: Current): { content: unknown } | undefined {
    if (local.clear) return local.clear;
    const id = local.stored?.id;
    return id !== undefined && this.clearOf.has(id) ? { content: this.clearOf.get(id) } : undefined;
  }

  private put(key: string, local: Current, row: IncomingRow, time: number): void {
    const replaced = { ...local.stored!, ...(row as Partial<DailyDataRecord>), id: local.stored!.id };
    this.plan.puts.set(local.stored!.id!, replaced);
    this.current.set(key, { time, stored: replaced, clear: { content: row.content } });
    this.counts.updated++;
  }

  private add(key: string, row: IncomingRow, time: number): void {
    const local = this.current.get(key);
    const added = row as DailyDataRecord;
    if (local?.added !== undefined) {
      this.plan.adds[local.added] = added;
      this.current.set(key, { time, added: local.added, clear: { content: row.content } });
    } else {
      this.current.set(key, { time, added: this.plan.adds.length, clear: { content: row.content } });
      this.plan.adds.push(added);
      this.counts.added++;
    }
  }

  // Restoring: entries this device deleted come back, edited now so that
  // the devices holding their deletion keep them too.
  private restoring(list: EntryList, recorded: readonly EntryDeletion[]): EntryList {
    if (this.mode !== "restore" || recorded.length === 0) return list;
    const deleted = new Set(recorded.map((d) => d.id));
    const now = this.now();
    const items = list.items.map((item) => (deleted.has(entryIdOf(item) ?? "") ? { ...item, updatedAt: now } : item));
    return { items, withItems: list.withItems };
  }

  /** Merges a list row entry by entry; false when the newer-row rule decides instead. */
  private mergeList(row: IncomingRow, list: EntryList): boolean {
    const key = rowKey(row);
    const time = timeOf(row.metadata?.updated_at);
    const local = this.current.get(key);
    const gone = this.deletions.local.get(key);
    const travelling = this.deletions.travelling.get(key);
    const incomingSide: ListSide = {
      list,
      deletions: [...readDeletions(row.metadata?.deleted_entries), ...(travelling?.entries ?? [])],
      time,
      edits: readEntryEdits(row.metadata?.entry_edits),
    };
    if (!local && this.mode === "restore") {
      if (!gone) return false;
      // The whole row comes back over its deletion here, its entries with it.
      const restored = this.restoring(list, gone.entries);
      const updated_at = this.now();
      this.add(key, { ...row, content: restored.withItems(restored.items), metadata: { ...row.metadata, updated_at } }, timeOf(updated_at));
      this.plan.restoredKeys.add(key);
      this.counts.entries_added += restored.items.length;
      return true;
    }
    if (!local) {
      const tombstone = gone ?? travelling;
      if (!tombstone) return false;
      // The row was deleted here (or there): only the entries added since come.
      const emptied: ListSide = { list: { items: [], withItems: list.withItems }, deletions: tombstone.entries, time: tombstone.time };
      const merged = mergeEntryLists(emptied, incomingSide, this.source);
      if (merged.items.length === 0) {
        this.counts.skipped_deleted++;
        return true;
      }
      this.add(key, mergedRow(row, { time: tombstone.time }, merged.content, merged), time);
      this.counts.entries_added += merged.added;
      return true;
    }
    const mine = local.stored ?? (local.added !== undefined ? this.plan.adds[local.added] : undefined);
    if (!mine || mine.metadata?.deleted_at) return false;
    // A row this merge already took (two rows of one day in one snapshot) is told apart by what it holds.
    const differs = local.clear ? JSON.stringify(local.clear.content) !== JSON.stringify(row.content) : mayDiffer(mine, row);
    if (local.time === time && !differs) return false;
    const unsealed = this.localContent(local);
    const localList = unsealed && readEntryList(unsealed.content);
    if (!localList) return false;
    const recorded = [...readDeletions(mine.metadata?.deleted_entries), ...(gone?.entries ?? [])];
    const localSide: ListSide = { list: localList, deletions: recorded, time: local.time, edits: readEntryEdits(mine.metadata?.entry_edits) };
    const merged = mergeEntryLists(localSide, { ...incomingSide, list: this.restoring(list, recorded) }, this.source);
    const text = JSON.stringify(merged.content);
    this.countList(merged);
    if (text === JSON.stringify(unsealed.content) && sameDeletions(merged.deletions, mine.metadata?.deleted_entries)) {
      this.counts.skipped++;
      return true;
    }
    const asIncoming = text === JSON.stringify(row.content) && sameDeletions(merged.deletions, row.metadata?.deleted_entries);
    const written = asIncoming
      ? row
      : local.time > time
        ? mergedRow(mine, { time, version: row.metadata?.version }, merged.content, merged)
        : mergedRow(row, { time: local.time, version: mine.metadata?.version }, merged.content, merged);
    const writtenTime = timeOf(written.metadata?.updated_at);
    if (local.stored) this.put(key, local, written, writtenTime);
    else this.add(key, written, writtenTime);
    return true;
  }

  // The entries a local row holds, as far as its content is known here.
  private entriesOf(local: Current): number {
    const known = this.localContent(local);
    return known ? entryCount(known.content) : 1;
  }

  /**
   * A day's one record changed here and on the other device since they last
   * agreed: where a person's text differs, the later record stands with both
   * texts (bothSides.ts), stamped after both. False when the newer-record
   * rule decides.
   */
  private bothChangedRecord(key: string, local: Current, row: IncomingRow): boolean {
    const mine = local.stored ?? (local.added !== undefined ? this.plan.adds[local.added] : undefined);
    const known = this.localContent(local);
    if (!mine || !known || JSON.stringify(known.content) === JSON.stringify(row.content)) return false;
    // Two rows of one day with one time in the same snapshot: both hold what was written.
    const tie = !local.stored && timeOf(mine.metadata?.updated_at) === timeOf(row.metadata?.updated_at);
    if (!tie && !(local.stored && changedOnBoth(mine, row))) return false;
    const localTime = timeOf(mine.metadata?.updated_at);
    const time = timeOf(row.metadata?.updated_at);
    const incomingStands = time !== localTime ? time > localTime : JSON.stringify(row.content) > JSON.stringify(known.content);
    const both = keepBothRecords(incomingStands ? row.content : known.content, known.content, row.content, this.source);
    if (!both) return false;
    const [base, other] = incomingStands ? [row, mine] : [mine, row];
    const written = mergedRow(base, { time: timeOf(other.metadata?.updated_at), version: other.metadata?.version }, both.value, {
      deletions: [],
    });
    const edit_counts = joinEditCounts(mine.metadata?.edit_counts, row.metadata?.edit_counts);
    const joined = { ...written, metadata: { ...written.metadata, edit_counts } };
    if (!local.stored) {
      this.add(key, joined, timeOf(joined.metadata.updated_at));
      return true;
    }
    this.put(key, local, joined, timeOf(joined.metadata.updated_at));
    this.counts.entries_updated++;
    this.counts.both_changed++;
    if (both.textsKept) this.counts.texts_kept++;
    return true;
  }

  private newerRow(row: IncomingRow): void {
    const { plan, counts, current } = this;
    const key = rowKey(row);
    const time = timeOf(row.metadata?.updated_at);
    const deletedAt = this.mode === "sync" ? this.deletions.rows.get(key) : undefined;
    if (deletedAt !== undefined && time <= deletedAt) {
      counts.skipped_deleted++;
      return;
    }
    const local = current.get(key);
    if (this.mode === "restore" && local?.stored?.metadata?.deleted_at && !row.metadata?.deleted_at) {
      // A row deleted here softly comes back as a deleted one does, stamped
      // after its deletion so the devices holding that take it too.
      const updated_at = stampAfter(this.now(), local.stored.metadata.updated_at);
      this.put(key, local, { ...row, metadata: { ...row.metadata, updated_at } }, timeOf(updated_at));
      counts.entries_added += entryCount(row.content);
    } else if (local && this.bothChangedRecord(key, local, row)) return;
    else if (local && local.time >= time) counts.skipped++;
    else if (local?.stored && row.metadata?.deleted_at) {
      plan.deletes.add(local.stored.id!);
      plan.puts.delete(local.stored.id!);
      const { date, category, subcategory } = row;
      plan.deletions.push({ date, category, subcategory, deleted_at: row.metadata.deleted_at });
      current.delete(key);
      counts.updated++;
      if (!local.stored.metadata?.deleted_at) counts.entries_removed += this.entriesOf(local);
    } else if (local?.stored) {
      this.put(key, local, row, time);
      counts.entries_updated++;
    } else if (row.metadata?.deleted_at) {
      if (local?.added !== undefined) {
        plan.adds[local.added] = undefined as never;
        current.delete(key);
        counts.added--;
      }
      counts.skipped_deleted++;
    } else {
      let added = row;
      // Brought back over a deletion made here: stamped now, so the next sync
      // carries it to the devices that hold the tombstone.
      const overDeletion = this.deletions.localTimes.get(key);
      if (this.mode === "restore" && overDeletion !== undefined) {
        if (time <= overDeletion) added = { ...added, metadata: { ...added.metadata, updated_at: this.now() } };
        plan.restoredKeys.add(key);
      }
      if (local?.added === undefined) counts.entries_added += entryCount(added.content);
      this.add(key, added, time);
    }
  }

  /** Local list rows lose the entries of an incoming list deletion; other rows older than a deletion go. */
  tombstone(t: Tombstone, rows: readonly DailyDataRecord[]): void {
    const { plan } = this;
    const tombstoneTime = timeOf(t.deleted_at);
    for (const row of rows) {
      const latest = plan.puts.get(row.id!) ?? row;
      const time = timeOf(latest.metadata?.updated_at);
      const content = plan.puts.has(row.id!) ? { content: latest.content } : this.localContent({ time, stored: row });
      const list = t.entries !== undefined && content ? readEntryList(content.content) : null;
      if (!list) {
        if (time < tombstoneTime) {
          if (!plan.deletes.has(row.id!) && !latest.metadata?.deleted_at) this.counts.entries_removed += content ? entryCount(content.content) : 1;
          plan.deletes.add(row.id!);
          plan.puts.delete(row.id!);
        }
        continue;
      }
      const recorded = readDeletions(latest.metadata?.deleted_entries);
      const merged = mergeEntryLists(
        { list, deletions: recorded, time, edits: readEntryEdits(latest.metadata?.entry_edits) },
        { list: { items: [], withItems: list.withItems }, deletions: t.entries!, time: tombstoneTime },
      );
      if (merged.removed === 0 && sameDeletions(merged.deletions, recorded)) continue;
      this.counts.entries_removed += merged.removed;
      if (merged.items.length === 0 && time < tombstoneTime) {
        plan.deletes.add(row.id!);
        plan.puts.delete(row.id!);
        continue;
      }
      const written = mergedRow(latest, { time: tombstoneTime }, merged.content, merged);
      plan.puts.set(row.id!, { ...latest, ...(written as Partial<DailyDataRecord>), id: row.id });
    }
  }
}

// The entries an added row brings: a list's entries, else the row itself.
function entryCount(content: unknown): number {
  return readEntryList(content)?.items.length ?? 1;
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

/** `source`: the device the rows came from, named in the texts kept from it (bothSides.ts). */
export async function mergeDailyRows(
  profile: OpenProfile,
  incoming: readonly IncomingRow[],
  incomingTombstones: readonly Tombstone[],
  mode: MergeMode,
  source: string = UNNAMED_SOURCE,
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
    texts_kept: 0,
  };
  const turn = pageTurns();
  const stored = await whileOpen(profile, () => readStoredRows(profile.db));
  await turn();
  const { first, all } = await indexStored(stored, turn);
  const local = readTombstones(profile.namespace);
  const travelling = mode === "sync" ? incomingTombstones.filter((t) => !isDeviceLocalRow(t)) : [];
  const deletions: Deletions = {
    rows: mode === "sync" ? rowTombstones([...local, ...travelling]) : new Map(),
    local: listTombstones(local),
    travelling: listTombstones(travelling),
    localTimes: new Map([...latestByKey(local)].map(([key, t]) => [key, timeOf(t.deleted_at)])),
  };
  const joined = await whileOpen(profile, () => joinDefinitionRows(incoming, (row) => first.get(rowKey(row))?.stored));
  const clearOf = await unsealLocalLists(profile, joined, first, all, deletions, turn);
  const planner = new Planner(first, deletions, clearOf, mode, counts, sourceName(source), () => editStamp(profile.namespace));
  for (const row of joined) {
    try {
      planner.row(row);
    } catch (error) {
      console.warn("IMPORT: a row could not be read and was left out:", error);
      counts.unreadable++;
    }
    await turn();
  }
  // Local rows older than an incoming deletion go too.
  for (const t of travelling) planner.tombstone(t, all.get(rowKey(t)) ?? []);
  const { plan } = planner;
  plan.adds = plan.adds.filter(Boolean);

  const options = { db: profile.db };
  const write = (leftOut: (row: DailyDataRecord) => void) => (batch: DailyDataRecord[]) =>
    whileOpen(profile, async () => putRowsAsGiven(await sealEach(batch, profile.namespace, leftOut), options));
  const notAdded = (row: DailyDataRecord) => {
    counts.unreadable++;
    counts.added--;
    counts.entries_added -= entryCount(row.content);
  };
  const notUpdated = () => {
    counts.unreadable++;
    counts.updated--;
  };
  await inBatches(plan.adds, write(notAdded), turn);
  await inBatches([...plan.puts.values()], write(notUpdated), turn);
  // Each deletion keeps the time it was made at, wherever it came from.
  addTombstones([...plan.deletions, ...travelling], profile.namespace);
  await inBatches([...plan.deletes], (batch) => whileOpen(profile, () => deleteRowsById(batch, options)), turn);
  dropTombstones(plan.restoredKeys, profile.namespace);
  // Edits made here from now on are stamped after every version this merge met.
  noteSeenStamps(profile.namespace, [
    ...joined.map((row) => row.metadata?.updated_at),
    ...travelling.map((t) => t.deleted_at),
    ...plan.adds.map((row) => row.metadata?.updated_at),
    ...[...plan.puts.values()].map((row) => row.metadata?.updated_at),
  ]);
  return counts;
}
