// The one writer of `daily_data` rows. Every module that adds, replaces or
// deletes a row goes through here, so the metadata and version rules live in
// one place:
//
//   saveRow(key, content, { tags })  add the row of a logical key (date,
//                                    category, subcategory) with version 1, or
//                                    replace its content: version + 1,
//                                    created_at and user_id kept, any other
//                                    metadata (deleted_at too) dropped
//   saveRowEdit(key, edit)           lets `edit` change the row's document
//                                    (crdt/index.ts: editText, writeRow) and
//                                    writes the content it then holds, with
//                                    the document, as saveRow does
//   replaceRowById(id, content)      the same for a row found by id
//   softDeleteRow(key)               sets deleted_at; only metadata changes
//                                    (false when no row has the key)
//   softDeleteRowsById(ids)          the same by id (`raiseVersion`: also
//                                    version + 1, as medication records do)
//   deleteRows(key)                  deletes every row of the key for good (the
//                                    store leaves a tombstone for sync)
//   addRows(rows)                    bulk add, each with fresh metadata
//   putRowsAsGiven(rows)             bulk add/put keeping the rows' own
//                                    metadata: imports, demo data, migrations
//   deleteRowsById(ids), clearRows() the rest
//   savesSoFar()                     how many saves have started, for a merge
//                                    that must not write over one
//
// Every write keeps the row's document (crdt/) in `metadata.crdt`: a new row
// stands for the document of its content, a replaced one stores the document
// changed by just what this write changed (unless no other device can hold
// the row yet, unsharedRows.ts: then it goes on standing for its content), a
// deleted one what the deletion had seen.
//
// Options: `tags` replace the row's tags (omitted: kept; [] clears them);
// `userId` names the writer on new rows (device timers write "default");
// `keepVersion` changes only updated_at (reminder rows); `keepOtherMetadata`
// raises the version but keeps fields such as `source` (the AI-access
// client's additions to a day), all but `deleted_at`; `withDocument` keeps
// the row's document from its first write on, for an edit that names texts
// (crdt/fields.ts) a document built from the content would hold as one
// value; `db` writes to a
// bound profile handle (see openProfile.ts) instead of the open profile.
// Called inside a transaction of the same handle, the writes join it.
import { DEFAULT_USER_ID } from "./constants";
import { db as openDb, type ProfileDatabase } from "./database";
import type { DailyDataRecord, RecordMetadata } from "./types";
import { editDevice, editStamp, stampAfter } from "./editClock";
import { raiseEditCount } from "./editCounts";
import { deletionTimeOf } from "@/lib/backup/tombstones";
import type * as Y from "yjs";
import { stampEdits } from "./entryLists";
import { contentOf, FRESH, freshMember, memberOf, newDoc, rowDoc, stateVectorOf, writeRow } from "./crdt";
import { isUnshared, noteUnshared } from "./unsharedRows";

export type RowKey = { date: string; category: string; subcategory: string };
export type NewRow = Omit<DailyDataRecord, "id" | "metadata"> & { metadata?: Partial<RecordMetadata> };
export type WriteOptions = {
  tags?: string[];
  userId?: string;
  keepVersion?: boolean;
  keepOtherMetadata?: boolean;
  withDocument?: boolean;
  db?: ProfileDatabase;
};

export const RECORD_NOT_FOUND = "Record not found";
export const KEY_INDEX = "[date+category+subcategory]";

// `device` starts the writer's edit count (editCounts.ts).
export function freshMetadata(now: string, userId: string = DEFAULT_USER_ID, device?: string): RecordMetadata {
  return {
    created_at: now,
    updated_at: now,
    user_id: userId,
    version: 1,
    crdt: freshMember(),
    ...(device ? { edit_counts: raiseEditCount({}, device) } : {}),
  };
}

// The writer's stamp and name, from the profile's edit clock (editClock.ts).
type Writer = { now: string; device: string };
const writerOf = (profile: ProfileDatabase): Writer => ({ now: editStamp(profile.namespace), device: editDevice(profile.namespace) });

// Metadata of a replaced row.
// `device` raises the writer's edit count (editCounts.ts), except where only the time changes.
export function nextMetadata(
  old: Partial<RecordMetadata> | undefined,
  now: string,
  options: Pick<WriteOptions, "keepVersion" | "keepOtherMetadata" | "userId"> = {},
  device?: string,
): RecordMetadata {
  const created_at = old?.created_at ?? now;
  const user_id = old?.user_id ?? options.userId ?? DEFAULT_USER_ID;
  const version = typeof old?.version === "number" ? old.version : 1;
  // After the version replaced, whatever this device's clock says (editClock.ts).
  const updated_at = stampAfter(now, old?.updated_at);
  if (options.keepVersion) return { ...old, created_at, user_id, version, updated_at };
  const next = {
    created_at,
    updated_at,
    user_id,
    version: version + 1,
    ...(device ? { edit_counts: raiseEditCount(old?.edit_counts, device) } : {}),
  };
  if (!options.keepOtherMetadata) return next;
  // A replaced row is alive again, whatever else of its metadata is kept.
  const { deleted_at: _deleted, ...kept } = old ?? {};
  return { ...kept, ...next };
}

const profileOf = (options?: WriteOptions) => options?.db ?? openDb;

// `edit` changes the row's document; a write of a whole content (`Edit.content`) stores it as given.
type Edit = { change: (doc: Y.Doc) => void; content?: unknown };

// A row that stands for its own document and that no other device holds
// (unsharedRows.ts) goes on standing for it: every device that receives it
// builds the same document from its content, so its history here is not kept.
function replacedRow(existing: DailyDataRecord, edit: Edit, { now, device }: Writer, options: WriteOptions, unshared: boolean): DailyDataRecord {
  const { doc } = rowDoc(existing);
  edit.change(doc);
  const written = "content" in edit ? edit.content : contentOf(doc);
  // Entries this write changed carry the time of their edit.
  const content = stampEdits(existing.content, written, now);
  if (content !== written) writeRow(doc, content);
  const crdt = unshared && existing.metadata?.crdt === FRESH && !options.withDocument ? FRESH : memberOf(doc);
  const metadata = { ...nextMetadata(existing.metadata, now, options, device), crdt };
  return { ...existing, content, tags: options.tags ?? existing.tags, metadata };
}

const holding = (content: unknown): Edit => ({ change: (doc) => writeRow(doc, content), content });

// The saves of this device, counted as each starts, so that a merge that read
// the rows before can tell whether one may have been written since
// (lib/backup/mergeRows.ts). The merge's own writes are not counted.
let savesStarted = 0;
export const savesSoFar = (): number => savesStarted;

export function findRow(key: RowKey, options?: WriteOptions): Promise<DailyDataRecord | undefined> {
  return profileOf(options).daily_data.where(KEY_INDEX).equals([key.date, key.category, key.subcategory]).first();
}

// The look-up and the write share one transaction, so overlapping saves of
// one new key never add two rows.
export function saveRow(key: RowKey, content: unknown, options: WriteOptions = {}): Promise<void> {
  return writeRowOf(key, holding(content), options);
}

/** Changes the row's document with `edit` (a new row's starts empty) and stores what it then holds. */
export function saveRowEdit(key: RowKey, change: (doc: Y.Doc) => void, options: WriteOptions = {}): Promise<void> {
  return writeRowOf(key, { change }, options);
}

// A new row stands for the document of its content.
async function writeRowOf(key: RowKey, edit: Edit, options: WriteOptions): Promise<void> {
  savesStarted++;
  const profile = profileOf(options);
  const writer = writerOf(profile);
  await profile.transaction("rw", profile.daily_data, async () => {
    const existing = await findRow(key, options);
    if (existing) {
      await profile.daily_data.put(replacedRow(existing, edit, writer, options, isUnshared(profile.namespace, key)));
      return;
    }
    const { date, category, subcategory } = key;
    // A key deleted before (here or on a paired device) is written again after that deletion.
    const metadata = freshMetadata(stampAfter(writer.now, deletionTimeOf(key)), options.userId, writer.device);
    let written = edit.content;
    if (!("content" in edit)) {
      const doc = newDoc();
      edit.change(doc);
      written = contentOf(doc);
      if (options.withDocument) metadata.crdt = memberOf(doc);
    }
    noteUnshared(profile.namespace, key);
    await profile.daily_data.add({ date, category, subcategory, content: written, tags: options.tags ?? [], metadata });
  });
}

// Returns false when no row has that id.
export async function replaceRowById(id: number, content: unknown, options: WriteOptions = {}): Promise<boolean> {
  savesStarted++;
  const profile = profileOf(options);
  const writer = writerOf(profile);
  return profile.transaction("rw", profile.daily_data, async () => {
    const existing = await profile.daily_data.get(id);
    if (!existing) return false;
    await profile.daily_data.put(replacedRow(existing, holding(content), writer, options, isUnshared(profile.namespace, existing)));
    return true;
  });
}

type SoftDeleteOptions = WriteOptions & { raiseVersion?: boolean };

// The row's document records what the deletion had seen (crdt/liveness.ts).
function deletedMetadata(row: DailyDataRecord, now: string, options: SoftDeleteOptions): RecordMetadata {
  const { doc } = rowDoc(row);
  writeRow(doc, row.content, true);
  const next = nextMetadata(row.metadata, now, { ...options, keepVersion: true });
  const metadata = { ...next, deleted_at: next.updated_at, crdt: memberOf(doc) };
  return options.raiseVersion ? { ...metadata, version: metadata.version + 1 } : metadata;
}

// A soft delete keeps the row (it still travels, so peers learn of it) and
// changes its metadata only.
export async function softDeleteRow(key: RowKey, options: SoftDeleteOptions = {}): Promise<boolean> {
  savesStarted++;
  const profile = profileOf(options);
  return profile.transaction("rw", profile.daily_data, async () => {
    const row = await findRow(key, options);
    if (row?.id === undefined) return false;
    await softDeleteRowsById([row.id], options);
    return true;
  });
}

export async function softDeleteRowsById(ids: readonly number[], options: SoftDeleteOptions = {}): Promise<void> {
  savesStarted++;
  const profile = profileOf(options);
  const now = editStamp(profile.namespace);
  await profile.transaction("rw", profile.daily_data, async () => {
    for (const id of ids) {
      const row = await profile.daily_data.get(id);
      if (row) await profile.daily_data.update(id, { metadata: deletedMetadata(row, now, options) });
    }
  });
}

// What a deletion had seen of each row (its document's state vector) is
// first written in clear into its metadata, which the tombstone the deletion
// leaves carries on (see tombstones.ts).
async function recordSeen(profile: ProfileDatabase, rows: readonly DailyDataRecord[]): Promise<void> {
  for (const row of rows) {
    if (row.id !== undefined) await profile.daily_data.update(row.id, { metadata: { ...row.metadata, deleted_seen: stateVectorOf(rowDoc(row).doc) } });
  }
}

export async function deleteRows(key: RowKey, options: WriteOptions = {}): Promise<void> {
  savesStarted++;
  const profile = profileOf(options);
  const rows = () => profile.daily_data.where(KEY_INDEX).equals([key.date, key.category, key.subcategory]);
  await profile.transaction("rw", profile.daily_data, async () => {
    await recordSeen(profile, await rows().toArray());
    await rows().delete();
  });
}

export async function deleteRowsById(ids: readonly number[], options: WriteOptions = {}): Promise<void> {
  if (ids.length === 0) return;
  const profile = profileOf(options);
  await profile.transaction("rw", profile.daily_data, async () => {
    const rows = await profile.daily_data.bulkGet([...ids]);
    await recordSeen(profile, rows.filter((row): row is DailyDataRecord => row !== undefined));
    await profile.daily_data.bulkDelete([...ids]);
  });
}

export async function addRows(rows: readonly NewRow[], options: WriteOptions = {}): Promise<number[]> {
  savesStarted++;
  const profile = profileOf(options);
  const now = editStamp(profile.namespace);
  return profile.daily_data.bulkAdd(
    rows.map((row) => ({ ...row, metadata: freshMetadata(now, options.userId) })),
    { allKeys: true },
  );
}

export async function putRowsAsGiven(rows: readonly DailyDataRecord[], options: WriteOptions = {}): Promise<void> {
  if (rows.length > 0) await profileOf(options).daily_data.bulkPut([...rows]);
}

export async function clearRows(options: WriteOptions = {}): Promise<void> {
  savesStarted++;
  await profileOf(options).daily_data.clear();
}
