// Tombstones: the logical key, deletion time and seen state of every day row
// deleted for good, kept per profile so that a paired device's copy of the
// row is not merged back in for what the deletion had seen: `seen` is the
// state vector of the row's document when it was deleted (lib/store/crdt),
// so a copy edited on a device that had not seen the deletion keeps that
// edit, and a row written again after it stands on every device.
import type { DBCore, DBCoreTable, Middleware } from "dexie";
import { currentNamespace } from "@/lib/session/crypto";
import { joinSeen } from "@/lib/store/crdt/liveness";
import { editClockNow, stampAfter } from "@/lib/store/editClock";
import { isDeviceLocalRow } from "./deviceLocal";
import { addSealedTagTombstones, clearTagTombstones, type TagTombstone } from "./tagTombstones";
import { addPictureTombstones, clearPictureTombstones, deletedNow } from "./pictureTombstones";
import { deletionRecords } from "./deletionRecords";

// Without `seen` (a tombstone an older version wrote) what was last written before `deleted_at` is deleted.
export type Tombstone = { date: string; category: string; subcategory: string; deleted_at: string; seen?: string };

const stored = deletionRecords("quorv-tombstones-", readTombstoneList, "deletion records");

type Keyed = { date: string; category: string; subcategory: string };

export function rowKey(row: Keyed): string {
  return JSON.stringify([row.date, row.category, row.subcategory]);
}

export function readTombstones(namespace: string | undefined = currentNamespace()): Tombstone[] {
  return namespace ? stored.read(namespace) : [];
}

export function isTombstone(value: unknown): value is Tombstone {
  const t = value as Tombstone | null;
  return (
    typeof t?.date === "string" &&
    typeof t.category === "string" &&
    typeof t.subcategory === "string" &&
    typeof t.deleted_at === "string" &&
    !Number.isNaN(Date.parse(t.deleted_at))
  );
}

/** The readable tombstones of a list, each with only the members this version reads. */
export function readTombstoneList(list: readonly unknown[]): Tombstone[] {
  return list.filter(isTombstone).map(({ date, category, subcategory, deleted_at, seen }) => ({
    date,
    category,
    subcategory,
    deleted_at,
    ...(typeof seen === "string" && /^[A-Za-z0-9+/=]*$/.test(seen) ? { seen } : {}),
  }));
}

const writeTombstones = (namespace: string, tombstones: Iterable<Tombstone>) =>
  stored.write(namespace, [...tombstones].filter((t) => !isDeviceLocalRow(t)));

// The later of two tombstones of one key, holding what both had seen.
function laterOf(known: Tombstone | undefined, t: Tombstone): Tombstone {
  if (!known) return t;
  const { seen: _seen, ...later } = Date.parse(t.deleted_at) > Date.parse(known.deleted_at) ? t : known;
  const seen = joinSeen(known.seen, t.seen);
  return seen === undefined ? later : { ...later, seen };
}

// Adds tombstones, keeping the latest deletion per key.
export function addTombstones(added: readonly Tombstone[], namespace: string | undefined = currentNamespace()): void {
  if (!namespace || added.length === 0) return;
  const byKey = new Map(readTombstones(namespace).map((t) => [rowKey(t), t]));
  for (const t of added) byKey.set(rowKey(t), laterOf(byKey.get(rowKey(t)), t));
  writeTombstones(namespace, byKey.values());
}

/** When the row of a key was last deleted, as far as this device knows; undefined when never. */
export function deletionTimeOf(row: Keyed, namespace: string | undefined = currentNamespace()): string | undefined {
  const key = rowKey(row);
  const times = readTombstones(namespace).filter((t) => rowKey(t) === key).map((t) => t.deleted_at);
  return times.length === 0 ? undefined : times.reduce((a, b) => (Date.parse(b) > Date.parse(a) ? b : a));
}

// A restore brings these keys back on purpose.
export function dropTombstones(keys: ReadonlySet<string>, namespace: string): void {
  if (keys.size === 0) return;
  const all = readTombstones(namespace);
  const kept = all.filter((t) => !keys.has(rowKey(t)));
  if (kept.length !== all.length) writeTombstones(namespace, kept);
}

export function clearTombstones(namespace: string): void {
  stored.clear(namespace);
  clearTagTombstones(namespace);
  clearPictureTombstones(namespace);
}

type StoredRow = {
  date?: unknown;
  category?: unknown;
  subcategory?: unknown;
  metadata?: { updated_at?: unknown; deleted_seen?: unknown };
};

const isKeyed = (row: StoredRow | undefined): row is StoredRow & Keyed =>
  !!row && typeof row.date === "string" && typeof row.category === "string" && typeof row.subcategory === "string";

// The tombstones a deletion of these rows leaves, with what the row writer
// recorded the deletion had seen. A known tombstone at least as late as the
// row already records its deletion (a merge applying a peer's deletion
// writes that one first) and keeps its time.
function tombstonesFor(rows: readonly (StoredRow | undefined)[], namespace: string): Tombstone[] {
  const known = new Map(readTombstones(namespace).map((t) => [rowKey(t), Date.parse(t.deleted_at)]));
  // The deletion's own write (deleteRows) took the stamp of this moment already.
  const now = editClockNow(namespace);
  return rows.filter(isKeyed).flatMap((row) => {
    if (isDeviceLocalRow(row)) return [];
    const updated = Date.parse(String(row.metadata?.updated_at ?? ""));
    const earlier = known.get(rowKey(row));
    if (earlier !== undefined && !(updated > earlier)) return [];
    const { date, category, subcategory } = row;
    // After the row's last write, whatever this device's clock says.
    const deletedAt = stampAfter(now, row.metadata?.updated_at);
    // The metadata is stored in the clear, so what the deletion had seen is read here.
    const seen = row.metadata?.deleted_seen;
    return [{ date, category, subcategory, deleted_at: deletedAt, ...(typeof seen === "string" ? { seen } : {}) }];
  });
}

// Hands the rows of every delete by primary key (single and bulk deletes, and
// deletes through a query) to `record` once the delete has been made. Clearing
// the whole table is a reset of this device and records nothing.
function recordingDeletes<Row>(table: DBCoreTable, record: (deleted: readonly (Row | undefined)[]) => void): DBCoreTable {
  return {
    ...table,
    mutate: async (req) => {
      if (req.type !== "delete") return table.mutate(req);
      const deleted = (await table.getMany({ trans: req.trans, keys: req.keys })) as (Row | undefined)[];
      const result = await table.mutate(req);
      record(deleted);
      return result;
    },
  };
}

// A tombstone for every day row deleted.
const tombstoningRows = (table: DBCoreTable, namespace: string) =>
  recordingDeletes<StoredRow>(table, (rows) => addTombstones(tombstonesFor(rows, namespace), namespace));

// A tag tombstone for every user tag deleted, its name sealed as stored.
const tombstoningTags = (table: DBCoreTable, namespace: string) =>
  recordingDeletes<{ tag_name?: unknown; created_at?: unknown }>(table, (tags) => {
    const deleted_at = editClockNow(namespace);
    const removed = tags.flatMap((tag): TagTombstone[] =>
      typeof tag?.tag_name === "string" ? [{ tag_name: tag.tag_name, created_at: String(tag.created_at ?? ""), deleted_at }] : [],
    );
    addSealedTagTombstones(removed, namespace);
  });

// A picture tombstone for every picture deleted (its key is stored in the clear).
const tombstoningPictures = (table: DBCoreTable, namespace: string) =>
  recordingDeletes<{ blob_key?: unknown }>(table, (pictures) => {
    const keys = pictures.flatMap((picture) => (typeof picture?.blob_key === "string" ? [picture.blob_key] : []));
    addPictureTombstones(deletedNow(keys, namespace), namespace);
  });

export function tombstoneMiddleware(namespace: string | undefined): Middleware<DBCore> {
  return {
    stack: "dbcore",
    name: "quorv-tombstones",
    // Under the encryption layer: the logical key is stored in the clear, so
    // reading the deleted rows needs neither the key nor any decryption.
    level: -20,
    create: (down) => ({
      ...down,
      table: (name) => {
        if (!namespace) return down.table(name);
        if (name === "daily_data") return tombstoningRows(down.table(name), namespace);
        if (name === "image_blobs") return tombstoningPictures(down.table(name), namespace);
        return name === "user_tags" ? tombstoningTags(down.table(name), namespace) : down.table(name);
      },
    }),
  };
}
